// The hint engine: the candidates the peers leave, placements looked for simplest first,
// and, when none is in sight, the simplest elimination that changes something, then the
// placements again.
#include "game/hints.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>

#include "hexagon/neighbourhood.h"
#include "text/expects.h"

namespace qiro {

namespace {

std::size_t at(int i) {
  return static_cast<std::size_t>(i);
}

int onlyNumberOf(NumberSet set) {
  return std::countr_zero(set) + 1;
}

// How many numbers a set holds, from the table: the trials count candidates by the million.
int countOf(NumberSet set) {
  return kBitCount[at(set & kAllNumbers)];
}

std::vector<int> numbersIn(NumberSet set) {
  std::vector<int> numbers;
  for (int n = 1; n <= kHighestNumber; ++n) {
    if (hasNumber(set, n)) numbers.push_back(n);
  }
  return numbers;
}

void addOnce(std::vector<int>& list, int item) {
  if (std::ranges::find(list, item) == list.end()) list.push_back(item);
}

// Up to six cells or numbers (a hexagon's corners, a number's places, a set), kept without
// allocating: the scans inside a chain's trials make them by the thousand.
struct Few {
  std::array<int, kHighestNumber> items{};
  int size = 0;

  void push(int item) { items[at(size++)] = item; }
  void pop() { --size; }
  int front() const { return items[0]; }
  int operator[](int i) const { return items[at(i)]; }
  auto begin() const { return items.begin(); }
  auto end() const { return items.begin() + size; }
  bool contains(int item) const { return std::find(begin(), end(), item) != end(); }
  std::vector<int> list() const { return {begin(), end()}; }
};

// A hexagon of the touching list with the cells among its corners; a full one holds 1 to 6
// once each, a partial one only never repeats.
struct Unit {
  int entry = 0;
  bool full = false;
  std::vector<int> cells;
};

// The cells outside a full hexagon that are peers of two of its corners or more (at most
// 21: a corner has 12 peers, 5 of them in the hexagon), and, for each set of corners (bit
// i for the hexagon's i-th cell), those that are peers of all of them (bit j for cells[j]).
struct Ring {
  std::vector<int> cells;
  std::array<std::uint64_t, 64> seeing{};
};

// The board as the engine reads it. Peers are the cells that share a hexagon: the cells
// of a unit are all peers of one another.
struct Layout {
  int cellCount = 0;
  std::vector<std::vector<int>> peers;
  std::vector<std::uint8_t> peerTable;    // (cellCount + 1) squared: whether two cells are peers
  std::vector<Unit> units;                // in touching-list order, those with two cells or more
  std::vector<std::vector<int>> unitsOf;  // per cell, indices into units
  std::vector<Ring> rings;                // per unit, empty for a partial one
  std::vector<int> solution;

  bool sees(int a, int b) const { return peerTable[at(a * (cellCount + 1) + b)] != 0; }

  bool contains(int u, int cell) const {
    return std::ranges::find(units[at(u)].cells, cell) != units[at(u)].cells.end();
  }
  // The unit shared by two cells, a full one first, then the first in list order; -1 for
  // none.
  int sharedUnit(int a, int b) const {
    int best = -1;
    for (int u : unitsOf[at(a)]) {
      if (!contains(u, b)) continue;
      if (best < 0 || (units[at(u)].full && !units[at(best)].full)) best = u;
    }
    return best;
  }
};

// The hexagon two peers share, a full one first; every two peers share one, so a pair
// without one is a fault of the layout.
void addSharedUnit(std::vector<int>& hexagons, const Layout& layout, int a, int b) {
  const int u = layout.sharedUnit(a, b);
  QIRO_EXPECT(u >= 0);
  if (u >= 0) addOnce(hexagons, layout.units[at(u)].entry);
}

Layout layoutOf(Grid& grid) {
  grid.ensureTouchingList();
  grid.ftbco();
  Layout layout;
  const int n = grid.cellCount();
  layout.cellCount = n;
  layout.peers.resize(at(n) + 1);
  layout.unitsOf.resize(at(n) + 1);
  layout.solution.assign(at(n) + 1, 0);
  for (int c = 1; c <= n; ++c) {
    for (int k = 0; k < kMaxPeers && grid.peer(c, k) != 0; ++k)
      layout.peers[at(c)].push_back(grid.peer(c, k));
    layout.solution[at(c)] = grid.cellRecord(c)->solution;
  }
  const TextList& touching = grid.touchingList();
  for (int t = 1; t <= touching.count(); ++t) {
    Unit unit;
    unit.entry = t;
    for (const Text& corner : cornersOf(*touching.item(t))) {
      if (const int c = grid.findCell(corner); c != 0) unit.cells.push_back(c);
    }
    if (unit.cells.size() < 2) continue;
    unit.full = unit.cells.size() == 6;
    std::ranges::sort(unit.cells);
    for (int c : unit.cells)
      layout.unitsOf[at(c)].push_back(static_cast<int>(layout.units.size()));
    layout.units.push_back(std::move(unit));
  }
  layout.peerTable.assign(at((n + 1) * (n + 1)), 0);
  for (int c = 1; c <= n; ++c) {
    for (int p : layout.peers[at(c)])
      layout.peerTable[at(c * (n + 1) + p)] = 1;
  }
  layout.rings.resize(layout.units.size());
  for (std::size_t u = 0; u < layout.units.size(); ++u) {
    const std::vector<int>& cells = layout.units[u].cells;
    if (!layout.units[u].full) continue;
    std::vector<std::pair<int, unsigned>> seen;  // a cell outside, the corners it sees
    for (std::size_t i = 0; i < cells.size(); ++i) {
      for (int x : layout.peers[at(cells[i])]) {
        if (std::ranges::find(cells, x) != cells.end()) continue;
        auto known = std::ranges::find(seen, x, &std::pair<int, unsigned>::first);
        if (known == seen.end()) known = seen.insert(seen.end(), {x, 0U});
        known->second |= 1U << i;
      }
    }
    Ring& ring = layout.rings[u];
    for (const auto& [x, corners] : seen) {
      if (std::popcount(corners) < 2) continue;
      for (unsigned set = corners; set != 0; set = (set - 1) & corners)  // its subsets
        ring.seeing[set] |= std::uint64_t{1} << ring.cells.size();
      ring.cells.push_back(x);
    }
  }
  return layout;
}

// The numbers in the cells and what each empty cell may still take; a filled cell takes
// nothing more. Every change is marked, so that a chain's trial looks again only at the
// cells that changed; and the cells a trial reads are marked too.
struct Position {
  std::vector<int> values;
  std::vector<NumberSet> candidates;
  // Bit c % 64 of word c / 64: the cells changed since the trial's last round, and the
  // cells whose candidates it ever read; bit u % 64 of word u / 64: the units all of whose
  // cells it read.
  std::vector<std::uint64_t> changed;
  std::vector<std::uint64_t> read;
  std::vector<std::uint64_t> readUnits;
  // Bit u % 64 of word u / 64: the units with a cell changed since a trial's deep passes of
  // shared corners and of pairs last read them.
  std::vector<std::uint64_t> unreadByShared;
  std::vector<std::uint64_t> unreadByPairs;
  const std::vector<std::vector<int>>* unitsOf = nullptr;

