// The game's four sounds, played as tones one after the other.
#pragma once

#include <functional>

namespace qiro {

enum class Sound {
  kSolved,        // a grid was completed
  kRefusal,       // a number that may not go there, or a command while a question is open
  kErase,         // a player's number taken out of a cell
  kMarksCleared,  // the eraser on a cell with pencil marks only
};

// Returns once the last tone has ended. The erase sound calls showBurst(true) before its
// tones and showBurst(false) after them, so the burst cursor shows while it sounds.
void playSound(Sound sound, const std::function<void(bool)>& showBurst = {});

}  // namespace qiro
