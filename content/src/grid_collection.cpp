// Loading built-in grids into boards.
#include "content/grid_collection.h"

#include "game/levels.h"
#include "game/moves.h"
#include "text/tokens.h"

namespace qiro {

// Stores the collection edition, then looks the key up. On a hit it takes the entry's level and
// appends the entry's plain lines to pendingGridLines_, which is an append and not a replace.
// builtinGridCount_ is set whether or not the key is found.
bool GridCollection::findBuiltinGrid(TextView key) {
  collectionEdition_ = kCollectionEdition;
  const BuiltinGrid* entry = findBuiltinEntry(key);
  if (entry != nullptr) {
    pendingGridLevel_ = entry->level;
    pendingGridLines_.appendAllFrom(plainLinesOf(*entry));
  }
  builtinGridCount_ = kBuiltinGridCount;
  return entry != nullptr;
}

bool GridCollection::loadBuiltinGrid(Board& board, TextView key, int level) {
  // The pending lines are cleared first because findBuiltinGrid appends to them. Without this,
  // lines left from an earlier load would be turned into tokens together with this grid's lines.
  pendingGridLines_.clear();
  pendingGridLevel_ = 0;
  nextCellStyle_ = kTriangleCellStyle;
  const bool loads = findBuiltinGrid(key);
  if (loads) {
    board.setKey(key);
    board.definitionTokens() = definitionTokensOf(pendingGridLines_);
    prepareLoadedGrid(board);
    Grid& grid = board.grid();
    // A level above zero passed by the caller wins. Otherwise the entry's own level is used, and
    // if that is also zero the grid's level is left unchanged.
    if (level > 0) {
      setLevel(grid, level);
    } else if (pendingGridLevel_ > 0) {
      setLevel(grid, pendingGridLevel_);
    }
    runPostLoadSteps(grid);
  }
  pendingGridLines_.clear();
  return loads;
}

void GridCollection::prepareLoadedGrid(Board& board) {
  Grid& grid = board.grid();
  // The grid is rebuilt from tokens only when the key differs from readKey. After setReadKey the
  // two match, so preparing the same board again only reapplies difficulty, rotation and cell
  // size.
  if (board.key().view() != board.readKey().view()) {
    board.setReadKey(board.key());
    grid.setfromgrivecdef(board.definitionTokens());
  }
  setDifficultyPercentage(grid, board.difficulty());
  grid.setRotation(board.rotation());
  grid.setHexagonSize(board.cellSizePx());
}

// Calls popToken n times on a copy of the catalogue, so key ends with what the nth call gave. For
// n below 1, or when the catalogue runs out first, the result is empty.
Text GridCollection::catalogueKey(int n) const {
  Text rest(gridCatalogue_);
  Text key;
  if (n < 1) return key;
  for (int i = 1; i <= n; ++i) {
    if (rest.isEmpty()) return Text();
    popToken(key, rest);
  }
  trimLeft(key);
  trimRight(key);
  return key;
}

// Returns 0 both for an empty key and for a key that matches no built-in entry.
int GridCollection::catalogueLevel(int n) const {
  const Text key = catalogueKey(n);
  if (key.isEmpty()) return 0;
  const BuiltinGrid* entry = findBuiltinEntry(key);
  return entry == nullptr ? 0 : entry->level;
}

}  // namespace qiro
