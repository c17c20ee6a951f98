// The grid collection: built-in grids loaded into a board by key, and the figures the rest
// of the program sizes itself by.
#pragma once

#include "content/builtin_grids.h"
#include "render/board.h"
#include "text/text.h"
#include "text/text_list.h"
#include "toolkit/stopwatch.h"

namespace qiro {

constexpr int kCollectionEdition = 119;
constexpr int kBuiltinGridCount = 5;
// Each selectable grid has its own stopwatch.
static_assert(kBuiltinGridCount == kGridStopwatchCount);

class GridCollection {
 public:
  // True when key names an entry (ASCII case ignored, the whole key). Publishes the
  // edition and the grid count on every call; on a match sets the pending level and
  // appends the entry's lines, unscrambled, to the pending lines (which it never empties).
  bool findBuiltinGrid(TextView key);

  // Loads the entry named key into the board: its definition tokens (not read again when
  // the board's grid was last read from the same key), the board's display parameters, its
  // level (the entry's own when level is 0), then the post-load steps. An unknown key leaves
  // the board as it was; answers whether the grid was loaded.
  bool loadBuiltinGrid(Board& board, TextView key, int level = 0);
  // Reads the board's definition tokens into its grid unless it was last read from the
  // same key, then re-applies difficulty, rotation and hexagon size.
  static void prepareLoadedGrid(Board& board);

  // The catalogue comes from the stored tables once, at start-up.
  void fillCatalogue() { gridCatalogue_ = builtinCatalogue(); }
  const Text& gridCatalogue() const { return gridCatalogue_; }
  // The key of grid n, or the empty text.
  Text catalogueKey(int n) const;
  // The level the collection gives grid n, 0 when n names no grid.
  int catalogueLevel(int n) const;

  int collectionEdition() const { return collectionEdition_; }
  int builtinGridCount() const { return builtinGridCount_; }
  TextList& pendingGridLines() { return pendingGridLines_; }
  int pendingGridLevel() const { return pendingGridLevel_; }
  int nextCellStyle() const { return nextCellStyle_; }

 private:
  int collectionEdition_ = kCollectionEdition;
  int builtinGridCount_ = kBuiltinGridCount;
  TextList pendingGridLines_;
  int pendingGridLevel_ = 0;
  int nextCellStyle_ = kTriangleCellStyle;
  Text gridCatalogue_;
};

}  // namespace qiro