  bool isEmpty(int c) const { return values[at(c)] == 0; }
  void see(int c) { read[at(c / 64)] |= std::uint64_t{1} << (c % 64); }
  void seeUnit(int u) { readUnits[at(u / 64)] |= std::uint64_t{1} << (u % 64); }
  bool saw(int c) const {
    return (read[at(c / 64)] & std::uint64_t{1} << (c % 64)) != 0 ||
           std::ranges::any_of((*unitsOf)[at(c)], [&](int u) {
             return (readUnits[at(u / 64)] & std::uint64_t{1} << (u % 64)) != 0;
           });
  }
  // Takes set from the candidates of c; true when it held some of it.
  bool take(int c, NumberSet set) {
    see(c);
    NumberSet& mine = candidates[at(c)];
    if ((mine & set) == 0) return false;
    mine &= static_cast<NumberSet>(~set);
    mark(c);
    return true;
  }
  void place(int c, int n) {
    see(c);
    values[at(c)] = n;
    candidates[at(c)] = 0;
    mark(c);
  }
  void mark(int c) {
    changed[at(c / 64)] |= std::uint64_t{1} << (c % 64);
    for (int u : (*unitsOf)[at(c)]) {
      const std::uint64_t bit = std::uint64_t{1} << (u % 64);
      unreadByShared[at(u / 64)] |= bit;
      unreadByPairs[at(u / 64)] |= bit;
    }
  }
};

Position positionOf(const Grid& grid, const Layout& layout) {
  Position pos;
  pos.values.assign(at(layout.cellCount) + 1, 0);
  pos.candidates.assign(at(layout.cellCount) + 1, 0);
  pos.changed.assign(at(layout.cellCount / 64) + 1, 0);
  pos.read = pos.changed;
  pos.unreadByShared.assign(layout.units.size() / 64 + 1, 0);
  pos.readUnits = pos.unreadByShared;
  pos.unreadByPairs = pos.unreadByShared;
  pos.unitsOf = &layout.unitsOf;
  for (int c = 1; c <= layout.cellCount; ++c)
    pos.values[at(c)] = grid.cellValue(c);
  for (int c = 1; c <= layout.cellCount; ++c) {
    if (!pos.isEmpty(c)) continue;
    NumberSet held = 0;
    for (int p : layout.peers[at(c)])
      held |= singleNumberSet(pos.values[at(p)]);
    pos.candidates[at(c)] = kAllNumbers & static_cast<NumberSet>(~held);
  }
  return pos;
}

NumberSet heldIn(const Layout& layout, const Position& pos, int u) {
  NumberSet held = 0;
  for (int c : layout.units[at(u)].cells)
    held |= singleNumberSet(pos.values[at(c)]);
  return held;
}

// The empty corners of unit u that may take n.
Few placesFor(const Layout& layout, const Position& pos, int u, int n) {
  Few places;
  for (int c : layout.units[at(u)].cells) {
    if (hasNumber(pos.candidates[at(c)], n)) places.push(c);
  }
  return places;
}

// How many empty corners of unit u may take each number, and the last of them.
struct Places {
  std::array<int, kHighestNumber + 1> count{};
  std::array<int, kHighestNumber + 1> last{};
};

Places placesIn(const Layout& layout, const Position& pos, int u) {
  Places places;
  for (int c : layout.units[at(u)].cells) {
    for (NumberSet set = pos.candidates[at(c)]; set != 0; set &= static_cast<NumberSet>(set - 1)) {
      const int n = onlyNumberOf(set);
      ++places.count[at(n)];
      places.last[at(n)] = c;
    }
  }
  return places;
}

// A placement the candidates show: the cell, its number and how it was found.
struct Found {
  Technique technique = Technique::kLastCorner;
  int cell = 0;
  int number = 0;
  int unit = -1;  // the full hexagon of a corner placement
};

std::optional<Found> lastCorner(const Layout& layout, const Position& pos) {
  for (int u = 0; u < std::ssize(layout.units); ++u) {
    if (!layout.units[at(u)].full) continue;
    int empty = 0;
    int count = 0;
    for (int c : layout.units[at(u)].cells) {
      if (pos.isEmpty(c)) {
        empty = c;
        ++count;
      }
    }
    const NumberSet missing = kAllNumbers & static_cast<NumberSet>(~heldIn(layout, pos, u));
    if (count == 1 && countOf(missing) == 1) {
      return Found{Technique::kLastCorner, empty, onlyNumberOf(missing), u};
    }
  }
  return std::nullopt;
}

std::optional<Found> onlyNumber(const Layout& layout, const Position& pos) {
  for (int c = 1; c <= layout.cellCount; ++c) {
    if (pos.isEmpty(c) && countOf(pos.candidates[at(c)]) == 1)
      return Found{Technique::kOnlyNumber, c, onlyNumberOf(pos.candidates[at(c)]), -1};
  }
  return std::nullopt;
}

std::optional<Found> onlyCorner(const Layout& layout, const Position& pos) {
  for (int u = 0; u < std::ssize(layout.units); ++u) {
    if (!layout.units[at(u)].full) continue;
    const NumberSet held = heldIn(layout, pos, u);
    const Places places = placesIn(layout, pos, u);
    for (int n = 1; n <= kHighestNumber; ++n) {
      if (!hasNumber(held, n) && places.count[at(n)] == 1)
        return Found{Technique::kOnlyCorner, places.last[at(n)], n, u};
    }
  }
  return std::nullopt;
}

std::optional<Found> placement(const Layout& layout, const Position& pos) {
  if (auto found = lastCorner(layout, pos)) return found;
  if (auto found = onlyNumber(layout, pos)) return found;
  return onlyCorner(layout, pos);
}

// Numbers taken from cells, with what proves it.
struct Elimination {
  Technique technique = Technique::kSharedCorners;
  std::vector<int> units;  // the hexagons the reasoning reads
  std::vector<int> cells;  // the cells it rests on
  NumberSet numbers = 0;   // the numbers it sets aside
  std::vector<std::pair<int, NumberSet>> removals;
  // The numbers that had to be gone from cells for the reasoning to hold: an earlier
  // elimination that took one of them belongs to its proof.
  std::vector<std::pair<int, NumberSet>> premises;
  std::vector<ChainLink> chain;
};

Elimination eliminationOf(Technique technique, std::vector<int> units, std::vector<int> cells,
                          NumberSet numbers) {
  Elimination e;
  e.technique = technique;
  e.units = std::move(units);
  e.cells = std::move(cells);
  e.numbers = numbers;
  return e;
}

void apply(const Elimination& elimination, Position& pos) {
  for (const auto& [cell, numbers] : elimination.removals)
    pos.take(cell, numbers);
}

// Takes set from every empty cell of unit u outside keep that has some of it.
void removeFromUnit(const Layout& layout, const Position& pos, int u, NumberSet set,
                    const Few& keep, Elimination& elimination) {
  for (int c : layout.units[at(u)].cells) {
    if (keep.contains(c)) continue;
    const NumberSet taken = pos.candidates[at(c)] & set;
    if (taken != 0) elimination.removals.emplace_back(c, taken);
  }
}

bool seesAll(const Layout& layout, int x, const Few& cells) {
  return std::ranges::all_of(cells, [&](int c) { return layout.sees(c, x); });
}

// A pass inside a trial that applies at once every elimination it finds. It reads a
// hexagon again only when one of its cells changed since it last did: in the position the
// trial starts from no such elimination is left, and candidates only ever go, so a hexagon
// unchanged since has nothing new to rule out.
struct Sweep {
  Position& pos;
  std::vector<std::uint64_t>& unread;
  int last = -1;

