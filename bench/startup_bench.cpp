// Start-up against a bare window: starts a program on the X server of DISPLAY, times it from
// its start to the first pixel of its painted window at a point, then reads its peak memory.
// Each program runs in a fresh empty folder; the runs of the two programs alternate.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

struct Target {
  std::string path;
  std::string argument;  // one, or none when empty
  int x = 0;             // a screen point that shows colour once the first paint is done
  int y = 0;
  unsigned long colour = 0;  // 0xRRGGBB
};

struct Sample {
  double milliseconds = -1;
  long peakKilobytes = -1;
};

unsigned long pixelAt(Display* display, int x, int y) {
  XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) return ~0UL;
  const unsigned long value = XGetPixel(image, 0, 0) & 0xFFFFFFUL;
  XDestroyImage(image);
  return value;
}

long peakKilobytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

Sample run(Display* display, const Target& target) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("qiro-startup-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directory(folder);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  std::string path = target.path;
  std::string argument = target.argument;
  char* argv[] = {path.data(), argument.empty() ? nullptr : argument.data(), nullptr};
  Sample sample;
  pid_t pid = 0;
  const auto start = std::chrono::steady_clock::now();
  if (posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ) == 0) {
    const auto limit = start + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < limit) {
      if (pixelAt(display, target.x, target.y) == target.colour) {
        sample.milliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        break;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    // What the program holds once it is up and idle.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    sample.peakKilobytes = peakKilobytes(pid);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  posix_spawn_file_actions_destroy(&actions);
  std::filesystem::remove_all(folder);
  // The screen is the root's again before the next run.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  return sample;
}

template <class T>
T median(std::vector<T> values) {
  if (values.empty()) return T{};
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: qiro-startup-bench GAME BARE [RUNS]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "qiro-startup-bench: no X server on DISPLAY\n");
    return 1;
  }
  const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 7;
  // The game's control column (client x 35, y 120 of a window at 60, 60), cyan once the
  // board's first paint is done; the bare window's own cyan.
  const Target game{argv[1], "", 60 + 3 + 35, 60 + 23 + 120, 0x00FFFF};
  const Target bare{argv[2], "", 100, 150, 0x00FFFF};
  const Target bareText{argv[2], "--text", 100, 150, 0x00FFFF};
  std::vector<Sample> gameSamples, bareSamples, textSamples;
  run(display, bare);  // warms the caches of the libraries all use
  for (int i = 0; i < runs; ++i) {
    for (auto [target, samples] : {std::pair{&bare, &bareSamples}, std::pair{&game, &gameSamples},
                                   std::pair{&bareText, &textSamples}}) {
      const Sample sample = run(display, *target);
      if (sample.milliseconds < 0) {
        std::fprintf(stderr, "qiro-startup-bench: a window never showed\n");
        return 1;
      }
      samples->push_back(sample);
    }
  }
  const auto times = [](const std::vector<Sample>& samples) {
    std::vector<double> values;
    values.reserve(samples.size());
    for (const Sample& s : samples)
      values.push_back(s.milliseconds);
    return median(values);
  };
  const auto memory = [](const std::vector<Sample>& samples) {
    std::vector<long> values;
    values.reserve(samples.size());
    for (const Sample& s : samples)
      values.push_back(s.peakKilobytes);
    return median(values);
  };
  const double gt = times(gameSamples);
  const double bt = times(bareSamples);
  const double tt = times(textSamples);
  const long gm = memory(gameSamples);
  const long bm = memory(bareSamples);
  const long tm = memory(textSamples);
  std::printf("runs %d (medians)\n", runs);
  std::printf(
      "start to first paint: game %.1f ms, bare window %.1f ms, bare window with a text "
      "%.1f ms\n",
      gt, bt, tt);
  std::printf("peak memory: game %ld KiB, bare window %ld KiB, bare window with a text %ld KiB\n",
              gm, bm, tm);
  std::printf("ratios to the bare window: time %.2f, memory %.2f\n", gt / bt,
              static_cast<double>(gm) / static_cast<double>(bm));
  std::printf("ratios to the bare window with a text: time %.2f, memory %.2f\n", gt / tt,
              static_cast<double>(gm) / static_cast<double>(tm));
  XCloseDisplay(display);
  return 0;
}
