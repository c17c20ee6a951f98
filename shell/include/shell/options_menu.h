// The options menu: the game's options as check items, in the language of the moment.
#pragma once

#include <string>
#include <vector>

#include "game/hints.h"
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
  // Not an option: every step from the position in play, in a list.
  kOptionPath = 9,
  // Not options: new grids, and the generated grids played.
  kOptionNewGrid = 10,
  kOptionGridOfTheDay = 11,
  kOptionEnterGridId = 12,
  kOptionCopyGridId = 13,
  kOptionRecentGrids = 14,
  kOptionLargeMarks = 15,
  // The themes, one of them checked: kOptionFirstTheme plus the ThemeSetting.
  kOptionFirstTheme = 16,
  kOptionLastTheme = kOptionFirstTheme + static_cast<int>(ThemeSetting::kDesktop),
};

// Every option, checked as the state has it, on the playing screen the way to the level
// menu, a hint and the solution path, and the keys of the game.
std::vector<MenuItem> optionsMenu(const ShellState& state);
// The levels a grid can be played at, each item's id its level: the one in play checked, the
// collection's own named as the grid's.
// With grades, each level's grade follows its number: "Niveau 3 : difficile".
std::vector<MenuItem> levelMenu(const std::vector<int>& levels, int own, int inPlay, bool english,
                                const std::vector<LevelGrade>& grades = {});
// A grade's word: "easy", "medium", "hard", "expert"; "facile", "moyen", "difficile", "expert".
std::string gradeWordOf(Difficulty difficulty, bool english);
// The grades of a grid's levels on one line: "Difficulty: level 1 easy, 2 medium, 3 hard".
std::string levelGradesText(const std::vector<LevelGrade>& grades, bool english);
// Turns over the option of that id, or chooses the theme of that id; answers false, changing
// nothing, for an id that names none (0: the menu was closed without a choice).
bool toggleOption(ShellState& state, int id);

}  // namespace qiro
