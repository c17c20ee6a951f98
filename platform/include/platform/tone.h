// Tones on the audio device, like the system's beep, and the log of every tone asked for.
#pragma once

#include <vector>

namespace qiro {

struct Tone {
  int frequency = 0;    // Hz
  int duration = 0;     // ms
  bool played = false;  // false when no audio device could be opened
  friend bool operator==(const Tone&, const Tone&) = default;
};

// Plays a tone and returns once its duration has passed. The audio device is opened at
// the first tone; where none can be opened, the tone is silent and only the wait remains.
void playTone(int frequency, int duration);

// Every tone asked for since the start or the last clear, in order.
const std::vector<Tone>& toneLog();
void clearToneLog();

}  // namespace qiro
