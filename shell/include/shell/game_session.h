// One game: everything that changes while it is played, owned in one place. The program
// makes one in main(); the tools and each test make their own.
#pragma once

#include "content/grid_collection.h"
#include "game/grid.h"
#include "game/move_history.h"
#include "render/board.h"
#include "shell/shell_state.h"
#include "toolkit/stopwatch.h"

namespace qiro {

struct GameSession {
  GameSession() = default;
  // The board refers to the grid beside it: a session stays where it was made.
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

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
};

}  // namespace qiro
