// ShellState: the settings and flags of the shell, one object that lives for the whole run.
#pragma once

#include <array>

#include "shell/best_times.h"
#include "shell/generated_games.h"
#include "shell/shell_figures.h"
#include "shell/theme.h"
#include "text/text.h"
#include "text/text_list.h"

namespace qiro {

// What the main window shows (screenMode).
constexpr int kNoGridScreen = 1;
constexpr int kPlayingScreen = 4;
constexpr int kRulesScreen = 5;

// Every value starts at its default; start-up and the preferences file change some, and
// the commands of the main window the rest. Nothing is reset before the process ends.
struct ShellState {
  int screenMode = kNoGridScreen;
  // The grid in play, 1 to the built-in grid count once the preferences are read.
  int currentGridNumber = 0;
  // Placed by a click, 0 to 6; 0 erases.
  int selectedNumber = 1;
  // The language of every visible text; French when false.
  bool englishUi = false;
  // The zoom step: kMinCellSize to kMaxCellSize by kCellSizeStep, and on to kLargestCellSize
  // while the window fits the screen.
  int cellSize = kMinCellSize;
  // The screen position of the main window's top-left corner.
  int windowTop = kDefaultWindowTop;
  int windowLeft = kDefaultWindowLeft;
  // The chronometer runs, is shown and has its timer.
  bool chronoEnabled = true;
  // A right click always toggles one pencil mark; when false, a right click on a cell
  // without marks sets all six.
  bool markToggleOnly = false;
  int rulesPage = kFirstRulesPage;
  // Entry n: the saved game state text of grid n (empty when none).
  TextList savedGridStates;
  // Index n - 1: the level grid n is played at, 0 for the collection's own; its saved game
  // belongs to that level.
  std::array<int, kBuiltinGridCount> gridLevels{};
  // Index n - 1: the hints grid n's saved game took (shown, placed or revealed); a grid
  // solved with any is no best time.
  std::array<int, kBuiltinGridCount> gridHints{};
  // The best time of each grid at each level it was solved at.
  BestTimes bestTimes;
  // The generated grids played, the last first. While one is in play, currentGridNumber is
  // kGeneratedGridNumber and the grid is the first of them.
  std::vector<GeneratedGame> generatedGames;
  GeneratedBests generatedBests;
  // The built-in grid loaded last: the file's grid in play while a generated one is.
  int lastBuiltinGrid = 1;
  // The new grid dialog's last answer; none before it was first answered.
  std::optional<NewGridChoice> newGridChoice;
  // The "usr=" lines of the preferences file, kept verbatim and written back last.
  TextList userLines;
  // The window layout and board region are current.
  bool layoutValid = false;
  // A repaint is due after the current message.
  bool redrawRequested = false;
  // Nesting of the command handler.
  int commandDepth = 0;
  // Long operations running: the wait cursor shows while above 0.
  int busyDepth = 0;
  // Board painting enabled; set at the end of start-up.
  bool windowReady = false;
  // The main window may be shown and repainted.
  bool showAllowed = false;
  // Toolbar controls may be created.
  bool childWindowsAllowed = false;
  // The main window is minimised.
  bool minimizedPause = false;
  // The chronometer stops while a dialog is open; the first grid load clears it.
  bool dialogPause = true;
  // Options, each written to the preferences file only when it differs from its default.
  // The hexagons of the cell under the pointer or the cursor are tinted.
  bool tintHexagons = true;
  // A refused number rings the peer that holds it and outlines the hexagon they share.
  bool showClash = true;
  // A right click on an empty cell gives the numbers its peers allow, not all six.
  bool candidatesOnly = false;
  // Placing a number takes it out of its peers' pencil marks.
  bool cleanMarks = false;
  // A hint shows its cell, numbers and proof at the first "H", not at the second.
  bool wholeHint = false;
  // Pencil marks drawn larger.
  bool largeMarks = false;
  // The theme chosen, and the one it shows now (the desktop's choice for kDesktop).
  ThemeSetting theme = ThemeSetting::kClassic;
  ThemeKind shownTheme = ThemeKind::kClassic;
  // The hidden display of the board's peer links.
  bool linkDisplay = false;
  // The board's shift, in units of the grid's hexagon size.
  float boardOffsetX = 0;
  float boardOffsetY = 0;
};

// "3.6": the version as the preferences file stores it.
Text versionText();

}  // namespace qiro
