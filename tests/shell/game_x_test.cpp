// The real program on a private X server: started in an empty folder, it shows a window in
// the board's shape, takes a click on a cell, and ends when closed with "X" and Yes.
// Without a display it says so and fails.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "content/grid_collection.h"
#include "game/grid_slots.h"
#include "game/moves.h"
#include "render/board.h"
#include "render/palette.h"
#include "shell/left_panel.h"
#include "shell/shell_figures.h"
#include "shell/toolbar.h"
#include "shell/window_layout.h"
#include "temp_folder.h"

// After the project's headers: Xlib's macros would clash with their names.
#include <X11/keysym.h>

#include "x_server.h"

namespace qiro {
namespace {

// The program's window on a screen of the private server, when no preferences say otherwise.
constexpr int kLeft = kDefaultWindowLeft;
constexpr int kTop = kDefaultWindowTop;
constexpr int kScreenWidth = 1024;  // as tests/with-xvfb.sh makes it
constexpr int kScreenHeight = 768;
// The platform's window: border and caption strip.
constexpr int kDx = 3;
constexpr int kDy = 23;
constexpr unsigned long kRootBlack = 0x000000;

// X reads colours back as 0xRRGGBB; the program's are 0xBBGGRR.
unsigned long onScreen(Colour colour) {
  return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

bool within(std::chrono::seconds limit, const std::function<bool()>& condition) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

// The program, started in a folder with an environment of its own.
class Program {
 public:
  Program(const std::filesystem::path& folder, const std::vector<std::string>& environment,
          const std::filesystem::path& errors = {}) {
    std::vector<std::string> strings = environment;
    std::vector<char*> env;
    env.reserve(strings.size() + 1);
    for (std::string& s : strings)
      env.push_back(s.data());
    env.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    if (!errors.empty()) {
      posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                       0644);
    }
    std::string path = QIRO_GAME_PROGRAM;
    char* argv[] = {path.data(), nullptr};
    if (posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv, env.data()) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~Program() {
    if (pid_ != 0 && !status_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  bool started() const { return pid_ != 0; }
  // The exit status once the program has ended within the limit.
  std::optional<int> exitStatus(std::chrono::seconds limit) {
    within(limit, [&] {
      int status = 0;
      if (!status_ && waitpid(pid_, &status, WNOHANG) == pid_) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      return status_.has_value();
    });
    return status_;
  }

 private:
  pid_t pid_ = 0;
  std::optional<int> status_;
};

std::vector<std::string> environmentWithout(const std::vector<std::string>& names) {
  std::vector<std::string> kept;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry(*e);
    bool drop = false;
    for (const std::string& name : names)
      drop = drop || entry.rfind(name + "=", 0) == 0;
    if (!drop) kept.push_back(entry);
  }
  return kept;
}

using GameOnX = TempFolder;

TEST_F(GameOnX, ShowsTheBoardShapeTakesAClickAndEndsOnXAndYes) {
  const testing::XServer x;
  ASSERT_NE(x.display, nullptr) << "no X server: this test runs under tests/with-xvfb.sh";

  // Where the program will lay out grid 1 at its first paint.
  gridCollection().fillCatalogue();
  ASSERT_TRUE(gridCollection().loadBuiltinGrid(0, gridCollection().catalogueKey(1)));
  boardSlot(0).setCellSizePx(kMinCellSize);
  Grid& grid = gridSlot(0);
  grid.prepareForPlay();
  const ToolbarColumn column = toolbarColumn(true, kBuiltinGridCount);
  float offsetX = 0;
  float offsetY = 0;
  const WindowLayout layout = computeWindowLayout(
      grid, {kDx, kDy, kScreenWidth, kScreenHeight, kLeft, kTop, column.height}, offsetX, offsetY);
  ASSERT_TRUE(layout.placed);
  const auto screenX = [&](int boardX) { return kLeft + kDx + layout.originX + boardX; };
  const auto screenY = [&](int boardY) { return kTop + kDy + layout.originY - boardY; };
  recomputeAllowed(grid);
  int cell = 0;
  for (int c = 1; c <= grid.cellCount() && cell == 0; ++c) {
    if (grid.cellIsEmpty(c) && isAllowed(grid, c, 1)) cell = c;
  }
  ASSERT_NE(cell, 0);
  const int cellX = screenX(grid.cellX(cell));
  const int cellY = screenY(grid.cellY(cell));

  Program program(native(""), environmentWithout({}));
  ASSERT_TRUE(program.started());
  const int panelX = kLeft + kDx + 35;
  const int panelY = kTop + kDy + 120;
  ASSERT_TRUE(within(std::chrono::seconds(20), [&] {
    return x.pixel(panelX, panelY) == onScreen(kPanelColour) &&
           x.pixel(cellX, cellY) == onScreen(displayPalette().cellFill);
  })) << "the column and the board";

  // Given once the first board is on the screen.
  EXPECT_TRUE(within(std::chrono::seconds(10), [&] { return x.firstIconWidth() > 0; }))
      << "the program's icon, for the window manager";

  // The board's shape: what lies outside the hexagons, the stub and the column is the root's.
  const int right = kLeft + layout.windowWidth;
  EXPECT_EQ(x.pixel(right - 2, kTop + 5), kRootBlack) << "the caption strip beyond its stub";
  EXPECT_NE(x.pixel(kLeft + kDx + 40, kTop + 10), kRootBlack) << "the caption's stub";
  EXPECT_EQ(x.pixel(kLeft + kDx + kBoardLeft + 2, kTop + kDy + 2), kRootBlack)
      << "the board's corner, outside every hexagon";
  EXPECT_EQ(x.pixel(kLeft + kDx + 10, kTop + kDy + 100), kRootBlack) << "left of the column";
  EXPECT_EQ(x.pixelsNear(cellX, cellY, onScreen(displayPalette().player), 12), 0);

  // Number 1 is selected at the start.
  x.clickAt(cellX, cellY);
  EXPECT_TRUE(within(std::chrono::seconds(10), [&] {
    return x.pixelsNear(cellX, cellY, onScreen(displayPalette().player), 12) > 10;
  })) << "a magenta 1 in the cell";

  // "X", then Yes in the quit question.
  const ControlSpec* exit = column.find(ToolbarControl::kExit);
  ASSERT_NE(exit, nullptr);
  x.clickAt(kLeft + kDx + exit->x + exit->width / 2, kTop + kDy + exit->y + exit->height / 2);
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  x.typeKey(XK_y);
  EXPECT_EQ(program.exitStatus(std::chrono::seconds(10)), 0);
  EXPECT_EQ(entryCount(), 0) << "nothing is written at exit";
}

TEST_F(GameOnX, WithoutADisplayItSaysSoAndFails) {
  const std::filesystem::path errors = native("errors.txt");
  Program program(native(""), environmentWithout({"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}),
                  errors);
  ASSERT_TRUE(program.started());
  EXPECT_EQ(program.exitStatus(std::chrono::seconds(10)), 1);
  std::ifstream in(errors);
  std::string line;
  std::vector<std::string> lines;
  while (std::getline(in, line))
    lines.push_back(line);
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_NE(lines[0].find("display"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace qiro
