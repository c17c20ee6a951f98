// What a screen reader reads of the game's window, in the player's language: the board as a
// table of cells in the rows and columns the cell field names, the selector and the level
// drawn in the column, and the names of the column's controls.
#pragma once

#include <string>
#include <vector>

#include "game/grid.h"
#include "platform/accessible.h"
#include "platform/geometry.h"
#include "shell/toolbar.h"
#include "shell/window_parts.h"

namespace qiro {

// What the window shows on the board beyond the position itself.
struct BoardShown {
  int cursorCell = 0;                 // the keyboard's cell, 0 before the first arrow
  int clashCell = 0;                  // the peer that refused the last number, while it shows
  std::vector<int> wrongCells{};      // the hint's wrong numbers
  std::vector<int> wrongMarkCells{};  // the hint's wrong marks
};

// Cell c: named by what it holds ("5, given", "empty, marks 2 4", "3, wrong"), described by
// its row and column, valued by its number; origin is the client point of the board's origin.
AccessibleCell describeCell(const Grid& grid, int c, const BoardShown& shown, DevicePoint origin,
                            bool english);

// The playing screen: the board and, drawn in the column, the level, the selected number and
// the selector's six numbers.
struct PanelShown {
  int shownLevel = 0;
  int selectedNumber = 0;
};
AccessibleView describeBoard(const Grid& grid, const BoardShown& shown, DevicePoint origin,
                             const ToolbarColumn& column, const PanelShown& panel, bool english);

// Each control of the column named by its tooltip ("Undo (Ctrl+Z)") and described by its face;
// a text field named by what it shows (by its tooltip while empty) and described by its tooltip.
void describeControls(const ColumnControls& controls, const ToolbarColumn& column, bool english);

}  // namespace qiro
