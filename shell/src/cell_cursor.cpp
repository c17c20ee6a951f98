// Moves of the cell cursor, from the cells' rows and centres.
#include "shell/cell_cursor.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace qiro {

namespace {

long squared(long v) {
  return v * v;
}

}  // namespace

// Sideways moves stay on the cell's row and take the nearest cell by x. Up and down take the
// nearest row in that direction first, then the closest centre in it. Returns c itself when
// nothing qualifies and 0 for a cell without a record.
int cellBeside(const Grid& grid, int c, CursorMove move) {
  if (grid.cellRecord(c) == nullptr) return 0;
  const Topology& topology = grid.topology();
  int best = c;
  long bestScore = std::numeric_limits<long>::max();
  int bestRowGap = std::numeric_limits<int>::max();
  for (int d = 1; d <= grid.cellCount(); ++d) {
    if (d == c) continue;
    const long dx = grid.cellX(d) - grid.cellX(c);
    const long dy = grid.cellY(d) - grid.cellY(c);  // upward
    if (move == CursorMove::kLeft || move == CursorMove::kRight) {
      if (topology.row(d) != topology.row(c)) continue;
      // Cells on the wrong side, and those with the same x, are skipped.
      if ((move == CursorMove::kRight) != (dx > 0) || dx == 0) continue;
      const long score = std::labs(dx);
      if (score < bestScore) {
        bestScore = score;
        best = d;
      }
      continue;
    }
    // Rows count from the top: up is a smaller row number.
    const int rowGap = move == CursorMove::kUp ? topology.row(c) - topology.row(d)
                                               : topology.row(d) - topology.row(c);
    // Rows level with c or on the other side are skipped.
    if (rowGap <= 0) continue;
    const long score = squared(dx) + squared(dy);
    // Moving up from row 3, any cell in row 2 beats every cell in row 1, however far; within row 2
    // the smallest squared distance wins, the lower id on ties.
    if (rowGap < bestRowGap || (rowGap == bestRowGap && score < bestScore)) {
      bestRowGap = rowGap;
      bestScore = score;
      best = d;
    }
  }
  return best;
}

// Finds the middle of the box around all centres, then the cell whose centre is nearest it, the
// lowest id on ties.
int centralCell(const Grid& grid) {
  if (grid.cellCount() == 0) return 0;
  int left = std::numeric_limits<int>::max();
  int right = std::numeric_limits<int>::min();
  int bottom = left;
  int top = right;
  for (int c = 1; c <= grid.cellCount(); ++c) {
    left = std::min(left, grid.cellX(c));
    right = std::max(right, grid.cellX(c));
    bottom = std::min(bottom, grid.cellY(c));
    top = std::max(top, grid.cellY(c));
  }
  // Integer division rounds toward zero: left -3 and right 0 give -1.
  const long mx = (static_cast<long>(left) + right) / 2;
  const long my = (static_cast<long>(bottom) + top) / 2;
  int best = 1;
  long bestScore = std::numeric_limits<long>::max();
  for (int c = 1; c <= grid.cellCount(); ++c) {
    const long score = squared(grid.cellX(c) - mx) + squared(grid.cellY(c) - my);
    if (score < bestScore) {
      bestScore = score;
      best = c;
    }
  }
  return best;
}

}  // namespace qiro
