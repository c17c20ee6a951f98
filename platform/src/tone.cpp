// Tones through the audio device, opened at the first tone, and their log.
#include "platform/tone.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <thread>

namespace qiro {

namespace {

constexpr int kRate = 22050;
constexpr double kVolume = 0.25 * 32767;
constexpr int kFadeSamples = 64;  // a short ramp at each end, so tones do not click

// The audio device, opened once when first needed and closed at exit.
class AudioDevice {
 public:
  ~AudioDevice() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  // Zero when there is none: a machine without sound plays nothing and the game goes on.
  SDL_AudioDeviceID get() {
    if (tried_) return device_;
    tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
    initialised_ = true;
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
    return device_;
  }

 private:
  bool tried_ = false;
  bool initialised_ = false;
  SDL_AudioDeviceID device_ = 0;
};

AudioDevice& audio() {
  static AudioDevice device;
  return device;
}

std::vector<Tone>& log() {
  static std::vector<Tone> tones;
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
  return SDL_QueueAudio(device, samples.data(),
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

const std::vector<Tone>& toneLog() {
  return log();
}

void clearToneLog() {
  log().clear();
}

}  // namespace qiro
