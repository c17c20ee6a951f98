// The tones of each sound: the game's own table, played on the audio device.
#include "shell/sounds.h"

#include "game/moves.h"
#include "platform/tone.h"

namespace qiro {

namespace {

// Each sound is the one the game calls for after that outcome of a move; the refusal of a
// command during a question sounds like a refused move.
PlayOutcome outcomeOf(Sound sound) {
  switch (sound) {
    case Sound::kSolved:
      return PlayOutcome::kSolved;
    case Sound::kRefusal:
      return PlayOutcome::kRefused;
    case Sound::kErase:
      return PlayOutcome::kErased;
    case Sound::kMarksCleared:
      return PlayOutcome::kMarksCleared;
  }
  return PlayOutcome::kRefused;
}

}  // namespace

void playSound(Sound sound, const std::function<void(bool)>& showBurst) {
  const bool burst = sound == Sound::kErase && showBurst;
  if (burst) showBurst(true);
  for (const Tone& tone : tonesFor(outcomeOf(sound)))
    playTone(tone.hertz, tone.milliseconds);
  if (burst) showBurst(false);
}

}  // namespace qiro
