// Applying a zoom step to the board in play.
#pragma once

#include "shell/shell_state.h"

namespace qiro {

// Gives the board of grid slot 0 the cell size (which also sizes its numbers and its
// hexagons) and marks the window layout for recomputing.
void applyCellSize(ShellState& state, int size);

}  // namespace qiro
