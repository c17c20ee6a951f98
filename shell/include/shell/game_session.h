// One game: everything that changes while it is played, owned in one place, and the moves of
// the game's flow that need no window. The program makes one in main(); the tools and each
// test make their own.
#pragma once

#include "content/grid_collection.h"
#include "game/grid.h"
#include "game/move_history.h"
#include "game/moves.h"
#include "render/board.h"
#include "shell/preferences.h"
#include "shell/shell_state.h"
#include "text/text.h"
#include "text/text_list.h"
#include "toolkit/stopwatch.h"

namespace qiro {

struct GameSession {
  GameSession() = default;
  // The board refers to the grid beside it: a session stays where it was made.
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Reads the preferences file at path into the state and the stopwatches, and gives the
  // board its zoom step; answers what the reading found.
  PreferencesLoad readPreferences(TextView path);
  // Keeps the game of the grid in play among the saved games and writes the file.
  PreferencesSave save();

  // Loads grid n of the catalogue with its saved game; a grid without one starts afresh
  // (given numbers, no marks), and the history is emptied. False, changing nothing, when n
  // names no grid.
  bool loadGrid(int n);
  // Plays the selected number in cell c, as a click does.
  PlayResult playCell(int c);
  // The given numbers again, without history, the grid's time from zero.
  void returnToGiven();
  // The rules screen keeps the game in play aside and puts it back, history included.
  void keepGameForRules();
  void restoreGameAfterRules();
  // Runs the stopwatch of the grid in play when the state allows it and stops the others; a
  // filled grid's time is final.
  void updateChronometer();

  ShellState state;
  // The grid in play and its display.
  Grid grid;
  Board board{grid};
  // The moves of the grid in play, for undo and redo.
  MoveHistory history;
  // Each built-in grid's time.
  GridStopwatches stopwatches;
  // Where grids are loaded from.
  GridCollection collection;
  // The preferences and saved games.
  PreferencesFile file{Text()};

 private:
  Text rulesSnapshot_;
  TextList rulesHistory_;
  int rulesCursor_ = 0;
};

}  // namespace qiro
