// The hint engine: the candidates the peers leave, placements looked for simplest first,
// and, when none is in sight, the simplest elimination that changes something, then the
// placements again.
#include "game/hints.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <utility>

#include "hexagon/neighbourhood.h"

namespace qiro {

namespace {

std::size_t at(int i) {
  return static_cast<std::size_t>(i);
}

int onlyNumberOf(NumberSet set) {
  return std::countr_zero(set) + 1;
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

// A hexagon of the touching list with the cells among its corners; a full one holds 1 to 6
// once each, a partial one only never repeats.
struct Unit {
  int entry = 0;
  bool full = false;
  std::vector<int> cells;
};

// The board as the engine reads it.
struct Layout {
  int cellCount = 0;
  std::vector<std::vector<int>> peers;
  std::vector<Unit> units;                // in touching-list order, those with two cells or more
  std::vector<std::vector<int>> unitsOf;  // per cell, indices into units
  std::vector<int> solution;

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
  return layout;
}

// The numbers in the cells and what each empty cell may still take; a filled cell takes
// nothing more.
struct Position {
  std::vector<int> values;
  std::vector<NumberSet> candidates;

  bool isEmpty(int c) const { return values[at(c)] == 0; }
};

Position positionOf(const Grid& grid, const Layout& layout) {
  Position pos;
  pos.values.assign(at(layout.cellCount) + 1, 0);
  pos.candidates.assign(at(layout.cellCount) + 1, 0);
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
std::vector<int> placesFor(const Layout& layout, const Position& pos, int u, int n) {
  std::vector<int> places;
  for (int c : layout.units[at(u)].cells) {
    if (hasNumber(pos.candidates[at(c)], n)) places.push_back(c);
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
    if (count == 1 && bitCount(missing) == 1) {
      return Found{Technique::kLastCorner, empty, onlyNumberOf(missing), u};
    }
  }
  return std::nullopt;
}

std::optional<Found> onlyNumber(const Layout& layout, const Position& pos) {
  for (int c = 1; c <= layout.cellCount; ++c) {
    if (pos.isEmpty(c) && bitCount(pos.candidates[at(c)]) == 1)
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
    pos.candidates[at(cell)] &= static_cast<NumberSet>(~numbers);
}

// Takes set from every empty cell of unit u outside keep that has some of it.
void removeFromUnit(const Layout& layout, const Position& pos, int u, NumberSet set,
                    const std::vector<int>& keep, Elimination& elimination) {
  for (int c : layout.units[at(u)].cells) {
    if (std::ranges::find(keep, c) != keep.end()) continue;
    const NumberSet taken = pos.candidates[at(c)] & set;
    if (taken != 0) elimination.removals.emplace_back(c, taken);
  }
}

// A number of a full hexagon whose places all lie in another hexagon is that hexagon's
// number too: no other corner of it takes the number.
// With sweep set (the position itself, inside a trial), every elimination found is applied at
// once and the scan goes on; the answer then only tells whether there was one.
std::optional<Elimination> sweepResult(bool any, Technique technique) {
  if (!any) return std::nullopt;
  Elimination e;
  e.technique = technique;
  return e;
}

std::optional<Elimination> sharedCorners(const Layout& layout, const Position& pos,
                                         Position* sweep = nullptr) {
  bool any = false;
  for (int h = 0; h < std::ssize(layout.units); ++h) {
    if (!layout.units[at(h)].full) continue;
    const NumberSet held = heldIn(layout, pos, h);
    const Places counts = placesIn(layout, pos, h);
    for (int n = 1; n <= kHighestNumber; ++n) {
      if (hasNumber(held, n) || counts.count[at(n)] < 2) continue;
      const std::vector<int> places = placesFor(layout, pos, h, n);
      for (int u : layout.unitsOf[at(places.front())]) {
        if (u == h || !std::ranges::all_of(places, [&](int c) { return layout.contains(u, c); })) {
          continue;
        }
        Elimination e =
            eliminationOf(Technique::kSharedCorners, {h, u}, places, singleNumberSet(n));
        removeFromUnit(layout, pos, u, singleNumberSet(n), places, e);
        if (e.removals.empty()) continue;
        if (sweep == nullptr) return e;
        apply(e, *sweep);
        any = true;
      }
      // Beyond one hexagon: a cell that is a peer of every place.
      Elimination e = eliminationOf(Technique::kSharedCorners, {h}, places, singleNumberSet(n));
      for (int x : layout.peers[at(places.front())]) {
        if (!hasNumber(pos.candidates[at(x)], n) || layout.contains(h, x)) continue;
        const auto sees = [&](int c) {
          return std::ranges::find(layout.peers[at(c)], x) != layout.peers[at(c)].end();
        };
        if (!std::ranges::all_of(places, sees)) continue;
        e.removals.emplace_back(x, singleNumberSet(n));
        for (int c : places)
          addOnce(e.units, layout.sharedUnit(c, x));
      }
      if (e.removals.empty()) continue;
      if (sweep == nullptr) return e;
      apply(e, *sweep);
      any = true;
    }
  }
  return sweepResult(any, Technique::kSharedCorners);
}

bool seesAll(const Layout& layout, int x, const std::vector<int>& cells) {
  return std::ranges::all_of(cells, [&](int c) {
    return std::ranges::find(layout.peers[at(c)], x) != layout.peers[at(c)].end();
  });
}

// Every way of choosing size items of items, in order.
template <typename Visit>
bool forEachCombination(const std::vector<int>& items, int size, Visit visit) {
  std::vector<int> chosen;
  auto walk = [&](auto& self, std::size_t from) -> bool {
    if (std::ssize(chosen) == size) return visit(chosen);
    for (std::size_t i = from; i < items.size(); ++i) {
      chosen.push_back(items[i]);
      if (self(self, i + 1)) return true;
      chosen.pop_back();
    }
    return false;
  };
  return walk(walk, 0);
}

// size empty cells of a hexagon that take size numbers between them: no other corner of
// any hexagon holding them all takes those numbers. Two cells on one edge are corners of
// two hexagons, and rule in both.
std::optional<Elimination> nakedSet(const Layout& layout, const Position& pos, int size,
                                    Position* sweep = nullptr) {
  const Technique technique = size == 2 ? Technique::kPair : Technique::kTriple;
  std::optional<Elimination> found;
  bool any = false;
  for (int u = 0; u < std::ssize(layout.units) && !found; ++u) {
    int openCount = 0;
    for (int c : layout.units[at(u)].cells) {
      const int count = bitCount(pos.candidates[at(c)]);
      openCount += count >= 2 && count <= size ? 1 : 0;
    }
    if (openCount < size) continue;
    std::vector<int> open;
    for (int c : layout.units[at(u)].cells) {
      const int count = bitCount(pos.candidates[at(c)]);
      if (count >= 2 && count <= size) open.push_back(c);
    }
    forEachCombination(open, size, [&](const std::vector<int>& cells) {
      NumberSet numbers = 0;
      for (int c : cells)
        numbers |= pos.candidates[at(c)];
      if (bitCount(numbers) != size) return false;
      Elimination e = eliminationOf(technique, {}, cells, numbers);
      for (int v : layout.unitsOf[at(cells.front())]) {
        if (!std::ranges::all_of(cells, [&](int c) { return layout.contains(v, c); })) continue;
        const std::size_t before = e.removals.size();
        removeFromUnit(layout, pos, v, numbers, cells, e);
        // A hexagon the set rules nothing out in is shown only when it is the set's own.
        if (e.removals.size() > before || v == u) e.units.push_back(v);
      }
      // A cell beyond those hexagons that is a peer of every cell of the set.
      for (int x : layout.peers[at(cells.front())]) {
        const NumberSet taken = pos.candidates[at(x)] & numbers;
        if (taken == 0 || std::ranges::any_of(e.removals, [x](auto& r) { return r.first == x; }) ||
            std::ranges::find(cells, x) != cells.end() || !seesAll(layout, x, cells)) {
          continue;
        }
        e.removals.emplace_back(x, taken);
        for (int c : cells)
          addOnce(e.units, layout.sharedUnit(c, x));
      }
      if (e.removals.empty()) return false;
      if (sweep != nullptr) {
        apply(e, *sweep);
        any = true;
        return false;
      }
      found = std::move(e);
      return true;
    });
  }
  return sweep != nullptr ? sweepResult(any, technique) : found;
}

// size numbers of a full hexagon that fit only the same size corners: those corners take
// no other number.
std::optional<Elimination> hiddenSet(const Layout& layout, const Position& pos, int size) {
  const Technique technique = size == 2 ? Technique::kHiddenPair : Technique::kHiddenTriple;
  std::optional<Elimination> found;
  for (int u = 0; u < std::ssize(layout.units) && !found; ++u) {
    if (!layout.units[at(u)].full) continue;
    std::vector<int> missing;
    const NumberSet held = heldIn(layout, pos, u);
    for (int n = 1; n <= kHighestNumber; ++n) {
      if (!hasNumber(held, n)) missing.push_back(n);
    }
    forEachCombination(missing, size, [&](const std::vector<int>& numbers) {
      NumberSet set = 0;
      std::vector<int> places;
      for (int n : numbers) {
        set |= singleNumberSet(n);
        for (int c : placesFor(layout, pos, u, n))
          addOnce(places, c);
      }
      if (std::ssize(places) != size) return false;
      Elimination e = eliminationOf(technique, {u}, places, set);
      std::ranges::sort(e.cells);
      for (int c : e.cells) {
        const NumberSet taken = pos.candidates[at(c)] & static_cast<NumberSet>(~set);
        if (taken != 0) e.removals.emplace_back(c, taken);
      }
      if (e.removals.empty()) return false;
      found = std::move(e);
      return true;
    });
  }
  return found;
}

// An assumption followed by the placements it forces, round by round: every cell left
// one number and every number of a full hexagon left one corner is placed at once.
struct Trial {
  bool broken = false;
  int rounds = 0;
  std::vector<ChainLink> links;
  int brokenUnit = -1;  // the hexagon whose number has no corner left
};

// Places n in cell; false when that leaves a peer empty, recorded as the break.
bool placeInTrial(const Layout& layout, Position& pos, int cell, int n, Trial& trial) {
  if (!hasNumber(pos.candidates[at(cell)], n)) {
    trial.links.push_back({cell, 0});
    return false;
  }
  trial.links.push_back({cell, n});
  pos.values[at(cell)] = n;
  pos.candidates[at(cell)] = 0;
  for (int p : layout.peers[at(cell)]) {
    if (!pos.isEmpty(p)) continue;
    pos.candidates[at(p)] &= allButNumberSet(n);
    if (pos.candidates[at(p)] == 0) {
      trial.links.push_back({p, 0});
      return false;
    }
  }
  return true;
}

bool trialEliminations(const Layout& layout, Position& pos);

// With deep set, a trial that runs out of placements takes every shared corner and pair
// at once, as one more round; the links keep only the placements.
Trial follow(const Layout& layout, Position pos, int cell, int n, int maxRounds, bool deep) {
  Trial trial;
  if (!placeInTrial(layout, pos, cell, n, trial)) {
    trial.broken = true;
    return trial;
  }
  for (trial.rounds = 1; trial.rounds <= maxRounds; ++trial.rounds) {
    std::vector<ChainLink> forced;
    for (int c = 1; c <= layout.cellCount; ++c) {
      if (pos.isEmpty(c) && bitCount(pos.candidates[at(c)]) == 1)
        forced.push_back({c, onlyNumberOf(pos.candidates[at(c)])});
    }
    for (int u = 0; u < std::ssize(layout.units); ++u) {
      if (!layout.units[at(u)].full) continue;
      const NumberSet held = heldIn(layout, pos, u);
      const Places places = placesIn(layout, pos, u);
      for (int m = 1; m <= kHighestNumber; ++m) {
        if (hasNumber(held, m)) continue;
        if (places.count[at(m)] == 0) {
          trial.broken = true;
          trial.brokenUnit = u;
          trial.links.push_back({0, m});
          return trial;
        }
        if (places.count[at(m)] == 1) forced.push_back({places.last[at(m)], m});
      }
    }
    if (forced.empty()) {
      if (!deep || !trialEliminations(layout, pos)) return trial;
      continue;
    }
    for (const ChainLink& link : forced) {
      if (pos.values[at(link.cell)] == link.number) continue;  // found twice
      if (!placeInTrial(layout, pos, link.cell, link.number, trial)) {
        trial.broken = true;
        return trial;
      }
    }
  }
  return trial;
}

// A number whose assumption in a cell leads, through the placements it forces, to a cell
// with no number or a hexagon's number with no corner: the cell cannot take it. Cells with
// two numbers and numbers with two corners come first, as a person tries them; the
// shortest chain is kept.
std::optional<Elimination> chain(const Layout& layout, const Position& pos) {
  std::vector<ChainLink> first;
  std::vector<ChainLink> later;
  for (int c = 1; c <= layout.cellCount; ++c) {
    const NumberSet set = pos.candidates[at(c)];
    for (int n : numbersIn(set)) {
      bool twoCorners = false;
      for (int u : layout.unitsOf[at(c)]) {
        twoCorners =
            twoCorners || (layout.units[at(u)].full && placesFor(layout, pos, u, n).size() == 2);
      }
      (bitCount(set) == 2 || twoCorners ? first : later).push_back({c, n});
    }
  }
  // Plain placements first; then the assumption may also take the simpler eliminations.
  for (const auto& [tries, deep] : {std::pair{&first, false}, std::pair{&later, false},
                                    std::pair{&first, true}, std::pair{&later, true}}) {
    std::optional<Trial> best;
    ChainLink bestTry;
    for (const ChainLink& t : *tries) {
      Trial trial = follow(layout, pos, t.cell, t.number, best ? best->rounds : 1000, deep);
      if (!trial.broken) continue;
      if (!best || trial.rounds < best->rounds ||
          (trial.rounds == best->rounds && trial.links.size() < best->links.size())) {
        best = std::move(trial);
        bestTry = t;
      }
    }
    if (!best) continue;
    Elimination e =
        eliminationOf(Technique::kChain, {}, {bestTry.cell}, singleNumberSet(bestTry.number));
    e.removals.emplace_back(bestTry.cell, singleNumberSet(bestTry.number));
    if (best->brokenUnit >= 0) e.units.push_back(best->brokenUnit);
    e.chain = std::move(best->links);
    return e;
  }
  return std::nullopt;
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
bool trialEliminations(const Layout& layout, Position& pos) {
  const bool shared = sharedCorners(layout, pos, &pos).has_value();
  return nakedSet(layout, pos, 2, &pos).has_value() || shared;
}

std::optional<Elimination> elimination(const Layout& layout, const Position& pos) {
  if (auto e = simpleElimination(layout, pos)) return e;
  return chain(layout, pos);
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
      addOnce(hint.hexagons, layout.units[at(layout.sharedUnit(found.cell, p))].entry);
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
        addOnce(hint.hexagons, layout.units[at(layout.sharedUnit(c, p))].entry);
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
    if (e.technique == hint.technique) setAside |= e.numbers;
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
    const int count = bitCount(pos.candidates[at(c)]);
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
  while (true) {
    if (const std::optional<Found> found = placement(layout, pos)) {
      // Sound reasoning on a grid of one solution never strays from it; a grid of more
      // than one could, and the player is then shown the solution's number instead.
      if (found->number != layout.solution[at(found->cell)]) break;
      return stepOf(layout, pos, *found, used);
    }
    std::optional<Elimination> e = elimination(layout, pos);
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
