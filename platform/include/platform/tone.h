// Tones on the audio device, like the system's beep, and the log of every tone asked for.
#pragma once

#include <vector>

namespace qiro {

// One entry of the tone log.
struct LoggedTone {
  int frequency = 0;    // Hz
  int duration = 0;     // ms
  bool played = false;  // false when no audio device could be opened
  friend bool operator==(const LoggedTone&, const LoggedTone&) = default;
};

// Plays a tone and returns once its duration has passed. The audio device is opened at
// the first tone; where none can be opened, the tone is silent and only the wait remains.
void playTone(int frequency, int duration);

// Every tone asked for since the start or the last clear, in order.
const std::vector<LoggedTone>& toneLog();
void clearToneLog();

}  // namespace qiro
