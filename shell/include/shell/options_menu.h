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
};

// Every option, checked as the state has it.
std::vector<MenuItem> optionsMenu(const ShellState& state);
// Turns over the option of that id; answers false, changing nothing, for an id that names
// none (0: the menu was closed without a choice).
bool toggleOption(ShellState& state, int id);

}  // namespace qiro
