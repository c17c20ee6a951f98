// The options menu: the game's options as check items, in the language of the moment.
#pragma once

#include <vector>

#include "platform/menu.h"
#include "shell/shell_state.h"

namespace qiro {

// The items' ids; later options take the next ones.
enum OptionId : int {
  kOptionTint = 1,
  kOptionClash = 2,
  kOptionCandidates = 3,
  kOptionCleanMarks = 4,
  // Not options: the level menu, a hint and the keys of the game.
  kOptionLevel = 5,
  kOptionHint = 6,
  kOptionKeys = 7,
  kOptionWholeHint = 8,
};

// Every option, checked as the state has it, on the playing screen the way to the level
// menu and a hint, and the keys of the game.
std::vector<MenuItem> optionsMenu(const ShellState& state);
// The levels a grid can be played at, each item's id its level: the one in play checked, the
// collection's own named as the grid's.
std::vector<MenuItem> levelMenu(const std::vector<int>& levels, int own, int inPlay, bool english);
// Turns over the option of that id; answers false, changing nothing, for an id that names
// none (0: the menu was closed without a choice).
bool toggleOption(ShellState& state, int id);

}  // namespace qiro
