// The tones of each sound.
#include "shell/sounds.h"

#include <array>
#include <span>

#include "platform/tone.h"

namespace qiro {

namespace {

struct Step {
  int hertz;
  int milliseconds;
};

constexpr std::array<Step, 3> kSolvedTones{{{800, 80}, {1200, 35}, {1600, 35}}};
constexpr std::array<Step, 2> kRefusalTones{{{800, 5}, {1200, 5}}};
constexpr std::array<Step, 3> kEraseTones{{{250, 80}, {200, 80}, {150, 80}}};
constexpr std::array<Step, 1> kMarksClearedTones{{{200, 50}}};

std::span<const Step> tonesOf(Sound sound) {
  switch (sound) {
    case Sound::kSolved:
      return kSolvedTones;
    case Sound::kRefusal:
      return kRefusalTones;
    case Sound::kErase:
      return kEraseTones;
    case Sound::kMarksCleared:
      return kMarksClearedTones;
  }
  return {};
}

}  // namespace

void playSound(Sound sound, const std::function<void(bool)>& showBurst) {
  const bool burst = sound == Sound::kErase && showBurst;
  if (burst) showBurst(true);
  for (const Step& step : tonesOf(sound))
    playTone(step.hertz, step.milliseconds);
  if (burst) showBurst(false);
}

}  // namespace qiro