  // The next unit in list order with a cell changed since the pass last read it, marked
  // read; -1 at the end. A unit that changes again during the pass is read again when the
  // pass reaches it, or in the next pass.
  int next() {
    for (std::size_t w = at(last + 1) / 64; w < unread.size(); ++w) {
      std::uint64_t bits = unread[w];
      if (w == at(last + 1) / 64) bits &= ~std::uint64_t{0} << ((last + 1) % 64);
      if (bits == 0) continue;
      last = static_cast<int>(w * 64) + std::countr_zero(bits);
      unread[w] &= ~(std::uint64_t{1} << (last % 64));
      pos.seeUnit(last);
      return last;
    }
    return -1;
  }
};

// That set is gone from every corner of unit u but places.
std::vector<std::pair<int, NumberSet>> premisesOfPlaces(const Layout& layout, int u,
                                                        const Few& places, NumberSet set) {
  std::vector<std::pair<int, NumberSet>> premises;
  for (int c : layout.units[at(u)].cells) {
    if (!places.contains(c)) premises.emplace_back(c, set);
  }
  return premises;
}

// A number of a full hexagon whose places all lie in another hexagon is that hexagon's
// number too: no other corner of it takes the number.
std::optional<Elimination> sharedCorners(const Layout& layout, const Position& pos) {
  for (int h = 0; h < std::ssize(layout.units); ++h) {
    if (!layout.units[at(h)].full) continue;
    const NumberSet held = heldIn(layout, pos, h);
    const Places counts = placesIn(layout, pos, h);
    for (int n = 1; n <= kHighestNumber; ++n) {
      if (hasNumber(held, n) || counts.count[at(n)] < 2) continue;
      const Few places = placesFor(layout, pos, h, n);
      const NumberSet set = singleNumberSet(n);
      const auto takes = [&](int c) {
        return !places.contains(c) && hasNumber(pos.candidates[at(c)], n);
      };
      for (int u : layout.unitsOf[at(places.front())]) {
        if (u == h || !std::ranges::all_of(places, [&](int c) { return layout.contains(u, c); }) ||
            !std::ranges::any_of(layout.units[at(u)].cells, takes)) {
          continue;
        }
        Elimination e = eliminationOf(Technique::kSharedCorners, {h, u}, places.list(), set);
        removeFromUnit(layout, pos, u, set, places, e);
        e.premises = premisesOfPlaces(layout, h, places, set);
        return e;
      }
      // Beyond one hexagon: a cell that is a peer of every place.
      std::optional<Elimination> e;
      for (int x : layout.peers[at(places.front())]) {
        if (!hasNumber(pos.candidates[at(x)], n) || layout.contains(h, x) ||
            !seesAll(layout, x, places)) {
          continue;
        }
        if (!e) e = eliminationOf(Technique::kSharedCorners, {h}, places.list(), set);
        e->removals.emplace_back(x, set);
        for (int c : places)
          addOnce(e->units, layout.sharedUnit(c, x));
      }
      if (e) {
        e->premises = premisesOfPlaces(layout, h, places, set);
        return e;
      }
    }
  }
  return std::nullopt;
}

// Inside a trial, every shared corner at once: the places of a number in a full hexagon
// rule it out of each cell outside the hexagon that is a peer of all of them (the cells of
// another hexagon holding them all are such cells). True when something went.
bool sweepSharedCorners(const Layout& layout, Sweep& sweep) {
  Position& pos = sweep.pos;
  bool any = false;
  for (int h = sweep.next(); h >= 0; h = sweep.next()) {
    if (!layout.units[at(h)].full) continue;
    const std::vector<int>& cells = layout.units[at(h)].cells;
    std::array<unsigned, kHighestNumber + 1> places{};  // per number, a bit per corner
    NumberSet held = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      held |= singleNumberSet(pos.values[at(cells[i])]);
      for (NumberSet set = pos.candidates[at(cells[i])]; set != 0;
           set &= static_cast<NumberSet>(set - 1)) {
        places[at(onlyNumberOf(set))] |= 1U << i;
      }
    }
    for (int n = 1; n <= kHighestNumber; ++n) {
      const unsigned corners = places[at(n)];
      if (hasNumber(held, n) || (corners & (corners - 1)) == 0) continue;  // fewer than two
      const Ring& ring = layout.rings[at(h)];
      for (std::uint64_t seeing = ring.seeing[corners]; seeing != 0; seeing &= seeing - 1)
        any = pos.take(ring.cells[at(std::countr_zero(seeing))], singleNumberSet(n)) || any;
    }
  }
  return any;
}

// Every way of choosing size items of items, in order.
template <typename Visit>
bool forEachCombination(const Few& items, int size, Visit visit) {
  Few chosen;
  auto walk = [&](auto& self, int from) -> bool {
    if (chosen.size == size) return visit(chosen);
    for (int i = from; i < items.size; ++i) {
      chosen.push(items[i]);
      if (self(self, i + 1)) return true;
      chosen.pop();
    }
    return false;
  };
  return walk(walk, 0);
}

// size empty cells of a hexagon that take size numbers between them: no other corner of
// any hexagon holding them all takes those numbers. Two cells on one edge are corners of
// two hexagons, and rule in both.
std::optional<Elimination> nakedSet(const Layout& layout, const Position& pos, int size) {
  const Technique technique = size == 2 ? Technique::kPair : Technique::kTriple;
  std::optional<Elimination> found;
  for (int u = 0; u < std::ssize(layout.units) && !found; ++u) {
    Few open;
    for (int c : layout.units[at(u)].cells) {
      const int count = countOf(pos.candidates[at(c)]);
      if (count >= 2 && count <= size) open.push(c);
    }
    if (open.size < size) continue;
    forEachCombination(open, size, [&](const Few& cells) {
      NumberSet numbers = 0;
      for (int c : cells)
        numbers |= pos.candidates[at(c)];
      if (countOf(numbers) != size) return false;
      Few holding;  // the hexagons holding every cell of the set
      for (int v : layout.unitsOf[at(cells.front())]) {
        if (std::ranges::all_of(cells, [&](int c) { return layout.contains(v, c); }))
          holding.push(v);
      }
      // A cell beyond those hexagons that is a peer of every cell of the set.
      const auto beyond = [&](int x) {
        return (pos.candidates[at(x)] & numbers) != 0 && !cells.contains(x) &&
               std::ranges::none_of(holding, [&](int v) { return layout.contains(v, x); }) &&
               seesAll(layout, x, cells);
      };
      Elimination e = eliminationOf(technique, {}, cells.list(), numbers);
      for (int v : holding) {
        const std::size_t before = e.removals.size();
        removeFromUnit(layout, pos, v, numbers, cells, e);
        // A hexagon the set rules nothing out in is shown only when it is the set's own.
        if (e.removals.size() > before || v == u) e.units.push_back(v);
      }
      for (int x : layout.peers[at(cells.front())]) {
        if (!beyond(x)) continue;
        e.removals.emplace_back(x, pos.candidates[at(x)] & numbers);
        for (int c : cells)
          addOnce(e.units, layout.sharedUnit(c, x));
      }
      if (e.removals.empty()) return false;
      for (int c : cells)
        e.premises.emplace_back(c, kAllNumbers & static_cast<NumberSet>(~numbers));
      found = std::move(e);
      return true;
    });
  }
  return found;
}

// Inside a trial, every pair at once: two cells of a unit left the same two numbers rule
// them out of every cell that is a peer of both (the other cells of the hexagons holding
// both are such cells). True when something went.
bool sweepPairs(const Layout& layout, Sweep& sweep) {
  Position& pos = sweep.pos;
  bool any = false;
  for (int u = sweep.next(); u >= 0; u = sweep.next()) {
    Few open;
    for (int c : layout.units[at(u)].cells) {
      if (countOf(pos.candidates[at(c)]) == 2) open.push(c);
    }
    for (int i = 0; i < open.size; ++i) {
      for (int j = i + 1; j < open.size; ++j) {
        const int a = open[i];
        const int b = open[j];
        const NumberSet numbers = pos.candidates[at(a)] | pos.candidates[at(b)];
        if (countOf(numbers) != 2) continue;
        for (int x : layout.peers[at(a)]) {
          if (x != b && layout.sees(b, x)) any = pos.take(x, numbers) || any;
        }
      }
    }
  }
  return any;
}

// size numbers of a full hexagon that fit only the same size corners: those corners take
// no other number.
std::optional<Elimination> hiddenSet(const Layout& layout, const Position& pos, int size) {
  const Technique technique = size == 2 ? Technique::kHiddenPair : Technique::kHiddenTriple;
  std::optional<Elimination> found;
  for (int u = 0; u < std::ssize(layout.units) && !found; ++u) {
    if (!layout.units[at(u)].full) continue;
    Few missing;
    const NumberSet held = heldIn(layout, pos, u);
    for (int n = 1; n <= kHighestNumber; ++n) {
      if (!hasNumber(held, n)) missing.push(n);
    }
    forEachCombination(missing, size, [&](const Few& numbers) {
      NumberSet set = 0;
      for (int n : numbers)
        set |= singleNumberSet(n);
      Few places;  // the corners that may take one of them, in cell order
      for (int c : layout.units[at(u)].cells) {
        if ((pos.candidates[at(c)] & set) != 0) places.push(c);
      }
      const NumberSet others = static_cast<NumberSet>(~set);
      if (places.size != size || std::ranges::none_of(places, [&](int c) {
            return (pos.candidates[at(c)] & others) != 0;
          })) {
        return false;
      }
      Elimination e = eliminationOf(technique, {u}, places.list(), set);
      for (int c : places) {
        const NumberSet taken = pos.candidates[at(c)] & others;
        if (taken != 0) e.removals.emplace_back(c, taken);
      }
      e.premises = premisesOfPlaces(layout, u, places, set);
      found = std::move(e);
      return true;
    });
  }
  return found;
}

// An assumption followed by the placements it forces, round by round: every cell left
// one number and every number of a full hexagon left one corner is placed at once. Each
// trial keeps its own copy of the position, made when it begins.
struct Trial {
  ChainLink start;
  Position pos;
  bool begun = false;
  int rounds = 0;  // the rounds followed
  bool broken = false;
  bool stopped = false;  // nothing more is forced (nor, in a deep trial, eliminated)
  std::vector<ChainLink> links;
  int brokenUnit = -1;  // the hexagon whose number has no corner left
};

// Places n in cell; false when that leaves a peer empty, recorded as the break.
bool placeInTrial(const Layout& layout, Trial& trial, int cell, int n) {
  Position& pos = trial.pos;
  pos.see(cell);
  if (!hasNumber(pos.candidates[at(cell)], n)) {
    trial.links.push_back({cell, 0});
    return false;
  }
  trial.links.push_back({cell, n});
  pos.place(cell, n);
  for (int p : layout.peers[at(cell)]) {
    if (!pos.isEmpty(p)) continue;
    pos.take(p, singleNumberSet(n));
    if (pos.candidates[at(p)] == 0) {
      trial.links.push_back({p, 0});
      return false;
    }
  }
  return true;
}

void begin(const Layout& layout, const Position& pos, Trial& trial) {
  trial.begun = true;
  trial.pos = pos;
  std::ranges::fill(trial.pos.changed, 0);
  std::ranges::fill(trial.pos.read, 0);
  std::ranges::fill(trial.pos.readUnits, 0);
  std::ranges::fill(trial.pos.unreadByShared, 0);
  std::ranges::fill(trial.pos.unreadByPairs, 0);
  trial.broken = !placeInTrial(layout, trial, trial.start.cell, trial.start.number);
}

// What a round gathers, kept from trial to trial so as not to allocate.
struct RoundScratch {
  std::vector<int> cells;
  std::vector<std::uint64_t> units;  // bit u % 64 of word u / 64
  std::vector<ChainLink> forced;
};

bool trialEliminations(const Layout& layout, Trial& trial);

// One more round of a trial. Only a cell that changed since the last round can have come
// down to one number, and only a hexagon holding one can have a number come down to one
// corner or none: the others were placed when they did (and the position the trial starts
// from has no placement left). With deep set, a trial that runs out of placements takes
// every shared corner and pair at once, as one more round; the links keep only the
// placements.
void advance(const Layout& layout, Trial& trial, bool deep, RoundScratch& scratch) {
  Position& pos = trial.pos;
  ++trial.rounds;
  scratch.cells.clear();
  scratch.units.assign(layout.units.size() / 64 + 1, 0);
  scratch.forced.clear();
  for (std::size_t w = 0; w < pos.changed.size(); ++w) {
    for (std::uint64_t bits = pos.changed[w]; bits != 0; bits &= bits - 1)
      scratch.cells.push_back(static_cast<int>(w * 64) + std::countr_zero(bits));
    pos.changed[w] = 0;
  }
  for (int c : scratch.cells) {
    if (pos.isEmpty(c) && countOf(pos.candidates[at(c)]) == 1)
      scratch.forced.push_back({c, onlyNumberOf(pos.candidates[at(c)])});
    for (int u : layout.unitsOf[at(c)]) {
      if (layout.units[at(u)].full) scratch.units[at(u / 64)] |= std::uint64_t{1} << (u % 64);
    }
  }
  for (std::size_t w = 0; w < scratch.units.size(); ++w) {
    for (std::uint64_t bits = scratch.units[w]; bits != 0; bits &= bits - 1) {
      const int u = static_cast<int>(w * 64) + std::countr_zero(bits);
      pos.seeUnit(u);
      // The numbers the hexagon lacks that have a place, and those with two or more.
      NumberSet held = 0;
      NumberSet once = 0;
      NumberSet twice = 0;
      for (int c : layout.units[at(u)].cells) {
        held |= singleNumberSet(pos.values[at(c)]);
        twice |= once & pos.candidates[at(c)];
        once |= pos.candidates[at(c)];
      }
      const NumberSet lacking = kAllNumbers & static_cast<NumberSet>(~held);
      if (const NumberSet none = lacking & static_cast<NumberSet>(~once); none != 0) {
        trial.broken = true;
        trial.brokenUnit = u;
        trial.links.push_back({0, onlyNumberOf(none)});
        return;
      }
      for (NumberSet one = lacking & static_cast<NumberSet>(~twice); one != 0;
           one &= static_cast<NumberSet>(one - 1)) {
        const int m = onlyNumberOf(one);
        scratch.forced.push_back({placesFor(layout, pos, u, m).front(), m});
      }
    }
  }
  if (scratch.forced.empty()) {
    if (!deep || !trialEliminations(layout, trial)) {
      --trial.rounds;  // a deeper search takes this round up again
      trial.stopped = true;
    }
    return;
  }
  for (const ChainLink& link : scratch.forced) {
    if (pos.values[at(link.cell)] == link.number) continue;  // found twice
    if (!placeInTrial(layout, trial, link.cell, link.number)) {
      trial.broken = true;
      return;
    }
  }
}

// Follows the trials round by round, all abreast, up to the first round at which some
// break: of those, the one with the fewest links (the first on a tie) is the shortest
// chain, and the longer trials never run to their end. A trial taken up from an earlier
// search waits for the others to catch up with it.
const Trial* shortest(const Layout& layout, const Position& pos, std::vector<Trial>& trials,
                      bool deep) {
  for (Trial& t : trials) {
    if (!t.begun) begin(layout, pos, t);
  }
  const auto brokenAt = [&](int round) {
    const Trial* best = nullptr;
    for (const Trial& t : trials) {
      if (t.broken && t.rounds == round &&
          (best == nullptr || t.links.size() < best->links.size())) {
        best = &t;
      }
    }
    return best;
  };
  if (const Trial* best = brokenAt(0)) return best;
  for (Trial& t : trials)
    t.stopped = t.broken;
  RoundScratch scratch;
  for (int round = 1;; ++round) {
    bool going = false;
    for (Trial& t : trials) {
      if (t.stopped || t.broken) continue;
      if (t.rounds < round) advance(layout, t, deep, scratch);
      going = going || (!t.stopped && !t.broken);
    }
    if (const Trial* best = brokenAt(round)) return best;
    if (!going) return nullptr;
  }
}

// What the chain searches of one hint keep from one to the next: every trial as far as it
// went, plain and deep. From one search to the next the position only loses candidates;
// a trial that never read a cell that lost some goes exactly as it went, so it is taken up
// where it was, with the cells it never read brought up to date.
struct ChainMemory {
  std::size_t upTo = 0;                  // the eliminations of the hint the trials have taken in
  std::unordered_map<int, Trial> plain;  // by cell * 8 + number
  std::unordered_map<int, Trial> deep;
};

int keyOf(ChainLink start) {
  return start.cell * 8 + start.number;
}

void catchUp(ChainMemory& memory, const std::vector<Elimination>& used) {
  const auto takeIn = [&](Position& pos) {
    for (std::size_t i = memory.upTo; i < used.size(); ++i) {
      for (const auto& [cell, numbers] : used[i].removals) {
        if (pos.saw(cell)) return false;
        pos.candidates[at(cell)] &= static_cast<NumberSet>(~numbers);
      }
    }
    return true;
  };
  for (std::unordered_map<int, Trial>* trials : {&memory.plain, &memory.deep}) {
    for (auto kept = trials->begin(); kept != trials->end();)
      kept = takeIn(kept->second.pos) ? std::next(kept) : trials->erase(kept);
  }
  memory.upTo = used.size();
}

// The trial of start from memory, or a new one.
Trial recall(std::unordered_map<int, Trial>& trials, ChainLink start) {
  auto kept = trials.extract(keyOf(start));
  if (kept.empty()) {
    Trial trial;
    trial.start = start;
    return trial;
  }
  return std::move(kept.mapped());
}

// A number whose assumption in a cell leads, through the placements it forces, to a cell
// with no number or a hexagon's number with no corner: the cell cannot take it. Cells with
// two numbers and numbers with two corners come first, as a person tries them; the
// shortest chain is kept.
std::optional<Elimination> chain(const Layout& layout, const Position& pos,
                                 const std::vector<Elimination>& used, ChainMemory& memory) {
  catchUp(memory, used);
  std::vector<Trial> first;
  std::vector<Trial> later;
  for (int c = 1; c <= layout.cellCount; ++c) {
    const NumberSet set = pos.candidates[at(c)];
    for (NumberSet rest = set; rest != 0; rest &= static_cast<NumberSet>(rest - 1)) {
      const int n = onlyNumberOf(rest);
      const bool twoCorners = std::ranges::any_of(layout.unitsOf[at(c)], [&](int u) {
        return layout.units[at(u)].full && placesFor(layout, pos, u, n).size == 2;
      });
      (countOf(set) == 2 || twoCorners ? first : later).push_back(recall(memory.plain, {c, n}));
    }
  }
  // A deep trial goes on from where its plain one stopped.
  const auto deepOf = [&](const std::vector<Trial>& plain) {
    std::vector<Trial> deep;
    deep.reserve(plain.size());
    for (const Trial& t : plain) {
      Trial kept = recall(memory.deep, t.start);
      if (kept.begun) {
        deep.push_back(std::move(kept));
      } else {
        deep.push_back(t);
      }
    }
    return deep;
  };
  // Plain placements first; then the assumption may also take the simpler eliminations.
  std::vector<Trial> firstDeep;
  std::vector<Trial> laterDeep;
  const Trial* best = shortest(layout, pos, first, false);
  if (best == nullptr) best = shortest(layout, pos, later, false);
  if (best == nullptr) {
    firstDeep = deepOf(first);
    best = shortest(layout, pos, firstDeep, true);
  }
  if (best == nullptr) {
    laterDeep = deepOf(later);
    best = shortest(layout, pos, laterDeep, true);
  }
  std::optional<Elimination> found;
  if (best != nullptr) {
    const NumberSet ruledOut = singleNumberSet(best->start.number);
    found = eliminationOf(Technique::kChain, {}, {best->start.cell}, ruledOut);
    found->removals.emplace_back(best->start.cell, ruledOut);
    if (best->brokenUnit >= 0) found->units.push_back(best->brokenUnit);
    found->chain = best->links;
    // The trial went by what it read, and by nothing else.
    for (int c = 1; c <= layout.cellCount; ++c) {
      if (best->pos.saw(c)) found->premises.emplace_back(c, kAllNumbers);
    }
  }
  for (auto [trials, kept] :
       {std::pair{&first, &memory.plain}, std::pair{&later, &memory.plain},
        std::pair{&firstDeep, &memory.deep}, std::pair{&laterDeep, &memory.deep}}) {
    for (Trial& t : *trials) {
      if (t.begun) kept->insert_or_assign(keyOf(t.start), std::move(t));
    }
  }
  return found;
}

std::optional<Elimination> simpleElimination(const Layout& layout, const Position& pos) {
  if (auto e = sharedCorners(layout, pos)) return e;
  if (auto e = nakedSet(layout, pos, 2)) return e;
  if (auto e = nakedSet(layout, pos, 3)) return e;
  if (auto e = hiddenSet(layout, pos, 2)) return e;
  return hiddenSet(layout, pos, 3);
}

// Inside a trial: the eliminations a person keeps in mind while following an assumption,
// all applied at once; false when there is none.
bool trialEliminations(const Layout& layout, Trial& trial) {
  Sweep shared{trial.pos, trial.pos.unreadByShared};
  Sweep pairs{trial.pos, trial.pos.unreadByPairs};
  const bool any = sweepSharedCorners(layout, shared);
  return sweepPairs(layout, pairs) || any;
}

std::optional<Elimination> elimination(const Layout& layout, const Position& pos,
                                       const std::vector<Elimination>& used, ChainMemory& memory) {
  if (auto e = simpleElimination(layout, pos)) return e;
  return chain(layout, pos, used, memory);
}

// The eliminations a placement needs: those that took a number it reads (the cell's other
// numbers, or the number from the hexagon's other corners), then in turn those that took
// what their own reasoning reads. The others found on the way are left out of the proof.
std::vector<Elimination> neededFor(const Layout& layout, const Found& found,
                                   std::vector<Elimination> used) {
  std::vector<NumberSet> wanted(at(layout.cellCount) + 1, 0);
  if (found.technique == Technique::kOnlyNumber) {
    wanted[at(found.cell)] = kAllNumbers;
  } else {
    for (int c : layout.units[at(found.unit)].cells) {
      if (c != found.cell) wanted[at(c)] |= singleNumberSet(found.number);
    }
  }
  std::vector<bool> needed(used.size(), false);
  for (std::size_t i = used.size(); i-- > 0;) {
    needed[i] = std::ranges::any_of(used[i].removals, [&](const auto& removal) {
      return (wanted[at(removal.first)] & removal.second) != 0;
    });
    if (!needed[i]) continue;
    for (const auto& [cell, numbers] : used[i].premises)
      wanted[at(cell)] |= numbers;
  }
  std::vector<Elimination> kept;
  for (std::size_t i = 0; i < used.size(); ++i) {
    if (needed[i]) kept.push_back(std::move(used[i]));
  }
  return kept;
}

// The step of a placement, with the proof of the placement itself, then of the
// eliminations that led to it.
Hint stepOf(const Layout& layout, const Position& pos, const Found& found,
            const std::vector<Elimination>& used) {
  Hint hint;
  hint.kind = HintKind::kStep;
  hint.cell = found.cell;
  hint.number = found.number;
  hint.technique = found.technique;
  if (found.technique == Technique::kOnlyNumber) {
    hint.placement = Placement::kCell;
    NumberSet held = 0;
    for (int p : layout.peers[at(found.cell)]) {
      if (pos.isEmpty(p)) continue;
      hint.ruling.push_back(p);
      held |= singleNumberSet(pos.values[at(p)]);
      addSharedUnit(hint.hexagons, layout, found.cell, p);
    }
    hint.numbers = numbersIn(held);
  } else {
    hint.placement = Placement::kCorner;
    const Unit& unit = layout.units[at(found.unit)];
    hint.hexagons.push_back(unit.entry);
    NumberSet held = 0;
    for (int c : unit.cells) {
      if (c == found.cell) continue;
      if (!pos.isEmpty(c)) {
        // The corners that hold the other numbers; for the last corner, all five.
        if (found.technique == Technique::kLastCorner) hint.ruling.push_back(c);
        held |= singleNumberSet(pos.values[at(c)]);
        continue;
      }
      // An empty corner ruled out by a peer holding the number.
      for (int p : layout.peers[at(c)]) {
        if (pos.values[at(p)] != found.number) continue;
        addOnce(hint.ruling, p);
        addSharedUnit(hint.hexagons, layout, c, p);
        break;
      }
    }
    hint.numbers = found.technique == Technique::kLastCorner ? numbersIn(held)
                                                             : std::vector<int>{found.number};
  }
  NumberSet setAside = 0;
  for (const Elimination& e : used)
    hint.technique = std::max(hint.technique, e.technique);
  for (const Elimination& e : used) {
    for (int u : e.units)
      addOnce(hint.hexagons, layout.units[at(u)].entry);
    for (int c : e.cells)
      addOnce(hint.ruling, c);
    // The sentence names one elimination's numbers: the last of the hardest technique.
    if (e.technique == hint.technique) setAside = e.numbers;
    if (!e.chain.empty()) hint.chain = e.chain;
  }
  if (!used.empty() && hint.technique != found.technique) hint.numbers = numbersIn(setAside);
  return hint;
}

Hint revealOf(const Layout& layout, const Position& pos) {
  Hint hint;
  // The empty cell with the fewest numbers left: revealing it tells the most.
  int fewest = kHighestNumber + 1;
  for (int c = 1; c <= layout.cellCount; ++c) {
    const int count = countOf(pos.candidates[at(c)]);
    if (pos.isEmpty(c) && count < fewest) {
      fewest = count;
      hint.cell = c;
    }
  }
  if (hint.cell != 0) {
    hint.kind = HintKind::kReveal;
    hint.number = layout.solution[at(hint.cell)];
  }
  return hint;
}

}  // namespace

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
  if (grid.allFilled()) return hint;
  const Layout layout = layoutOf(grid);
  Position pos = positionOf(grid, layout);
  std::vector<Elimination> used;
  ChainMemory memory;
  while (true) {
    if (const std::optional<Found> found = placement(layout, pos)) {
      // Sound reasoning on a grid of one solution never strays from it; a grid of more
      // than one could, and the player is then shown the solution's number instead.
      if (found->number != layout.solution[at(found->cell)]) break;
      return stepOf(layout, pos, *found, neededFor(layout, *found, std::move(used)));
    }
    std::optional<Elimination> e = elimination(layout, pos, used, memory);
    if (!e) break;
    apply(*e, pos);
    used.push_back(std::move(*e));
  }
  return revealOf(layout, pos);
}

Technique HintRun::hardest() const {
  Technique hardest = Technique::kLastCorner;
  for (int t = 0; t < kTechniqueCount; ++t) {
    if (uses[at(t)] > 0) hardest = static_cast<Technique>(t);
  }
  return hardest;
}

HintRun followHints(Grid& grid) {
  HintRun run;
  while (true) {
    const Hint hint = nextHint(grid);
    if (hint.kind == HintKind::kSolved) {
      run.solved = true;
      return run;
    }
    if (hint.kind == HintKind::kWrong || hint.number == 0) return run;
    if (hint.kind == HintKind::kStep) {
      ++run.steps;
      ++run.uses[at(static_cast<int>(hint.technique))];
    } else {
      ++run.reveals;
    }
    grid.setCellValue(hint.cell, hint.number);
  }
}

}  // namespace qiro
