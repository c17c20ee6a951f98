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

int cellBeside(const Grid& grid, int c, CursorMove move) {
  const GridCell* from = grid.cellRecord(c);
  if (from == nullptr) return 0;
  int best = c;
  long bestScore = std::numeric_limits<long>::max();
  int bestRowGap = std::numeric_limits<int>::max();
  for (int d = 1; d <= grid.cellCount(); ++d) {
    const GridCell* to = grid.cellRecord(d);
    if (d == c || to == nullptr) continue;
    const long dx = to->x - from->x;
    const long dy = to->y - from->y;  // upward
    if (move == CursorMove::kLeft || move == CursorMove::kRight) {
      if (to->row != from->row) continue;
      if ((move == CursorMove::kRight) != (dx > 0) || dx == 0) continue;
      const long score = std::labs(dx);
      if (score < bestScore) {
        bestScore = score;
        best = d;
      }
      continue;
    }
    // Rows count from the top: up is a smaller row number.
    const int rowGap = move == CursorMove::kUp ? from->row - to->row : to->row - from->row;
    if (rowGap <= 0) continue;
    const long score = squared(dx) + squared(dy);
    if (rowGap < bestRowGap || (rowGap == bestRowGap && score < bestScore)) {
      bestRowGap = rowGap;
      bestScore = score;
      best = d;
    }
  }
  return best;
}

int centralCell(const Grid& grid) {
  if (grid.cellCount() == 0) return 0;
  int left = std::numeric_limits<int>::max();
  int right = std::numeric_limits<int>::min();
  int bottom = left;
  int top = right;
  for (int c = 1; c <= grid.cellCount(); ++c) {
    const GridCell* cell = grid.cellRecord(c);
    left = std::min(left, cell->x);
    right = std::max(right, cell->x);
    bottom = std::min(bottom, cell->y);
    top = std::max(top, cell->y);
  }
  const long mx = (static_cast<long>(left) + right) / 2;
  const long my = (static_cast<long>(bottom) + top) / 2;
  int best = 1;
  long bestScore = std::numeric_limits<long>::max();
  for (int c = 1; c <= grid.cellCount(); ++c) {
    const GridCell* cell = grid.cellRecord(c);
    const long score = squared(cell->x - mx) + squared(cell->y - my);
    if (score < bestScore) {
      bestScore = score;
      best = c;
    }
  }
  return best;
}

}  // namespace qiro
