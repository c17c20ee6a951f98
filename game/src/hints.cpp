// A first hint engine: wrong numbers, cells with one number left, and otherwise a reveal.
#include "game/hints.h"

#include "game/moves.h"

namespace qiro {

std::string_view techniqueName(Technique technique) {
  switch (technique) {
    case Technique::kLastCorner:
      return "last-corner";
    case Technique::kOnlyNumber:
      return "only-number";
    case Technique::kOnlyCorner:
      return "only-corner";
    case Technique::kSharedCorners:
      return "shared-corners";
    case Technique::kPair:
      return "pair";
    case Technique::kTriple:
      return "triple";
    case Technique::kHiddenPair:
      return "hidden-pair";
    case Technique::kHiddenTriple:
      return "hidden-triple";
    case Technique::kChain:
      return "chain";
  }
  return "";
}

Hint nextHint(Grid& grid) {
  Hint hint;
  for (int c = 1; c <= grid.cellCount(); ++c) {
    const GridCell* cell = grid.cellRecord(c);
    if (cell == nullptr || grid.isGiven(c) || grid.cellIsEmpty(c)) continue;
    if (grid.cellValue(c) != cell->solution) hint.wrong.push_back(c);
  }
  if (!hint.wrong.empty()) {
    hint.kind = HintKind::kWrong;
    return hint;
  }
  int firstEmpty = 0;
  for (int c = 1; c <= grid.cellCount(); ++c) {
    if (!grid.cellIsEmpty(c)) continue;
    if (firstEmpty == 0) firstEmpty = c;
    const NumberSet left = candidatesOf(grid, c);
    for (int n = 1; n <= 6; ++n) {
      if (left != singleNumberSet(n)) continue;
      hint.kind = HintKind::kStep;
      hint.cell = c;
      hint.number = n;
      hint.technique = Technique::kOnlyNumber;
      for (int k = 0; k < kMaxPeers && grid.peer(c, k) != 0; ++k) {
        const int p = grid.peer(c, k);
        if (grid.cellValue(p) != 0) hint.ruling.push_back(p);
      }
      for (int m = 1; m <= 6; ++m) {
        if (m != n) hint.numbers.push_back(m);
      }
      return hint;
    }
  }
  if (firstEmpty != 0) {
    hint.kind = HintKind::kReveal;
    hint.cell = firstEmpty;
    hint.number = grid.cellRecord(firstEmpty)->solution;
  }
  return hint;
}

}  // namespace qiro
