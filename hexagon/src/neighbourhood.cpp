// Neighbourhoods of single hexagons and corners.
#include "hexagon/neighbourhood.h"

#include <vector>

#include "hexagon/hex_path.h"
#include "hexagon/labels.h"
#include "moves.h"

namespace qiro {

namespace {

// Any label without ":AB" counts as an AF corner in the callers below.
bool isAb(TextView corner) {
  return contains(corner, ":AB");
}

}  // namespace

// Built once, on the first call, from the shared suffix tables. Each entry becomes a Translation,
// so each later lookup only adds step counts to a base path. The neighbours table is one step in
// each direction, in the order A to F.
const TableMoves& tableMoves() {
  static const TableMoves moves = [] {
    const SuffixTables& t = suffixTables();
    TableMoves m;
    m.corners = translations(t.corners);
    m.secondRing = translations(t.secondRing);
    m.sides = translations(t.sides);
    m.spokes = translations(t.spokes);
    m.neighbours = translations({Text("A"), Text("B"), Text("C"), Text("D"), Text("E"), Text("F")});
    m.aroundAB = translations(t.aroundAB);
    m.aroundAF = translations(t.aroundAF);
    m.nextToAB = translations(t.nextToAB);
    m.nextToAF = translations(t.nextToAF);
    return m;
  }();
  return moves;
}

HexPath basePath(TextView label) {
  HexPath path;
  parsePath(path, pathPart(label));
  return path;
}

// Gives one label per translation, in the table's order: the base plus that offset, normalised,
// followed by the offset's suffix.
TextList movedBy(const HexPath& base, const std::vector<Translation>& moves) {
  TextList result;
  for (const Translation& m : moves)
    result.append(m.from(base));
  return result;
}

TextList cornersOf(TextView hexagon) {
  return movedBy(basePath(hexagon), tableMoves().corners);
}

// keyFrom expects each corner offset to carry a recognised suffix. The corner table is built with
// exactly six entries, so every index up to 5 is present.
std::array<LabelKey, 6> cornerKeysOf(TextView hexagon) {
  const HexPath base = basePath(hexagon);
  const std::vector<Translation>& moves = tableMoves().corners;
  std::array<LabelKey, 6> keys{};
  for (std::size_t i = 0; i < keys.size(); ++i)
    keys[i] = moves[i].keyFrom(base);
  return keys;
}

TextList neighboursOf(TextView hexagon) {
  return movedBy(basePath(hexagon), tableMoves().neighbours);
}

// For an AB corner these are the base, base+A and base+B. For an AF corner they are the base,
// base+A and base+F.
TextList hexagonsAroundCorner(TextView corner) {
  const TableMoves& m = tableMoves();
  return movedBy(basePath(corner), isAb(corner) ? m.aroundAB : m.aroundAF);
}

TextList cornersNextTo(TextView corner) {
  const TableMoves& m = tableMoves();
  return movedBy(basePath(corner), isAb(corner) ? m.nextToAB : m.nextToAF);
}

// A corner counts when findSorted answers above 0 for it in cells.
int countCornersIn(TextView hexagon, const TextList& cells) {
  int n = 0;
  for (const Text& c : cornersOf(hexagon))
    n += cells.findSorted(c) > 0 ? 1 : 0;
  return n;
}

TextList peersOf(TextView corner, const TextList& cells) {
  const Text self(corner);  // corner may point into a list that changes below
  TextList peers;
  // Neighbouring hexagons share corners, so the same peer can turn up more than once; sortUnique
  // below removes the repeats.
  for (const Text& h : hexagonsAroundCorner(self)) {
    for (const Text& c : cornersOf(h)) {
      if (cells.findSorted(c) > 0 && !c.equalsIgnoreCase(self)) peers.append(c);
    }
  }
  peers.sortUnique();
  return peers;
}

// The path is parsed, not normalised. For example, "ADA" gives A=2 and D=1, so the letters "A"
// count 2.
int stepsIn(TextView label, TextView letters) {
  TextView path = pathPart(label);
  if (!path.empty() && path.view().front() == 'X') path = path.view().substr(1);
  HexPath p;
  parsePath(p, path);
  return stepsIn(p, letters);
}

}  // namespace qiro
