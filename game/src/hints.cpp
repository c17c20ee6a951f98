// The hint engine: the candidates the peers leave, then the strategies tried simplest
// first. A placement is the step; an elimination is applied and the table tried again.
#include "game/hints.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <numeric>
#include <optional>
#include <utility>

#include "game/hint_engine.h"
#include "game/levels.h"
#include "game/moves.h"
#include "text/expects.h"

namespace qiro {

namespace hint_engine {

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

bool contains(std::span<const int> cells, int cell) {
  return std::ranges::binary_search(cells, cell);
}

std::vector<Ring> ringsOf(const Topology& topology) {
  std::vector<Ring> rings(at(topology.unitCount()) + 1);
  for (int u : topology.fullUnits()) {
    const std::span<const int> cells = topology.cellsOf(u);
    std::vector<std::pair<int, unsigned>> seen;  // a cell outside, the corners it sees
    for (std::size_t i = 0; i < cells.size(); ++i) {
      for (int x : topology.peers(cells[i])) {
        if (contains(cells, x)) continue;
        auto known = std::ranges::find(seen, x, &std::pair<int, unsigned>::first);
        if (known == seen.end()) known = seen.insert(seen.end(), {x, 0U});
        known->second |= 1U << i;
      }
    }
    Ring& ring = rings[at(u)];
    for (const auto& [x, corners] : seen) {
      if (std::popcount(corners) < 2) continue;
      for (unsigned set = corners; set != 0; set = (set - 1) & corners)  // its subsets
        ring.seeing[set] |= std::uint64_t{1} << ring.cells.size();
      ring.cells.push_back(x);
    }
  }
  return rings;
}

NumberSet heldIn(const Topology& topology, const Position& pos, int u) {
  NumberSet held = 0;
  for (int c : topology.cellsOf(u))
    held |= singleNumberSet(pos.values[at(c)]);
  return held;
}

// The empty corners of unit u that may take n.
Few placesFor(const Topology& topology, const Position& pos, int u, int n) {
  Few places;
  for (int c : topology.cellsOf(u)) {
    if (hasNumber(pos.candidatesOf(c), n)) places.push(c);
  }
  return places;
}

// How many empty corners of unit u may take each number, and the last of them.
struct Places {
  std::array<int, kHighestNumber + 1> count{};
  std::array<int, kHighestNumber + 1> last{};
};

Places placesIn(const Topology& topology, const Position& pos, int u) {
  Places places;
  for (int c : topology.cellsOf(u)) {
    for (NumberSet set = pos.candidatesOf(c); set != 0; set &= static_cast<NumberSet>(set - 1)) {
      const int n = onlyNumberOf(set);
      ++places.count[at(n)];
      places.last[at(n)] = c;
    }
  }
  return places;
}

Deduction placementOf(Technique technique, int cell, int number, int unit) {
  Deduction d;
  d.technique = technique;
  d.cell = cell;
  d.number = number;
  d.unit = unit;
  return d;
}

Deduction eliminationOf(Technique technique, std::vector<int> units, std::vector<int> cells,
                        NumberSet numbers) {
  Deduction e;
  e.technique = technique;
  e.units = std::move(units);
  e.cells = std::move(cells);
  e.numbers = numbers;
  return e;
}

// Takes set from every empty cell of unit u outside keep that has some of it.
void removeFromUnit(const Topology& topology, const Position& pos, int u, NumberSet set,
                    const Few& keep, Deduction& elimination) {
  for (int c : topology.cellsOf(u)) {
    if (keep.contains(c)) continue;
    const NumberSet taken = pos.candidatesOf(c) & set;
    if (taken != 0) elimination.removals.push_back({c, taken});
  }
}

bool seesAll(const Topology& topology, int x, const Few& cells) {
  return std::ranges::all_of(cells, [&](int c) { return topology.arePeers(c, x); });
}

// --- The finders, in the order of the table. ---

std::optional<Deduction> lastCorner(Search& search, Pass* /*pass*/) {
  const Topology& topology = search.topology();
  const Position& pos = search.pos;
  for (int u : topology.fullUnits()) {
    int empty = 0;
    int count = 0;
    for (int c : topology.cellsOf(u)) {
      if (pos.isEmpty(c)) {
        empty = c;
        ++count;
      }
    }
    const NumberSet missing = kAllNumbers & static_cast<NumberSet>(~heldIn(topology, pos, u));
    if (count == 1 && countOf(missing) == 1)
      return placementOf(Technique::kLastCorner, empty, onlyNumberOf(missing), u);
  }
  return std::nullopt;
}

std::optional<Deduction> onlyNumber(Search& search, Pass* /*pass*/) {
  const Position& pos = search.pos;
  for (int c = 1; c <= search.topology().cellCount(); ++c) {
    if (pos.isEmpty(c) && countOf(pos.candidatesOf(c)) == 1)
      return placementOf(Technique::kOnlyNumber, c, onlyNumberOf(pos.candidatesOf(c)), 0);
  }
  return std::nullopt;
}

std::optional<Deduction> onlyCorner(Search& search, Pass* /*pass*/) {
  const Topology& topology = search.topology();
  const Position& pos = search.pos;
  for (int u : topology.fullUnits()) {
    const NumberSet held = heldIn(topology, pos, u);
    const Places places = placesIn(topology, pos, u);
    for (int n = 1; n <= kHighestNumber; ++n) {
      if (!hasNumber(held, n) && places.count[at(n)] == 1)
        return placementOf(Technique::kOnlyCorner, places.last[at(n)], n, u);
    }
  }
  return std::nullopt;
}

// A number of a full hexagon whose places all lie in another hexagon is that hexagon's
// number too: no other corner of it takes the number. Beyond one hexagon, no cell that is
// a peer of every place takes it either. Inside a trial every such number goes at once
// from every cell that sees all its places (the ring of the hexagon holds them).
std::optional<Deduction> sharedCorners(Search& search, Pass* pass) {
  const Topology& topology = search.topology();
  Position& pos = pass != nullptr ? pass->pos : search.pos;
  const auto nextUnit = [&](int u) {
    if (pass != nullptr) return pass->next();
    const std::span<const int> full = topology.fullUnits();
    const auto after = std::ranges::upper_bound(full, u);
    return after == full.end() ? 0 : *after;
  };
  for (int h = nextUnit(0); h != 0; h = nextUnit(h)) {
    if (!topology.isFull(h)) continue;
    const std::span<const int> cells = topology.cellsOf(h);
    std::array<unsigned, kHighestNumber + 1> corners{};  // per number, a bit per corner
    NumberSet held = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      held |= singleNumberSet(pos.values[at(cells[i])]);
      for (NumberSet set = pos.candidatesOf(cells[i]); set != 0;
           set &= static_cast<NumberSet>(set - 1)) {
        corners[at(onlyNumberOf(set))] |= 1U << i;
      }
    }
    const Ring& ring = search.board->rings[at(h)];
    for (int n = 1; n <= kHighestNumber; ++n) {
      const unsigned mine = corners[at(n)];
      if (hasNumber(held, n) || (mine & (mine - 1)) == 0) continue;  // fewer than two
      const NumberSet set = singleNumberSet(n);
      if (pass != nullptr) {
        for (std::uint64_t seeing = ring.seeing[mine]; seeing != 0; seeing &= seeing - 1)
          pass->any = pos.take(ring.cells[at(std::countr_zero(seeing))], set) || pass->any;
        continue;
      }
      const Few places = placesFor(topology, pos, h, n);
      const auto takes = [&](int c) {
        return !places.contains(c) && hasNumber(pos.candidatesOf(c), n);
      };
      for (int u : topology.unitsOf(places.front())) {
        if (u == h ||
            !std::ranges::all_of(places, [&](int c) { return contains(topology.cellsOf(u), c); }) ||
            !std::ranges::any_of(topology.cellsOf(u), takes)) {
          continue;
        }
        Deduction e = eliminationOf(Technique::kSharedCorners, {h, u}, places.list(), set);
        removeFromUnit(topology, pos, u, set, places, e);
        return e;
      }
      std::optional<Deduction> e;
      for (int x : topology.peers(places.front())) {
        if (!hasNumber(pos.candidatesOf(x), n) || contains(cells, x) ||
            !seesAll(topology, x, places)) {
          continue;
        }
        if (!e) e = eliminationOf(Technique::kSharedCorners, {h}, places.list(), set);
        e->removals.push_back({x, set});
        for (int c : places)
          addOnce(e->units, topology.sharedUnit(c, x));
      }
      if (e) return e;
    }
  }
  return std::nullopt;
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
// any hexagon holding them all takes those numbers, nor any cell that is a peer of them
// all. Inside a trial (pairs only) every such set goes at once.
std::optional<Deduction> nakedSet(Search& search, Pass* pass, int size) {
  const Topology& topology = search.topology();
  Position& pos = pass != nullptr ? pass->pos : search.pos;
  const Technique technique = size == 2 ? Technique::kPair : Technique::kTriple;
  std::optional<Deduction> found;
  const auto nextUnit = [&](int u) {
    if (pass != nullptr) return pass->next();
    return u < topology.unitCount() ? u + 1 : 0;
  };
  for (int u = nextUnit(0); u != 0 && !found; u = nextUnit(u)) {
    Few open;
    for (int c : topology.cellsOf(u)) {
      const int count = countOf(pos.candidatesOf(c));
      if (count >= 2 && count <= size) open.push(c);
    }
    if (open.size < size) continue;
    forEachCombination(open, size, [&](const Few& cells) {
      NumberSet numbers = 0;
      for (int c : cells)
        numbers |= pos.candidatesOf(c);
      if (countOf(numbers) != size) return false;
      if (pass != nullptr) {
        // Every cell that is a peer of them all: the other cells of the hexagons that hold
        // them are such cells.
        for (int x : topology.peers(cells.front())) {
          if (!cells.contains(x) && seesAll(topology, x, cells))
            pass->any = pos.take(x, numbers) || pass->any;
        }
        return false;
      }
      Few holding;  // the hexagons holding every cell of the set
      for (int v : topology.unitsOf(cells.front())) {
        if (std::ranges::all_of(cells, [&](int c) { return contains(topology.cellsOf(v), c); }))
          holding.push(v);
      }
      // A cell beyond those hexagons that is a peer of every cell of the set.
      const auto beyond = [&](int x) {
        return (pos.candidatesOf(x) & numbers) != 0 && !cells.contains(x) &&
               std::ranges::none_of(holding,
                                    [&](int v) { return contains(topology.cellsOf(v), x); }) &&
               seesAll(topology, x, cells);
      };
      Deduction e = eliminationOf(technique, {}, cells.list(), numbers);
      for (int v : holding) {
        const std::size_t before = e.removals.size();
        removeFromUnit(topology, pos, v, numbers, cells, e);
        // A hexagon the set rules nothing out in is shown only when it is the set's own.
        if (e.removals.size() > before || v == u) e.units.push_back(v);
      }
      for (int x : topology.peers(cells.front())) {
        if (!beyond(x)) continue;
        e.removals.push_back({x, static_cast<NumberSet>(pos.candidatesOf(x) & numbers)});
        for (int c : cells)
          addOnce(e.units, topology.sharedUnit(c, x));
      }
      if (e.removals.empty()) return false;
      found = std::move(e);
      return true;
    });
  }
  return found;
}

std::optional<Deduction> pair(Search& search, Pass* pass) {
  return nakedSet(search, pass, 2);
}

std::optional<Deduction> triple(Search& search, Pass* pass) {
  return nakedSet(search, pass, 3);
}

// Two numbers of a full hexagon that fit only the same two corners: those corners take no
// other number. Only with six empty corners can it find anything the naked sets have not:
// with k empty corners, the other k - 2 corners take the other k - 2 numbers between them,
// a pair or a triple when k is 4 or 5. The same reasoning leaves a hidden triple nothing.
std::optional<Deduction> hiddenPair(Search& search, Pass* /*pass*/) {
  constexpr int kSize = 2;
  const Topology& topology = search.topology();
  const Position& pos = search.pos;
  std::optional<Deduction> found;
  for (int u : topology.fullUnits()) {
    Few missing;
    const NumberSet held = heldIn(topology, pos, u);
    for (int n = 1; n <= kHighestNumber; ++n) {
      if (!hasNumber(held, n)) missing.push(n);
    }
    forEachCombination(missing, kSize, [&](const Few& numbers) {
      NumberSet set = 0;
      for (int n : numbers)
        set |= singleNumberSet(n);
      Few places;  // the corners that may take one of them, in cell order
      for (int c : topology.cellsOf(u)) {
        if ((pos.candidatesOf(c) & set) != 0) places.push(c);
      }
      const NumberSet others = static_cast<NumberSet>(~set);
      if (places.size != kSize || std::ranges::none_of(places, [&](int c) {
            return (pos.candidatesOf(c) & others) != 0;
          })) {
        return false;
      }
      Deduction e = eliminationOf(Technique::kHiddenPair, {u}, places.list(), set);
      for (int c : places) {
        const NumberSet taken = pos.candidatesOf(c) & others;
        if (taken != 0) e.removals.push_back({c, taken});
      }
      found = std::move(e);
      return true;
    });
    if (found) break;
  }
  return found;
}

std::optional<Deduction> chain(Search& search, Pass* pass);

// The table. The weights grade a grid by the steps it needs: a placement read off one
// hexagon or one cell costs little, each elimination kept in mind costs more, and a chain,
// followed step by step under an assumption, costs most.
constexpr std::array kStrategies = {
    Strategy{Technique::kLastCorner, "last-corner", 1, lastCorner, true, false},
    Strategy{Technique::kOnlyNumber, "only-number", 2, onlyNumber, true, false},
    Strategy{Technique::kOnlyCorner, "only-corner", 3, onlyCorner, true, false},
    Strategy{Technique::kSharedCorners, "shared-corners", 6, sharedCorners, false, true},
    Strategy{Technique::kPair, "pair", 8, pair, false, true},
    Strategy{Technique::kTriple, "triple", 12, triple, false, false},
    Strategy{Technique::kHiddenPair, "hidden-pair", 14, hiddenPair, false, false},
    Strategy{Technique::kChain, "chain", 30, chain, false, false},
};

constexpr bool tableInOrder() {
  for (std::size_t i = 0; i < kStrategies.size(); ++i) {
    if (static_cast<std::size_t>(kStrategies[i].technique) != i) return false;
    if (i > 0 && kStrategies[i].weight <= kStrategies[i - 1].weight) return false;
  }
  return true;
}
static_assert(tableInOrder(), "one entry per technique, in the enum's order, weights rising");

constexpr int kTrialPasses = static_cast<int>(
    std::ranges::count_if(kStrategies, [](const Strategy& s) { return s.inTrials; }));
static_assert(kTrialPasses == static_cast<int>(kTrialSlots), "a slot per strategy in trials");

// --- Chains. ---

// An assumption followed by the placements it forces, round by round: every cell left
// one number and every number of a full hexagon left one corner is placed at once. Each
// trial keeps its own copy of the position, made when it begins.
struct Trial {
  ChainLink start;
  Position pos;
  int rounds = 0;  // the rounds followed
  bool broken = false;
  bool stopped = false;  // nothing more is forced (nor, in a deep trial, eliminated)
  bool deep = false;     // it took eliminations too
  std::vector<ChainLink> links;
  int brokenUnit = 0;  // the hexagon whose number has no corner left
};

// Places n in cell; false when that leaves a peer empty, recorded as the break.
bool placeInTrial(const Topology& topology, Trial& trial, int cell, int n) {
  Position& pos = trial.pos;
  if (!hasNumber(pos.candidatesOf(cell), n)) {
    trial.links.push_back({cell, 0});
    return false;
  }
  trial.links.push_back({cell, n});
  pos.place(cell, n);
  for (int p : topology.peers(cell)) {
    if (!pos.isEmpty(p)) continue;
    pos.take(p, singleNumberSet(n));
    if (pos.candidatesOf(p) == 0) {
      trial.links.push_back({p, 0});
      return false;
    }
  }
  return true;
}

Trial begin(const Topology& topology, const Position& pos, ChainLink start) {
  Trial trial;
  trial.start = start;
  trial.pos = pos;
  trial.pos.clearMarks();
  trial.links.reserve(32);  // most chains are shorter: one block, not five
  trial.broken = !placeInTrial(topology, trial, start.cell, start.number);
  return trial;
}

// What a round gathers, kept from trial to trial so as not to allocate.
struct RoundScratch {
  std::vector<int> cells;
  BitSet units;
  std::vector<ChainLink> forced;
  std::vector<int> forcedBy;  // per forced placement, its hexagon (0 for a cell's one number)
};

// Inside a trial: the eliminations a person keeps in mind while following an assumption,
// each strategy that runs in trials as one pass; false when nothing went.
bool trialEliminations(Search& search, Trial& trial) {
  bool any = false;
  int slot = 0;
  for (const Strategy& s : kStrategies) {
    if (!s.inTrials) continue;
    Pass pass{trial.pos, trial.pos.unread[at(slot++)]};
    s.find(search, &pass);
    any = pass.any || any;
  }
  trial.deep = trial.deep || any;
  return any;
}

// One more round of a trial. Only a cell that changed since the last round can have come
// down to one number, and only a hexagon holding one can have a number come down to one
// corner or none: the others were placed when they did (and the position the trial starts
// from has no placement left). With deep set, a trial that runs out of placements applies
// the eliminations of the strategies that run in trials, as one more round; the links keep
// only the placements.
void advance(Search& search, Trial& trial, bool deep, RoundScratch& scratch) {
  const Topology& topology = search.topology();
  Position& pos = trial.pos;
  ++trial.rounds;
  scratch.cells.assign(pos.changed.begin(), pos.changed.end());
  pos.changed.clear();
  scratch.units.clear();
  scratch.forced.clear();
  scratch.forcedBy.clear();
  for (int c : scratch.cells) {
    if (pos.isEmpty(c) && countOf(pos.candidatesOf(c)) == 1) {
      scratch.forced.push_back({c, onlyNumberOf(pos.candidatesOf(c))});
      scratch.forcedBy.push_back(0);
    }
    for (int u : topology.unitsOf(c)) {
      if (topology.isFull(u)) scratch.units.set(u);
    }
  }
  for (int u : scratch.units) {
    // The numbers the hexagon lacks that have a place, and those with two or more.
    NumberSet held = 0;
    NumberSet once = 0;
    NumberSet twice = 0;
    for (int c : topology.cellsOf(u)) {
      held |= singleNumberSet(pos.values[at(c)]);
      twice |= once & pos.candidatesOf(c);
      once |= pos.candidatesOf(c);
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
      scratch.forced.push_back({placesFor(topology, pos, u, m).front(), m});
      scratch.forcedBy.push_back(u);
    }
  }
  if (scratch.forced.empty()) {
    if (!deep || !trialEliminations(search, trial)) {
      --trial.rounds;  // a deeper search takes this round up again
      trial.stopped = true;
    }
    return;
  }
  for (std::size_t k = 0; k < scratch.forced.size(); ++k) {
    const ChainLink link = scratch.forced[k];
    if (pos.values[at(link.cell)] == link.number) continue;  // found twice
    // A number forced into its one corner of a hexagon, which another placement of the
    // round filled or took it from: the hexagon has no corner left for it.
    if (const int u = scratch.forcedBy[k];
        u != 0 && !hasNumber(pos.candidatesOf(link.cell), link.number)) {
      trial.broken = true;
      trial.brokenUnit = u;
      trial.links.push_back({0, link.number});
      return;
    }
    if (!placeInTrial(topology, trial, link.cell, link.number)) {
      trial.broken = true;
      return;
    }
  }
}

// The links a broken trial's contradiction needs, in order: going back from the break, each
// placement that took a number from a cell or a corner that the break, or a placement
// already kept, reads. A link that needs more than the placements before it (in a trial
// that took eliminations too) needs every link before it.
std::vector<ChainLink> neededLinks(const Topology& topology, const Position& base,
                                   const Trial& trial) {
  const std::vector<ChainLink>& links = trial.links;
  constexpr int kNone = -1;
  // Per cell, the link that filled it, and per number the first that took it through a peer.
  std::vector<int> filledBy(at(topology.cellCount()) + 1, kNone);
  std::vector<std::array<int, kHighestNumber + 1>> takenBy(at(topology.cellCount()) + 1);
  for (auto& taken : takenBy)
    taken.fill(kNone);
  // The links that took every number of set from c; false when some is still there.
  const auto allTaken = [&](int c, NumberSet set, std::vector<int>& needs) {
    for (; set != 0; set &= static_cast<NumberSet>(set - 1)) {
      const int by = takenBy[at(c)][at(onlyNumberOf(set))];
      if (by == kNone) return false;
      needs.push_back(by);
    }
    return true;
  };
  // The links that took n from every corner of unit u but c, filled or not.
  const auto noOtherCorner = [&](int u, int c, int n, std::vector<int>& needs) {
    for (int d : topology.cellsOf(u)) {
      if (d == c || !hasNumber(base.candidatesOf(d), n)) continue;
      const int by = filledBy[at(d)] != kNone ? filledBy[at(d)] : takenBy[at(d)][at(n)];
      if (by == kNone) return false;
      needs.push_back(by);
    }
    return true;
  };
  std::vector<std::vector<int>> needs(links.size());
  for (std::size_t i = 0; i < links.size(); ++i) {
    const auto [c, n] = links[i];
    bool shown = i == 0;  // the assumption needs nothing
    if (c != 0 && n != 0 && i > 0) {
      // The cell's one number, or its hexagons' one corner: whichever needs fewest links.
      std::vector<int> option;
      const auto consider = [&](bool holds) {
        if (holds && (!shown || option.size() < needs[i].size())) needs[i] = option;
        shown = shown || holds;
        option.clear();
      };
      consider(allTaken(c, base.candidatesOf(c) & allButNumberSet(n), option));
      for (const int u : topology.unitsOf(c)) {
        if (topology.isFull(u)) consider(noOtherCorner(u, c, n, option));
      }
    } else if (c != 0 && n == 0) {
      shown = allTaken(c, base.candidatesOf(c), needs[i]);
    } else if (c == 0) {
      shown = noOtherCorner(trial.brokenUnit, 0, n, needs[i]);
    }
    if (!shown) {
      needs[i].resize(i);
      std::iota(needs[i].begin(), needs[i].end(), 0);
    }
    if (n == 0) continue;
    filledBy[at(c)] = static_cast<int>(i);
    for (const int p : topology.peers(c)) {
      int& by = takenBy[at(p)][at(n)];
      if (by == kNone && hasNumber(base.candidatesOf(p), n)) by = static_cast<int>(i);
    }
  }
  std::vector<bool> needed(links.size(), false);
  needed.front() = true;
  needed.back() = true;
  for (std::size_t i = links.size(); i-- > 0;) {
    if (!needed[i]) continue;
    for (const int by : needs[i])
      needed[at(by)] = true;
  }
  std::vector<ChainLink> kept;
  for (std::size_t i = 0; i < links.size(); ++i) {
    if (needed[i]) kept.push_back(links[i]);
  }
  return kept;
}

// A broken trial and the links its break needs.
struct Broken {
  const Trial* trial = nullptr;
  std::vector<ChainLink> links;
};

// Follows every trial to its break or to its end, and answers the one whose break needs the
// fewest links (the first on a tie): a person follows the chain link by link, and a chain
// found at a later round may need fewer of them. A trial that stopped in a plain search
// goes on from where it stopped in a deep one.
Broken shortest(Search& search, std::vector<Trial>& trials, bool deep) {
  RoundScratch scratch;
  scratch.units = BitSet(search.topology().unitCount());
  Broken best;
  for (Trial& t : trials) {
    t.stopped = false;
    while (!t.broken && !t.stopped)
      advance(search, t, deep, scratch);
    if (!t.broken) continue;
    std::vector<ChainLink> links = neededLinks(search.topology(), search.pos, t);
    if (best.trial == nullptr || links.size() < best.links.size()) best = {&t, std::move(links)};
  }
  return best;
}

// A number whose assumption in a cell leads, through the placements it forces, to a cell
// with no number or a hexagon's number with no corner: the cell cannot take it. Cells with
// two numbers and numbers with two corners come first, as a person tries them; the
// shortest chain is kept.
std::optional<Deduction> chain(Search& search, Pass* /*pass*/) {
  const Topology& topology = search.topology();
  const Position& pos = search.pos;
  // Per full unit, the numbers with exactly two corners left.
  std::vector<NumberSet> twoPlaces(at(topology.unitCount()) + 1, 0);
  for (const int u : topology.fullUnits()) {
    const Places places = placesIn(topology, pos, u);
    for (int n = 1; n <= kHighestNumber; ++n) {
      if (places.count[at(n)] == 2) twoPlaces[at(u)] |= singleNumberSet(n);
    }
  }
  std::vector<Trial> first;
  std::vector<Trial> later;
  for (int c = 1; c <= topology.cellCount(); ++c) {
    const NumberSet set = pos.candidatesOf(c);
    for (NumberSet rest = set; rest != 0; rest &= static_cast<NumberSet>(rest - 1)) {
      const int n = onlyNumberOf(rest);
      const bool twoCorners = std::ranges::any_of(
          topology.unitsOf(c), [&](int u) { return hasNumber(twoPlaces[at(u)], n); });
      (countOf(set) == 2 || twoCorners ? first : later).push_back(begin(topology, pos, {c, n}));
    }
  }
  // Plain placements first; then the assumption may also take the simpler eliminations.
  Broken best = shortest(search, first, false);
  if (Broken other = shortest(search, later, false);
      other.trial != nullptr && (best.trial == nullptr || other.links.size() < best.links.size())) {
    best = std::move(other);
  }
  if (best.trial == nullptr) best = shortest(search, first, true);
  if (best.trial == nullptr) best = shortest(search, later, true);
  if (best.trial == nullptr) return std::nullopt;
  const Trial& t = *best.trial;
  const NumberSet ruledOut = singleNumberSet(t.start.number);
  Deduction found = eliminationOf(Technique::kChain, {}, {t.start.cell}, ruledOut);
  found.removals.push_back({t.start.cell, ruledOut});
  if (t.brokenUnit != 0) found.units.push_back(t.brokenUnit);
  found.chain = std::move(best.links);
  found.placementsAlone = !t.deep;
  return found;
}

}  // namespace

std::shared_ptr<const Board> boardOf(const std::shared_ptr<const Topology>& topology) {
  // Hints come one per key press on the same board: its rings are derived once.
  thread_local std::shared_ptr<const Board> last;
  if (last == nullptr || last->shared != topology) {
    auto board = std::make_shared<Board>();
    board->shared = topology;
    board->rings = ringsOf(*topology);
    last = std::move(board);
  }
  return last;
}

void Position::clearMarks() {
  changed.clear();
  for (BitSet& units : unread)
    units.clear();
}

Position positionOf(const Grid& grid, const Topology& topology) {
  Position pos;
  const int n = topology.cellCount();
  pos.topology = &topology;
  pos.values.assign(at(n) + 1, 0);
  pos.candidates.assign(at(n) + 1, 0);
  pos.changed = BitSet(n);
  pos.unread.fill(BitSet(topology.unitCount()));
  for (int c = 1; c <= n; ++c)
    pos.values[at(c)] = static_cast<std::int8_t>(grid.cellValue(c));
  for (int c = 1; c <= n; ++c) {
    if (!pos.isEmpty(c)) continue;
    NumberSet held = 0;
    for (int p : topology.peers(c))
      held |= singleNumberSet(pos.values[at(p)]);
    const NumberSet marks = grid.marksOf(c);
    pos.candidates[at(c)] = (marks != 0 ? marks : kAllNumbers) & static_cast<NumberSet>(~held);
  }
  return pos;
}

int Pass::next() {
  last = unread.next(last + 1);
  if (last < 0) {
    last = 0;
    return 0;
  }
  unread.reset(last);
  return last;
}

Search::Search(const Grid& grid)
    : board(boardOf(grid.sharedTopology())), pos(positionOf(grid, board->topology())) {}

std::span<const Strategy> strategies() {
  return kStrategies;
}

const Strategy& strategyOf(Technique technique) {
  return kStrategies[at(static_cast<int>(technique))];
}

int trialSlotOf(Technique technique) {
  int slot = 0;
  for (const Strategy& s : kStrategies) {
    if (s.technique == technique) return s.inTrials ? slot : -1;
    slot += s.inTrials ? 1 : 0;
  }
  return -1;
}

}  // namespace hint_engine

