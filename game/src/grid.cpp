// Grid: construction, reset, and the lookups and accessors of cells and hexagons.
#include "game/grid.h"

#include "text/scratch.h"

namespace qiro {

// Starts from the same empty state as a reset that also clears the levels.
Grid::Grid() {
  resetGrid(Levels::kToStart);
}

// With kToStart the level choice goes back to its defaults; otherwise it is kept. In both cases
// applied is set to 0 against an effective threshold of 100, so the next applyLevel sees a change.
// rotation_ is zeroed before setHexagonSize so the polygon is built unrotated. The mark table is
// computed at the end because setHexagonSize redoes it only for large marks.
void Grid::resetGrid(Levels levels) {
  clearGridData();
  hexagons_.clear();
  if (levels == Levels::kToStart) levels_ = GridLevels{};
  hexagonCount_ = 0;
  allHexagonCount_ = 0;
  name_.clear();
  rotation_ = 0;
  levels_.selectedThreshold = 100;
  levels_.effectiveThreshold = 100;
  levels_.appliedThreshold = 0;
  setHexagonSize(40);
  computeMarkTable();
}

// Each point table keeps entry 0 as a placeholder, so a cell or hexagon number indexes it
// directly. hexagons_ itself stays, which is why allHexagonCount_ falls back to hexagonCount_.
void Grid::clearGridData() {
  topology_ = Topology::empty();
  position_ = PlayPosition();
  cellPoints_.assign(1, Point{});
  centres_.assign(1, Point{});
  touchingCentres_.assign(1, Point{});
  cellLabels_.clear();
  partial_.clear();
  touching_.clear();
  links1_.clear();
  links2_.clear();
  holes_.clear();
  boundary_.clear();
  solutionMap_.clear();
  hasSolution_ = false;
  solutionLoaded_ = false;
  // The counts follow the lists that remain.
  partialCount_ = 0;
  allHexagonCount_ = hexagonCount_;
}

void Grid::setName(TextView name) {
  name_.assign(name);
}

int Grid::findCell(TextView label) const {
  return cellLabels_.findSorted(label);
}

GridCell* Grid::cellRecord(int c) {
  return position_.cell(c);
}

const GridCell* Grid::cellRecord(int c) const {
  return position_.cell(c);
}

int Grid::cellValue(int c) const {
  return position_.value(c);
}

void Grid::setCellValue(int c, int n) {
  if (GridCell* cell = cellRecord(c)) cell->value = n;
}

bool Grid::isGiven(int c) const {
  return position_.isGiven(c);
}

bool Grid::cellIsEmpty(int c) const {
  return position_.isEmpty(c);
}

bool Grid::cellIsFilled(int c) const {
  return position_.isFilled(c);
}

NumberSet Grid::allowedSet(int c) const {
  return position_.allowed(c);
}

void Grid::setAllowedSet(int c, NumberSet s) {
  if (GridCell* cell = cellRecord(c)) cell->allowed = s;
}

NumberSet Grid::marksOf(int c) const {
  return position_.marks(c);
}

// Bits outside kAllNumbers are dropped, so marks only ever hold numbers 1 to 6.
void Grid::setMarks(int c, NumberSet s) {
  if (GridCell* cell = cellRecord(c)) cell->marks = s & kAllNumbers;
}

int Grid::cellX(int c) const {
  return namesCell(c) ? cellPoints_[static_cast<std::size_t>(c)].x : 0;
}

int Grid::cellY(int c) const {
  return namesCell(c) ? cellPoints_[static_cast<std::size_t>(c)].y : 0;
}

Point Grid::hexagonCentre(int h) const {
  // h counts the full hexagons first and then the partial ones, in the order computePositions
  // fills them. Any h outside both the count and the table gives the origin.
  if (h < 1 || h > allHexagonCount_ || h >= std::ssize(centres_)) return {};
  return centres_[static_cast<std::size_t>(h)];
}

// k is a zero-based index into the ascending peer list. An index out of range gives 0, which names
// no cell.
int Grid::peer(int c, int k) const {
  const std::span<const int> peers = topology_->peers(c);
  return k >= 0 && k < std::ssize(peers) ? peers[static_cast<std::size_t>(k)] : 0;
}

bool Grid::isAbVertex(TextView label) {
  return contains(label, ":AB");
}

bool Grid::isAbCell(int c) const {
  return isAbVertex(cellLabels_.item(c));
}

// Row 3, column 5 with separator "," gives "L3,C5" with the column and "L3,-P5" without it. A
// number that names no cell gives an empty name.
Text Grid::cellName(int c, bool withColumn, TextView separator) const {
  Text name;
  if (!namesCell(c)) return name;
  name.assign("L", numberText(topology_->row(c)), separator);
  if (withColumn) {
    name.append("C", numberText(topology_->column(c)));
  } else {
    name.append("-P", numberText(topology_->column(c)));
  }
  return name;
}

// A grid with no cells counts as filled.
bool Grid::allFilled() const {
  for (int c = 1; c <= cellCount(); ++c) {
    if (!cellIsFilled(c)) return false;
  }
  return true;
}

}  // namespace qiro
