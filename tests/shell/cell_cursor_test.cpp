// Tests of the cell cursor's moves on the built-in grids.
#include "shell/cell_cursor.h"

#include <gtest/gtest.h>

#include <queue>
#include <vector>

#include "shell/game_session.h"

namespace qiro {
namespace {

// On every built-in grid: left and right keep the row and go to the nearest cell that side,
// up and down go to the next row that way, an edge keeps the cell, and every cell can be
// reached from the middle with the arrows alone.
TEST(CellCursor, ArrowsFollowTheRowsAndReachEveryCell) {
  GameSession session;
  session.collection.fillCatalogue();
  for (int n = 1; n <= session.collection.builtinGridCount(); ++n) {
    SCOPED_TRACE(n);
    ASSERT_EQ(session.loadGrid(n), GridLoad::kLoaded);
    const Grid& grid = session.grid;
    for (int c = 1; c <= grid.cellCount(); ++c) {
      const int row = grid.topology().row(c);
      const int x = grid.cellX(c);
      const int right = cellBeside(grid, c, CursorMove::kRight);
      const int left = cellBeside(grid, c, CursorMove::kLeft);
      for (const int side : {left, right}) {
        EXPECT_EQ(grid.topology().row(side), row) << c;
      }
      if (right != c) {
        EXPECT_GT(grid.cellX(right), x) << c;
      }
      if (left != c) {
        EXPECT_LT(grid.cellX(left), x) << c;
      }
      const int up = cellBeside(grid, c, CursorMove::kUp);
      const int down = cellBeside(grid, c, CursorMove::kDown);
      if (up != c) {
        EXPECT_EQ(grid.topology().row(up), row - 1) << c;
      }
      if (down != c) {
        EXPECT_EQ(grid.topology().row(down), row + 1) << c;
      }
    }
    std::vector<bool> seen(static_cast<std::size_t>(grid.cellCount()) + 1, false);
    std::queue<int> next;
    next.push(centralCell(grid));
    int reached = 0;
    while (!next.empty()) {
      const int c = next.front();
      next.pop();
      if (seen[static_cast<std::size_t>(c)]) continue;
      seen[static_cast<std::size_t>(c)] = true;
      ++reached;
      for (const CursorMove move :
           {CursorMove::kLeft, CursorMove::kRight, CursorMove::kUp, CursorMove::kDown})
        next.push(cellBeside(grid, c, move));
    }
    EXPECT_EQ(reached, grid.cellCount());
  }
  EXPECT_EQ(cellBeside(session.grid, 0, CursorMove::kLeft), 0);
  EXPECT_EQ(cellBeside(session.grid, session.grid.cellCount() + 1, CursorMove::kUp), 0);
}

}  // namespace
}  // namespace qiro
