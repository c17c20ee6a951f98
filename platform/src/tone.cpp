// Tones through the audio device, opened at the first tone, and their log. The audio
// library is loaded only then: with its codecs and sound servers it is dozens of shared
// libraries that would otherwise slow every start and weigh on the memory of every run.
#include "platform/tone.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <thread>
#include <type_traits>

namespace qiro {

namespace {

constexpr int kRate = 22050;
constexpr double kVolume = 0.25 * 32767;
constexpr int kFadeSamples = 64;  // a short ramp at each end, so tones do not click

// The few entry points of the audio library, found when it is first needed.
struct AudioLibrary {
  decltype(&SDL_SetHint) setHint = nullptr;
  decltype(&SDL_InitSubSystem) initSubSystem = nullptr;
  decltype(&SDL_QuitSubSystem) quitSubSystem = nullptr;
  decltype(&SDL_OpenAudioDevice) openAudioDevice = nullptr;
  decltype(&SDL_CloseAudioDevice) closeAudioDevice = nullptr;
  decltype(&SDL_PauseAudioDevice) pauseAudioDevice = nullptr;
  decltype(&SDL_QueueAudio) queueAudio = nullptr;

  // False when the library or one of its entry points is missing: no sound then.
  bool load() {
    void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return false;
    const auto find = [library](auto& entry, const char* name) {
      entry = reinterpret_cast<std::remove_reference_t<decltype(entry)>>(dlsym(library, name));
      return entry != nullptr;
    };
    return find(setHint, "SDL_SetHint") && find(initSubSystem, "SDL_InitSubSystem") &&
           find(quitSubSystem, "SDL_QuitSubSystem") &&
           find(openAudioDevice, "SDL_OpenAudioDevice") &&
           find(closeAudioDevice, "SDL_CloseAudioDevice") &&
           find(pauseAudioDevice, "SDL_PauseAudioDevice") && find(queueAudio, "SDL_QueueAudio");
  }
};

// The audio device, opened once when first needed and closed at exit.
class AudioDevice {
 public:
  ~AudioDevice() {
    if (device_ != 0) sdl_.closeAudioDevice(device_);
    if (initialised_) sdl_.quitSubSystem(SDL_INIT_AUDIO);
  }

  // Zero when there is none: a machine without sound plays nothing and the game goes on.
  SDL_AudioDeviceID get() {
    if (tried_) return device_;
    tried_ = true;
    if (!sdl_.load()) return 0;
    // Audio brings the library's events, which would take Ctrl-C and the session's request
    // to end (SIGINT, SIGTERM) for itself: the game would no longer end on them.
    sdl_.setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl_.initSubSystem(SDL_INIT_AUDIO) != 0) return 0;
    initialised_ = true;
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    SDL_AudioSpec have{};
    device_ = sdl_.openAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ != 0) sdl_.pauseAudioDevice(device_, 0);
    return device_;
  }

  const AudioLibrary& library() const { return sdl_; }

 private:
  AudioLibrary sdl_;
  bool tried_ = false;
  bool initialised_ = false;
  SDL_AudioDeviceID device_ = 0;
};

AudioDevice& audio() {
  static AudioDevice device;
  return device;
}

std::vector<LoggedTone>& log() {
  static std::vector<LoggedTone> tones;
  return tones;
}

bool queueTone(SDL_AudioDeviceID device, int frequency, int duration) {
  const int count = kRate * duration / 1000;
  std::vector<Sint16> samples(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const double ramp = std::min({1.0, static_cast<double>(i) / kFadeSamples,
                                  static_cast<double>(count - i) / kFadeSamples});
    const double phase = 2 * std::numbers::pi * frequency * i / kRate;
    samples[static_cast<std::size_t>(i)] = static_cast<Sint16>(kVolume * ramp * std::sin(phase));
  }
  return audio().library().queueAudio(device, samples.data(),
                                      static_cast<Uint32>(samples.size() * sizeof(Sint16))) == 0;
}

}  // namespace

void playTone(int frequency, int duration) {
  bool played = false;
  if (frequency > 0 && duration > 0) {
    const SDL_AudioDeviceID device = audio().get();
    if (device != 0) played = queueTone(device, frequency, duration);
  }
  log().push_back({frequency, duration, played});
  // Like the system's beep, the call lasts as long as the tone, sound or no sound.
  if (duration > 0) std::this_thread::sleep_for(std::chrono::milliseconds(duration));
}

const std::vector<LoggedTone>& toneLog() {
  return log();
}

void clearToneLog() {
  log().clear();
}

}  // namespace qiro