namespace {

using hint_engine::Deduction;
using hint_engine::Search;

std::size_t at(int i) {
  return static_cast<std::size_t>(i);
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

// The hexagon two peers share, a full one first; every two peers share one, so a pair
// without one is a fault of the topology.
void addSharedUnit(std::vector<int>& hexagons, const Topology& topology, int a, int b) {
  const int u = topology.sharedUnit(a, b);
  QIRO_EXPECT(u != 0);
  if (u != 0) addOnce(hexagons, u);
}

// The step of a placement, with its proof.
Hint stepOf(const Topology& topology, const hint_engine::Position& pos, const Deduction& found) {
  Hint hint;
  hint.kind = HintKind::kStep;
  hint.cell = found.cell;
  hint.number = found.number;
  hint.technique = found.technique;
  if (found.technique == Technique::kOnlyNumber) {
    hint.placement = Placement::kCell;
    NumberSet held = 0;
    for (int p : topology.peers(found.cell)) {
      if (pos.isEmpty(p)) continue;
      hint.ruling.push_back(p);
      held |= singleNumberSet(pos.values[at(p)]);
      addSharedUnit(hint.hexagons, topology, found.cell, p);
    }
    hint.numbers = numbersIn(held);
  } else {
    hint.placement = Placement::kCorner;
    hint.hexagons.push_back(found.unit);
    NumberSet held = 0;
    for (int c : topology.cellsOf(found.unit)) {
      if (c == found.cell) continue;
      if (!pos.isEmpty(c)) {
        // The corners that hold the other numbers; for the last corner, all five.
        if (found.technique == Technique::kLastCorner) hint.ruling.push_back(c);
        held |= singleNumberSet(pos.values[at(c)]);
        continue;
      }
      // An empty corner ruled out by a peer holding the number.
      for (int p : topology.peers(c)) {
        if (pos.values[at(p)] != found.number) continue;
        addOnce(hint.ruling, p);
        addSharedUnit(hint.hexagons, topology, c, p);
        break;
      }
    }
    hint.numbers = found.technique == Technique::kLastCorner ? numbersIn(held)
                                                             : std::vector<int>{found.number};
  }
  return hint;
}

// An elimination: the cells it takes numbers from, with its proof.
Hint eliminationHintOf(const Deduction& found) {
  Hint hint;
  hint.kind = HintKind::kElimination;
  hint.technique = found.technique;
  hint.hexagons = found.units;
  hint.ruling = found.cells;
  hint.numbers = numbersIn(found.numbers);
  hint.ruledOut = found.removals;
  std::ranges::sort(hint.ruledOut, {}, &RuledOut::cell);
  hint.chain = found.chain;
  return hint;
}

Hint revealOf(const Grid& grid, const hint_engine::Position& pos) {
  Hint hint;
  // The empty cell with the fewest numbers left: revealing it tells the most.
  int fewest = kHighestNumber + 1;
  for (int c = 1; c < std::ssize(pos.values); ++c) {
    const int count = bitCount(pos.candidatesOf(c));
    if (pos.isEmpty(c) && count < fewest) {
      fewest = count;
      hint.cell = c;
    }
  }
  if (hint.cell != 0) {
    hint.kind = HintKind::kReveal;
    hint.number = grid.cellRecord(hint.cell)->solution;
  }
  return hint;
}

}  // namespace

std::string_view techniqueName(Technique technique) {
  return hint_engine::strategyOf(technique).name;
}

int techniqueWeight(Technique technique) {
  return hint_engine::strategyOf(technique).weight;
}

int techniqueCount() {
  return static_cast<int>(hint_engine::strategies().size());
}

Hint nextHint(const Grid& grid) {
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
  // The hints reason from the marks: marks without the solution's number would lead them,
  // and the player, astray.
  for (int c = 1; c <= grid.cellCount(); ++c) {
    const GridCell* cell = grid.cellRecord(c);
    const NumberSet marks = grid.marksOf(c);
    if (cell != nullptr && grid.cellIsEmpty(c) && marks != 0 && !hasNumber(marks, cell->solution))
      hint.wrong.push_back(c);
  }
  if (!hint.wrong.empty()) {
    hint.kind = HintKind::kWrongMarks;
    return hint;
  }
  Search search(grid);
  for (const hint_engine::Strategy& s : hint_engine::strategies()) {
    const std::optional<Deduction> found = s.find(search, nullptr);
    if (!found) continue;
    // Sound reasoning on a grid of one solution never strays from it; a grid of more than
    // one could, and the player is then shown the solution's number instead.
    if (found->isPlacement()) {
      if (found->number != grid.cellRecord(found->cell)->solution) break;
      return stepOf(search.topology(), search.pos, *found);
    }
    if (std::ranges::any_of(found->removals, [&](const RuledOut& r) {
          return hasNumber(r.numbers, grid.cellRecord(r.cell)->solution);
        })) {
      break;
    }
    return eliminationHintOf(*found);
  }
  return revealOf(grid, search.pos);
}

NumberSet marksAfter(const Grid& grid, const RuledOut& ruledOut) {
  const NumberSet marks = grid.marksOf(ruledOut.cell);
  const NumberSet before = marks != 0 ? marks : candidatesOf(grid, ruledOut.cell);
  return before & static_cast<NumberSet>(~ruledOut.numbers);
}

std::vector<MarksChange> applyElimination(Grid& grid, const Hint& hint) {
  // Every mark first from the grid as it was: one cell's new marks never bear on another's.
  std::vector<MarksChange> changes;
  for (const RuledOut& r : hint.ruledOut) {
    const NumberSet after = marksAfter(grid, r);
    if (after != grid.marksOf(r.cell)) changes.push_back({r.cell, grid.marksOf(r.cell), after});
  }
  for (const MarksChange& change : changes)
    grid.setMarks(change.cell, change.after);
  return changes;
}

int stepWeight(const Hint& hint) {
  if (hint.kind != HintKind::kStep && hint.kind != HintKind::kElimination) return 0;
  constexpr int kPerLink = 2;
  const int links = std::max(0, static_cast<int>(std::ssize(hint.chain)) - 2);
  return techniqueWeight(hint.technique) + kPerLink * links;
}

Difficulty difficultyOf(Technique hardest) {
  switch (hardest) {
    case Technique::kLastCorner:
    case Technique::kOnlyNumber:
      return Difficulty::kEasy;
    case Technique::kOnlyCorner:
      return Difficulty::kMedium;
    case Technique::kChain:
      return Difficulty::kExpert;
    default:
      return Difficulty::kHard;
  }
}

std::string_view difficultyName(Difficulty difficulty) {
  constexpr std::array<std::string_view, 4> kNames = {"easy", "medium", "hard", "expert"};
  return kNames[at(static_cast<int>(difficulty))];
}

LevelGrade levelGrade(const Grid& grid, int level) {
  Grid copy = grid;
  setLevel(copy, level);
  copy.prepareForPlay();
  returnToGiven(copy);
  clearAllMarks(copy);
  const HintRun run = followHints(copy);
  return {level, difficultyOf(run.hardest()), run.score};
}

std::vector<LevelGrade> levelGrades(const Grid& grid) {
  std::vector<LevelGrade> grades;
  Grid copy = grid;
  for (const int level : playableLevels(copy))
    grades.push_back(levelGrade(grid, level));
  return grades;
}

Technique HintRun::hardest() const {
  Technique hardest = Technique::kLastCorner;
  for (int t = 0; t < std::ssize(uses); ++t) {
    if (uses[at(t)] > 0) hardest = static_cast<Technique>(t);
  }
  return hardest;
}

HintRun followHints(Grid& grid, const HintObserver& observe) {
  HintRun run;
  run.uses.assign(at(techniqueCount()), 0);
  while (true) {
    const Hint hint = nextHint(grid);
    if (hint.kind == HintKind::kSolved) {
      run.solved = true;
      return run;
    }
    if (observe) observe(hint, grid);
    if (hint.kind == HintKind::kStep || hint.kind == HintKind::kElimination) {
      ++run.steps;
      ++run.uses[at(static_cast<int>(hint.technique))];
      run.score += stepWeight(hint);
    }
    if (hint.kind == HintKind::kElimination) {
      applyElimination(grid, hint);
      continue;
    }
    if (hint.kind != HintKind::kStep && hint.kind != HintKind::kReveal) return run;
    if (hint.number == 0) return run;
    if (hint.kind == HintKind::kReveal) ++run.reveals;
    grid.setCellValue(hint.cell, hint.number);
  }
}

SolutionPath solutionPath(const Grid& grid) {
  SolutionPath path;
  Grid copy = grid;
  path.run = followHints(copy, [&path](const Hint& hint, const Grid& before) {
    path.steps.push_back({hint, before.position()});
  });
  return path;
}

}  // namespace qiro
