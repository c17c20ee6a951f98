// Grid: one board's model: its definition, the lists and the topology derived from it when
// it is read, the geometry at the current size and rotation, and the position in play.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "game/number_set.h"
#include "game/position.h"
#include "game/topology.h"
#include "hexagon/hit_tests.h"
#include "hexagon/shape.h"
#include "text/numeric.h"
#include "text/text.h"
#include "text/text_list.h"

namespace qiro {

// A cell's record is its state of play.
using GridCell = CellState;

// Per cell: twelve slots for its peers, packed to the front, and three for a second
// neighbour relation that this game leaves empty.
constexpr int kPeerSlots = 15;
constexpr int kMaxPeers = 12;
// Large pencil marks: their size and their spread from the cell's middle, in percent of the
// usual ones, from the hexagon size where the cells leave them room.
constexpr int kLargeMarkPercent = 120;
constexpr int kLargeMarksFromSize = 50;
using PeerSlots = std::array<int, kPeerSlots>;

// What decides the givens of a level.
struct GridLevels {
  int selectedThreshold = 100;
  int effectiveThreshold = 100;
  int appliedThreshold = 0;
  bool levelComputed = false;
  int shapeOffset = 0;
  int selectedLevel = 6;
  int effectiveLevel = 6;
  int shownLevel = 0;
};

// Cells and hexagons are numbered from 1 in the plain order of their labels; the saved
// game depends on that numbering. Entry 0 of every table exists and names nothing. A
// cell or hexagon number that names nothing reads as 0 (or false) and changes nothing.
class Grid {
 public:
  Grid();

  // Leaves an empty grid of hexagon size 40 and rotation 0, its levels kept or put back to
  // their start values.
  enum class Levels { kKeep, kToStart };
  void resetGrid(Levels levels);

  void setName(TextView name);
  // Reads a definition into the hexagon list, cell list and solution map, and derives at
  // once everything the board is: cells, hexagons, topology, line lists, fresh cell records
  // and their positions.
  void setfromgrivecdef(const TextList& definition);

  // Everything play and a paint need after a change of level or a restored game: the level,
  // then the moves queued by a restored game. Painting only reads.
  void prepareForPlay();

  // Geometry. Either change moves every position, computed again at once.
  void setHexagonSize(int size);
  void setRotation(int degrees);
  const HexPolygon& hexagonShapeOf() const { return shape_; }
  Box boundingBox() const;
  // The mark table follows the shape only when asked, as after a load or a zoom.
  void computeMarkTable();
  // Large pencil marks sit further apart; the table follows.
  void setLargeMarks(bool large);
  bool largeMarks() const { return largeMarks_; }
  // The marks' size and spread in percent of the usual ones.
  int markPercent() const {
    return largeMarks_ && hexagonSize_ >= kLargeMarksFromSize ? kLargeMarkPercent : 100;
  }
  const MarkTable& markTable() const { return markTable_; }
  Point markPosition(int c, int k) const;

  // Hit tests at a board point; numbers as for the lookups, 0 for none.
  int cellAt(int x, int y) const;
  int markAt(int c, int x, int y) const;
  int hexagonAt(int x, int y) const;
  int anyHexagonAt(int x, int y) const;
  int touchingHexagonAt(int x, int y) const;

  int findCell(TextView label) const;
  int cellValue(int c) const;
  void setCellValue(int c, int n);
  bool isGiven(int c) const;
  bool cellIsEmpty(int c) const;
  bool cellIsFilled(int c) const;
  NumberSet allowedSet(int c) const;
  void setAllowedSet(int c, NumberSet s);
  NumberSet marksOf(int c) const;
  void setMarks(int c, NumberSet s);
  int cellX(int c) const;
  int cellY(int c) const;
  Point hexagonCentre(int h) const;
  // Peer k of cell c, in ascending order; 0 past the last.
  int peer(int c, int k) const;
  // The board's structure as integers, from the derived cells on; shared, never changed.
  const Topology& topology() const { return *topology_; }
  std::shared_ptr<const Topology> sharedTopology() const { return topology_; }
  static bool isAbVertex(TextView label);
  bool isAbCell(int c) const;
  // "L3 C5" for row 3, column 5 with the separator " ".
  Text cellName(int c, bool withColumn, TextView separator) const;
  bool allFilled() const;

  // The record of cell c, or null when c names no record.
  GridCell* cellRecord(int c);
  const GridCell* cellRecord(int c) const;

  const Text& name() const { return name_; }
  int cellCount() const { return topology_->cellCount(); }
  int hexagonCount() const { return hexagonCount_; }
  int partialCount() const { return partialCount_; }
  int allHexagonCount() const { return allHexagonCount_; }
  int touchingCount() const { return topology_->unitCount(); }
  int hexagonSize() const { return hexagonSize_; }
  int rotation() const { return rotation_; }
  int maxRow() const { return topology_->maxRow(); }
  int maxColumn() const { return topology_->maxColumn(); }
  bool hasSolution() const { return hasSolution_; }
  // The level code records whether the solution is in the cells.
  bool solutionLoaded() const { return solutionLoaded_; }
  void setSolutionLoaded(bool loaded) { solutionLoaded_ = loaded; }
  // The state of play, read and written as a whole (a saved game, a trial).
  const PlayPosition& position() const { return position_; }
  PlayPosition& position() { return position_; }
  GridLevels& levels() { return levels_; }
  const GridLevels& levels() const { return levels_; }

  const TextList& hexagonList() const { return hexagons_; }
  const TextList& partialList() const { return partial_; }
  const TextList& cellList() const { return cellLabels_; }
  const TextList& touchingList() const { return touching_; }
  const TextList& links1() const { return links1_; }
  const TextList& links2() const { return links2_; }
  const TextList& holeList() const { return holes_; }
  const TextList& boundaryList() const { return boundary_; }
  // Cell label = solution,clue.
  const TextList& solutionMap() const { return solutionMap_; }
  // Moves of a restored game ("V,cell,n" and "P,cell,marks"), replayed by the next
  // prepareForPlay once the level has emptied the cells that are not given.
  TextList& replayQueue() { return replayQueue_; }

 private:
  bool namesCell(int c) const { return position_.namesCell(c); }
  void clearGridData();
  void derive();
  void computePositions();
  std::span<const Point> cellPoints() const;

  Text name_;
  std::shared_ptr<const Topology> topology_ = Topology::empty();
  PlayPosition position_;
  // At the current size and rotation: cells, full hexagons then partial ones, and every
  // touching hexagon; entry 0 unused.
  std::vector<Point> cellPoints_{1};
  std::vector<Point> centres_{1};
  std::vector<Point> touchingCentres_{1};
  HexPolygon shape_;
  int hexagonCount_ = 0;
  int partialCount_ = 0;
  int allHexagonCount_ = 0;
  int hexagonSize_ = 40;
  int rotation_ = 0;
  GridLevels levels_;
  TextList hexagons_;
  TextList partial_;
  TextList cellLabels_;
  TextList touching_;
  TextList links1_;
  TextList links2_;
  TextList holes_;
  TextList boundary_;
  TextList solutionMap_;
  TextList replayQueue_;
  bool hasSolution_ = false;
  bool solutionLoaded_ = false;
  MarkTable markTable_;
  bool largeMarks_ = false;
};

}  // namespace qiro
