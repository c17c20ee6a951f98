// The options menu's items and their effect on the state.
#include "shell/options_menu.h"

#include <string>

namespace qiro {

namespace {

// The flag is a pointer to a ShellState member. This lets one table drive both building the menu
// and toggling an option.
struct OptionEntry {
  OptionId id;
  bool ShellState::*flag;
  const char* french;
  const char* english;
};

// Table order is menu order. toggleOption stops at the first entry with a matching id.
constexpr OptionEntry kOptions[] = {
    {kOptionTint, &ShellState::tintHexagons, "Teinter les hexagones de la case",
     "Tint the hexagons of the cell"},
    {kOptionClash, &ShellState::showClash, "Montrer le nombre qui bloque",
     "Show the number that blocks"},
    {kOptionCandidates, &ShellState::candidatesOnly, "Clic droit : seulement les candidats",
     "Right click: candidates only"},
    {kOptionCleanMarks, &ShellState::cleanMarks, "Nombre plac\xE9 : retir\xE9 des marques voisines",
     "Placed number: taken out of the peers' marks"},
    {kOptionWholeHint, &ShellState::wholeHint, "Montrer tout l'indice d'un coup",
     "Show the whole hint at once"},
    {kOptionLargeMarks, &ShellState::largeMarks, "Grandes marques au crayon", "Large pencil marks"},
};

// The menu id of a theme is kOptionFirstTheme plus the theme's enum value, and toggleOption maps
// the id back the same way.
struct ThemeEntry {
  ThemeSetting theme;
  const char* french;
  const char* english;
};

constexpr ThemeEntry kThemes[] = {
    {ThemeSetting::kClassic, "Th\xE8me classique", "Classic"},
    {ThemeSetting::kDark, "Th\xE8me sombre", "Dark"},
    {ThemeSetting::kHighContrast, "Contraste \xE9lev\xE9", "High contrast"},
    {ThemeSetting::kDesktop, "Suivre le bureau", "Follow the desktop"},
};

}  // namespace

// Items come in this order: the six options, the four themes as radio choices, three commands
// shown only while playing, the grid commands, and finally the keys.
std::vector<MenuItem> optionsMenu(const ShellState& state) {
  std::vector<MenuItem> items;
  for (const OptionEntry& option : kOptions) {
    items.push_back(
        {option.id, state.englishUi ? option.english : option.french, state.*option.flag});
  }
  for (const ThemeEntry& theme : kThemes) {
    items.push_back({.id = kOptionFirstTheme + static_cast<int>(theme.theme),
                     .text = state.englishUi ? theme.english : theme.french,
                     .checked = state.theme == theme.theme,
                     .choice = true});
  }
  if (state.screenMode == kPlayingScreen) {
    items.push_back({.id = kOptionLevel,
                     .text = state.englishUi ? "Level of the grid..." : "Niveau de la grille...",
                     .checkable = false});
    items.push_back({.id = kOptionHint,
                     .text = state.englishUi ? "Hint (H)" : "Indice (H)",
                     .checkable = false});
    items.push_back({.id = kOptionPath,
                     .text = state.englishUi ? "Solution path..." : "Chemin de solution...",
                     .checkable = false});
  }
  const auto command = [&](int id, const char* french, const char* english) {
    items.push_back({.id = id, .text = state.englishUi ? english : french, .checkable = false});
  };
  command(kOptionNewGrid, "Nouvelle grille... (Ctrl+N)", "New grid... (Ctrl+N)");
  command(kOptionGridOfTheDay, "Grille du jour", "Grid of the day");
  command(kOptionEnterGridId, "Entrer un identifiant de grille...", "Enter a grid ID...");
  // "Copy the grid ID" is offered only while the generated grid is current.
  if (state.currentGridNumber == kGeneratedGridNumber)
    command(kOptionCopyGridId, "Copier l'identifiant de la grille", "Copy the grid ID");
  // "Recent grids" is offered only when at least one generated game is kept.
  if (!state.generatedGames.empty())
    command(kOptionRecentGrids,
            "Grilles r\xE9"
            "centes...",
            "Recent grids...");
  items.push_back({.id = kOptionKeys,
                   .text = state.englishUi ? "Keys of the game..." : "Touches du jeu...",
                   .checkable = false});
  return items;
}

// kExpert, and any value outside the four cases, falls through to "expert", which is the same word
// in both languages.
std::string gradeWordOf(Difficulty difficulty, bool english) {
  switch (difficulty) {
    case Difficulty::kEasy:
      return english ? "easy" : "facile";
    case Difficulty::kMedium:
      return english ? "medium" : "moyen";
    case Difficulty::kHard:
      return english ? "hard" : "difficile";
    case Difficulty::kExpert:
      break;
  }
  return "expert";
}

// For example, the English text for grades (level 1, easy) and (level 3, hard) is "Difficulty:
// level 1 easy, 3 hard".
std::string levelGradesText(const std::vector<LevelGrade>& grades, bool english) {
  std::string text = english ? "Difficulty: level " : "Difficult\xE9 : niveau ";
  for (std::size_t i = 0; i < grades.size(); ++i) {
    if (i > 0) text += ", ";
    text += std::to_string(grades[i].level) + " " + gradeWordOf(grades[i].difficulty, english);
  }
  return text;
}

// Each item's id is its level. For example, level 2 with a medium grade and own equal to 2 reads
// "Level 2: medium (the grid's own)", and it is checked when 2 is the level in play.
std::vector<MenuItem> levelMenu(const std::vector<int>& levels, int own, int inPlay, bool english,
                                const std::vector<LevelGrade>& grades) {
  std::vector<MenuItem> items;
  for (const int level : levels) {
    std::string text = (english ? "Level " : "Niveau ") + std::to_string(level);
    for (const LevelGrade& grade : grades) {
      if (grade.level == level)
        text += (english ? ": " : " : ") + gradeWordOf(grade.difficulty, english);
    }
    if (level == own) text += english ? " (the grid's own)" : " (celui de la grille)";
    items.push_back(
        {.id = level, .text = std::move(text), .checked = level == inPlay, .choice = true});
  }
  return items;
}

bool toggleOption(ShellState& state, int id) {
  // Theme ids are tested first, so they never reach the option table. A theme is set, not flipped.
  // An id that is neither a theme nor an option returns false and leaves the state alone.
  if (id >= kOptionFirstTheme && id <= kOptionLastTheme) {
    state.theme = static_cast<ThemeSetting>(id - kOptionFirstTheme);
    return true;
  }
  for (const OptionEntry& option : kOptions) {
    if (option.id != id) continue;
    // Flips the ShellState member that the entry points to.
    state.*option.flag = !(state.*option.flag);
    return true;
  }
  return false;
}

}  // namespace qiro
