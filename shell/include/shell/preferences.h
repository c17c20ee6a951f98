// The preferences and game-state file: the player's settings, the grid in play, and each
// built-in grid's saved game and time, kept between runs in one line file.
#pragma once

#include <string>

#include "shell/shell_state.h"
#include "text/text.h"

namespace qiro {

// A save that fails leaves the earlier file as it was; reason says why, in a few words.
struct PreferencesSave {
  bool written = false;
  std::string reason;
};

// Reads the file at path into state and into the grid stopwatches. Any bytes are accepted:
// unknown keys are ignored, malformed numbers read as their leading digits or 0, and a
// missing or unreadable file leaves the settings as they are. Afterwards
// currentGridNumber is always a built-in grid number.
void loadPreferences(ShellState& state, TextView path);

// Writes the whole file anew from state and the grid stopwatches, through a temporary file
// that replaces the old one only once it is complete.
PreferencesSave savePreferences(const ShellState& state, TextView path);

// The program's own: shellState() and the preferences file in the current folder.
void loadPreferences();
PreferencesSave savePreferences();

}  // namespace qiro
