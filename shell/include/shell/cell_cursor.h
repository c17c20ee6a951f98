// The keyboard's cell cursor on the board: where the arrows take it.
#pragma once

#include "game/grid.h"

namespace qiro {

enum class CursorMove { kLeft, kRight, kUp, kDown };

// The cell the cursor goes to from cell c: left and right, the nearest cell of its row to
// that side; up and down, of the nearest row above or below, the cell whose centre is nearest.
// c itself where there is none (at the board's edge), 0 when c names no cell.
int cellBeside(const Grid& grid, int c, CursorMove move);
// The cell whose centre is nearest the middle of the board, where the cursor starts when the
// pointer is on no cell; 0 for a grid without cells.
int centralCell(const Grid& grid);

}  // namespace qiro
