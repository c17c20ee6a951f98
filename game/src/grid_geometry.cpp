// A grid's geometry: hexagon size and rotation, pencil-mark places, hit tests, extent.
#include <algorithm>
#include <array>
#include <span>

#include "game/grid.h"

namespace qiro {

// The polygon and every cell and centre position follow the new size.
void Grid::setHexagonSize(int size) {
  hexagonSize_ = size;
  buildPolygon(shape_, hexagonSize_, rotation_);
  computePositions();
  // Large marks may grow or shrink with the size.
  if (largeMarks_) computeMarkTable();
}

void Grid::setRotation(int degrees) {
  rotation_ = degrees;
  buildPolygon(shape_, hexagonSize_, rotation_);
  computePositions();
}

// Entry 0 is dropped, so span index i is cell i + 1.
std::span<const Point> Grid::cellPoints() const {
  return std::span<const Point>(cellPoints_).subspan(1);
}

Box Grid::boundingBox() const {
  return ::qiro::boundingBox(cellPoints(), hexagonSize_);
}

void Grid::computeMarkTable() {
  markTable_ = ::qiro::computeMarkTable(shape_.shape, hexagonSize_, markPercent());
}

void Grid::setLargeMarks(bool large) {
  if (large == largeMarks_) return;
  largeMarks_ = large;
  computeMarkTable();
}

Point Grid::markPosition(int c, int k) const {
  if (!namesCell(c)) return {};
  return ::qiro::markPosition(markTable_, {cellX(c), cellY(c)}, isAbCell(c), k);
}

int Grid::cellAt(int x, int y) const {
  return ::qiro::cellAt(cellPoints(), hexagonSize_, x, y);
}

// Marks 1 to 6 go into array slots 0 to 5.
int Grid::markAt(int c, int x, int y) const {
  if (!namesCell(c)) return 0;
  std::array<Point, 6> marks;
  for (int k = 1; k <= 6; ++k)
    marks[static_cast<std::size_t>(k - 1)] = markPosition(c, k);
  return ::qiro::markAt(marks, hexagonSize_, x, y);
}

namespace {

// Entries first..last of the centre table, as far as it holds them.
std::span<const Point> centreRange(const std::vector<Point>& centres, int first, int last) {
  // The end is clamped to the table. With five entries, first 1 and last 6 give end 5, so the span
  // is entries 1 to 4. With no partial hexagons, first is hexagonCount_ + 1 and end is the same,
  // so the span is empty.
  const int end = std::min(last + 1, static_cast<int>(centres.size()));
  if (first >= end) return {};
  return std::span<const Point>(centres).subspan(static_cast<std::size_t>(first),
                                                 static_cast<std::size_t>(end - first));
}

}  // namespace

// Only the full hexagons' centres, entries 1 to hexagonCount_, are tested.
int Grid::hexagonAt(int x, int y) const {
  return ::qiro::hexagonAt(centreRange(centres_, 1, hexagonCount_), hexagonSize_, x, y);
}

// The full and partial centres are passed as two separate ranges.
int Grid::anyHexagonAt(int x, int y) const {
  return ::qiro::anyHexagonAt(centreRange(centres_, 1, hexagonCount_),
                              centreRange(centres_, hexagonCount_ + 1, allHexagonCount_),
                              hexagonSize_, x, y);
}

// This reads the touching list's own centre table rather than centres_.
int Grid::touchingHexagonAt(int x, int y) const {
  return ::qiro::touchingHexagonAt(centreRange(touchingCentres_, 1, touchingCount()), hexagonSize_,
                                   x, y);
}

}  // namespace qiro
