// The hint engine: the candidates the peers leave, then the strategies tried simplest
// first. A placement is the step; an elimination is applied and the table tried again.
#include "game/hints.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "game/hint_engine.h"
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
    if (taken != 0) elimination.removals.emplace_back(c, taken);
  }
}

bool seesAll(const Topology& topology, int x, const Few& cells) {
  return std::ranges::all_of(cells, [&](int c) { return topology.arePeers(c, x); });
}

// That set is gone from every corner of unit u but places.
std::vector<std::pair<int, NumberSet>> premisesOfPlaces(const Topology& topology, int u,
                                                        const Few& places, NumberSet set) {
  std::vector<std::pair<int, NumberSet>> premises;
  for (int c : topology.cellsOf(u)) {
    if (!places.contains(c)) premises.emplace_back(c, set);
  }
  return premises;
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
  BitSet& settled = search.settled[at(static_cast<int>(Technique::kSharedCorners))];
  for (int h = nextUnit(0); h != 0; h = nextUnit(h)) {
    if (!topology.isFull(h) || (pass == nullptr && settled.test(h))) continue;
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
        e.premises = premisesOfPlaces(topology, h, places, set);
        return e;
      }
      std::optional<Deduction> e;
      for (int x : topology.peers(places.front())) {
        if (!hasNumber(pos.candidatesOf(x), n) || contains(cells, x) ||
            !seesAll(topology, x, places)) {
          continue;
        }
        if (!e) e = eliminationOf(Technique::kSharedCorners, {h}, places.list(), set);
        e->removals.emplace_back(x, set);
        for (int c : places)
          addOnce(e->units, topology.sharedUnit(c, x));
      }
      if (e) {
        e->premises = premisesOfPlaces(topology, h, places, set);
        return e;
      }
    }
    if (pass == nullptr) settled.set(h);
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
  BitSet& settled = search.settled[at(static_cast<int>(technique))];
  for (int u = nextUnit(0); u != 0 && !found; u = nextUnit(u)) {
    if (pass == nullptr && settled.test(u)) continue;
    Few open;
    for (int c : topology.cellsOf(u)) {
      const int count = countOf(pos.candidatesOf(c));
      if (count >= 2 && count <= size) open.push(c);
    }
    // Nothing to find in the unit is as settled as nothing found.
    if (open.size < size) {
      if (pass == nullptr) settled.set(u);
      continue;
    }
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
        e.removals.emplace_back(x, pos.candidatesOf(x) & numbers);
        for (int c : cells)
          addOnce(e.units, topology.sharedUnit(c, x));
      }
      if (e.removals.empty()) return false;
      for (int c : cells)
        e.premises.emplace_back(c, kAllNumbers & static_cast<NumberSet>(~numbers));
      found = std::move(e);
      return true;
    });
    if (pass == nullptr && !found) settled.set(u);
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
  BitSet& settled = search.settled[at(static_cast<int>(Technique::kHiddenPair))];
  for (int u : topology.fullUnits()) {
    if (settled.test(u)) continue;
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
        if (taken != 0) e.removals.emplace_back(c, taken);
      }
      e.premises = premisesOfPlaces(topology, u, places, set);
      found = std::move(e);
      return true;
    });
    if (found) break;
    settled.set(u);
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
  bool begun = false;
  int rounds = 0;  // the rounds followed
  bool broken = false;
  bool stopped = false;  // nothing more is forced (nor, in a deep trial, eliminated)
  std::vector<ChainLink> links;
  int brokenUnit = 0;  // the hexagon whose number has no corner left
};
using TrialPtr = std::unique_ptr<Trial>;

// Places n in cell; false when that leaves a peer empty, recorded as the break.
bool placeInTrial(const Topology& topology, Trial& trial, int cell, int n) {
  Position& pos = trial.pos;
  pos.see(cell);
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

void begin(const Topology& topology, const Position& pos, Trial& trial) {
  trial.begun = true;
  trial.pos = pos;
  trial.pos.clearMarks();
  trial.links.reserve(32);  // most chains are shorter: one block, not five
  trial.broken = !placeInTrial(topology, trial, trial.start.cell, trial.start.number);
}

// What a round gathers, kept from trial to trial so as not to allocate.
struct RoundScratch {
  std::vector<int> cells;
  BitSet units;
  std::vector<ChainLink> forced;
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
  for (int c : scratch.cells) {
    if (pos.isEmpty(c) && countOf(pos.candidatesOf(c)) == 1)
      scratch.forced.push_back({c, onlyNumberOf(pos.candidatesOf(c))});
    for (int u : topology.unitsOf(c)) {
      if (topology.isFull(u)) scratch.units.set(u);
    }
  }
  for (int u : scratch.units) {
    pos.seeUnit(u);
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
    }
  }
  if (scratch.forced.empty()) {
    if (!deep || !trialEliminations(search, trial)) {
      --trial.rounds;  // a deeper search takes this round up again
      trial.stopped = true;
    }
    return;
  }
  for (const ChainLink& link : scratch.forced) {
    if (pos.values[at(link.cell)] == link.number) continue;  // found twice
    if (!placeInTrial(topology, trial, link.cell, link.number)) {
      trial.broken = true;
      return;
    }
  }
}

// Follows the trials round by round, all abreast, up to the first round at which some
// break: of those, the one with the fewest links (the first on a tie) is the shortest
// chain, and the longer trials never run to their end. A trial taken up from an earlier
// search waits for the others to catch up with it.
const Trial* shortest(Search& search, std::vector<TrialPtr>& trials, bool deep) {
  // The trials still going and those broken, by their place in trials: each round reads
  // only these, not every trial the search holds.
  std::vector<std::size_t> live;
  std::vector<std::size_t> broken;
  for (std::size_t i = 0; i < trials.size(); ++i) {
    Trial& t = *trials[i];
    if (!t.begun) begin(search.topology(), search.pos, t);
    (t.broken ? broken : live).push_back(i);
  }
  // The fewest links, then the first in trials.
  const auto brokenAt = [&](int round) {
    const Trial* best = nullptr;
    std::size_t bestAt = 0;
    for (const std::size_t i : broken) {
      const Trial& t = *trials[i];
      if (t.rounds != round) continue;
      if (best == nullptr || t.links.size() < best->links.size() ||
          (t.links.size() == best->links.size() && i < bestAt)) {
        best = &t;
        bestAt = i;
      }
    }
    return best;
  };
  if (const Trial* best = brokenAt(0)) return best;
  for (const std::size_t i : live)
    trials[i]->stopped = false;
  RoundScratch scratch;
  scratch.units = BitSet(search.topology().unitCount());
  std::vector<std::size_t> next;
  for (int round = 1;; ++round) {
    next.clear();
    for (const std::size_t i : live) {
      Trial& t = *trials[i];
      if (t.rounds < round) advance(search, t, deep, scratch);
      if (t.broken) {
        broken.push_back(i);
      } else if (!t.stopped) {
        next.push_back(i);
      }
    }
    live.swap(next);
    if (const Trial* best = brokenAt(round)) return best;
    if (live.empty()) return nullptr;
  }
}

}  // namespace

// What the chain searches of one hint keep from one to the next: every trial as far as it
// went, plain and deep. From one search to the next the position only loses candidates;
// a trial that never read a cell that lost some goes exactly as it went, so it is taken up
// where it was, with the cells it never read brought up to date. Trials are kept in slots,
// one per cell and number, and trials dropped are kept as spares whose storage the next
// ones reuse: a hint may begin tens of thousands of trials.
struct ChainMemory {
  std::size_t upTo = 0;  // the eliminations of the hint the trials have taken in
  // Trials are held by pointer: a search moves hundreds between its lists and these, and a
  // trial's position is too large to copy at each move.
  std::vector<TrialPtr> plain;  // by cell * 8 + number
  std::vector<TrialPtr> deep;
  std::vector<TrialPtr> spare;
  // The trials of one search, kept for their room.
  std::vector<TrialPtr> first;
  std::vector<TrialPtr> later;
  std::vector<TrialPtr> firstDeep;
  std::vector<TrialPtr> laterDeep;
};

namespace {

std::size_t keyOf(ChainLink start) {
  return at(start.cell) * 8 + at(start.number);
}

// A trial of start that has not begun, on a spare's storage when there is one.
TrialPtr freshTrial(ChainMemory& memory, ChainLink start) {
  TrialPtr trial;
  if (memory.spare.empty()) {
    trial = std::make_unique<Trial>();
  } else {
    trial = std::move(memory.spare.back());
    memory.spare.pop_back();
  }
  trial->start = start;
  trial->begun = false;
  trial->rounds = 0;
  trial->broken = false;
  trial->stopped = false;
  trial->links.clear();
  trial->brokenUnit = 0;
  return trial;
}

void catchUp(ChainMemory& memory, const std::vector<Deduction>& used) {
  const auto takeIn = [&](Position& pos) {
    for (std::size_t i = memory.upTo; i < used.size(); ++i) {
      for (const auto& [cell, numbers] : used[i].removals) {
        if (pos.saw(cell)) return false;
        pos.candidates[at(cell)] &= static_cast<NumberSet>(~numbers);
      }
    }
    return true;
  };
  for (std::vector<TrialPtr>* trials : {&memory.plain, &memory.deep}) {
    for (TrialPtr& kept : *trials) {
      if (kept && !takeIn(kept->pos)) memory.spare.push_back(std::move(kept));
    }
  }
  memory.upTo = used.size();
}

// The trial of start from memory, or a new one.
TrialPtr recall(ChainMemory& memory, std::vector<TrialPtr>& trials, ChainLink start) {
  const std::size_t key = keyOf(start);
  if (key < trials.size() && trials[key]) return std::move(trials[key]);
  return freshTrial(memory, start);
}

// Keeps a begun trial in its slot; any other goes to the spares.
void keep(ChainMemory& memory, std::vector<TrialPtr>& trials, TrialPtr& trial) {
  if (!trial->begun) {
    memory.spare.push_back(std::move(trial));
    return;
  }
  const std::size_t key = keyOf(trial->start);
  if (key >= trials.size()) trials.resize(key + 1);
  if (trials[key]) memory.spare.push_back(std::move(trials[key]));
  trials[key] = std::move(trial);
}

// A number whose assumption in a cell leads, through the placements it forces, to a cell
// with no number or a hexagon's number with no corner: the cell cannot take it. Cells with
// two numbers and numbers with two corners come first, as a person tries them; the
// shortest chain is kept.
std::optional<Deduction> chain(Search& search, Pass* /*pass*/) {
  const Topology& topology = search.topology();
  const Position& pos = search.pos;
  ChainMemory& memory = *search.memory;
  catchUp(memory, search.used);
  std::vector<TrialPtr>& first = memory.first;
  std::vector<TrialPtr>& later = memory.later;
  first.clear();
  later.clear();
  // Per full unit, the numbers with exactly two corners left.
  std::vector<NumberSet> twoPlaces(at(topology.unitCount()) + 1, 0);
  for (const int u : topology.fullUnits()) {
    const Places places = placesIn(topology, pos, u);
    for (int n = 1; n <= kHighestNumber; ++n) {
      if (places.count[at(n)] == 2) twoPlaces[at(u)] |= singleNumberSet(n);
    }
  }
  for (int c = 1; c <= topology.cellCount(); ++c) {
    const NumberSet set = pos.candidatesOf(c);
    for (NumberSet rest = set; rest != 0; rest &= static_cast<NumberSet>(rest - 1)) {
      const int n = onlyNumberOf(rest);
      const bool twoCorners = std::ranges::any_of(
          topology.unitsOf(c), [&](int u) { return hasNumber(twoPlaces[at(u)], n); });
      (countOf(set) == 2 || twoCorners ? first : later)
          .push_back(recall(memory, memory.plain, {c, n}));
    }
  }
  // A deep trial goes on from where its plain one stopped.
  const auto deepOf = [&](const std::vector<TrialPtr>& plain, std::vector<TrialPtr>& deep) {
    for (const TrialPtr& t : plain) {
      TrialPtr kept = recall(memory, memory.deep, t->start);
      if (!kept->begun) *kept = *t;  // on the spare's storage
      deep.push_back(std::move(kept));
    }
  };
  // Plain placements first; then the assumption may also take the simpler eliminations.
  std::vector<TrialPtr>& firstDeep = memory.firstDeep;
  std::vector<TrialPtr>& laterDeep = memory.laterDeep;
  firstDeep.clear();
  laterDeep.clear();
  const Trial* best = shortest(search, first, false);
  if (best == nullptr) best = shortest(search, later, false);
  if (best == nullptr) {
    deepOf(first, firstDeep);
    best = shortest(search, firstDeep, true);
  }
  if (best == nullptr) {
    deepOf(later, laterDeep);
    best = shortest(search, laterDeep, true);
  }
  std::optional<Deduction> found;
  if (best != nullptr) {
    const NumberSet ruledOut = singleNumberSet(best->start.number);
    found = eliminationOf(Technique::kChain, {}, {best->start.cell}, ruledOut);
    found->removals.emplace_back(best->start.cell, ruledOut);
    if (best->brokenUnit != 0) found->units.push_back(best->brokenUnit);
    found->chain = best->links;
    // The trial went by what it read, and by nothing else.
    for (int c = 1; c <= topology.cellCount(); ++c) {
      if (best->pos.saw(c)) found->premises.emplace_back(c, kAllNumbers);
    }
  }
  for (auto [trials, kept] :
       {std::pair{&first, &memory.plain}, std::pair{&later, &memory.plain},
        std::pair{&firstDeep, &memory.deep}, std::pair{&laterDeep, &memory.deep}}) {
    for (TrialPtr& t : *trials)
      keep(memory, *kept, t);
    trials->clear();
  }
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

bool Position::saw(int c) const {
  return read.test(c) ||
         std::ranges::any_of(topology->unitsOf(c), [&](int u) { return readUnits.test(u); });
}

void Position::clearMarks() {
  changed.clear();
  read.clear();
  readUnits.clear();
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
  pos.read = BitSet(n);
  pos.readUnits = BitSet(topology.unitCount());
  pos.unread.fill(BitSet(topology.unitCount()));
  for (int c = 1; c <= n; ++c)
    pos.values[at(c)] = static_cast<std::int8_t>(grid.cellValue(c));
  for (int c = 1; c <= n; ++c) {
    if (!pos.isEmpty(c)) continue;
    NumberSet held = 0;
    for (int p : topology.peers(c))
      held |= singleNumberSet(pos.values[at(p)]);
    pos.candidates[at(c)] = kAllNumbers & static_cast<NumberSet>(~held);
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
  pos.seeUnit(last);
  return last;
}

Search::Search(const Grid& grid)
    : board(boardOf(grid.sharedTopology())),
      pos(positionOf(grid, board->topology())),
      memory(std::make_unique<ChainMemory>()),
      settled(at(techniqueCount()), BitSet(board->topology().unitCount())) {}

void Search::apply(Deduction elimination) {
  for (const auto& [cell, numbers] : elimination.removals) {
    pos.take(cell, numbers);
    for (const int u : topology().unitsOf(cell)) {
      for (BitSet& units : settled)
        units.reset(u);
    }
  }
  used.push_back(std::move(elimination));
}

Search::~Search() = default;

void Search::forgetChains() {
  memory = std::make_unique<ChainMemory>();
}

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

// The eliminations a placement needs: those that took a number it reads (the cell's other
// numbers, or the number from the hexagon's other corners), then in turn those that took
// what their own reasoning reads. The others found on the way are left out of the proof.
std::vector<Deduction> neededFor(const Topology& topology, const Deduction& found,
                                 std::vector<Deduction> used) {
  std::vector<NumberSet> wanted(at(topology.cellCount()) + 1, 0);
  if (found.technique == Technique::kOnlyNumber) {
    wanted[at(found.cell)] = kAllNumbers;
  } else {
    for (int c : topology.cellsOf(found.unit)) {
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
  std::vector<Deduction> kept;
  for (std::size_t i = 0; i < used.size(); ++i) {
    if (needed[i]) kept.push_back(std::move(used[i]));
  }
  return kept;
}

// The step of a placement, with the proof of the placement itself, then of the
// eliminations that led to it.
Hint stepOf(const Topology& topology, const hint_engine::Position& pos, const Deduction& found,
            const std::vector<Deduction>& used) {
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
  NumberSet setAside = 0;
  for (const Deduction& e : used)
    hint.technique = std::max(hint.technique, e.technique);
  for (const Deduction& e : used) {
    for (int u : e.units)
      addOnce(hint.hexagons, u);
    for (int c : e.cells)
      addOnce(hint.ruling, c);
    // The sentence names one elimination's numbers: the last of the hardest technique.
    if (e.technique == hint.technique) setAside = e.numbers;
    if (!e.chain.empty()) hint.chain = e.chain;
  }
  if (!used.empty() && hint.technique != found.technique) hint.numbers = numbersIn(setAside);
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
  Search search(grid);
  const Topology& topology = search.topology();
  const auto nextDeduction = [&]() -> std::optional<Deduction> {
    for (const hint_engine::Strategy& s : hint_engine::strategies()) {
      if (auto found = s.find(search, nullptr)) return found;
    }
    return std::nullopt;
  };
  while (std::optional<Deduction> found = nextDeduction()) {
    if (found->isPlacement()) {
      // Sound reasoning on a grid of one solution never strays from it; a grid of more
      // than one could, and the player is then shown the solution's number instead.
      if (found->number != grid.cellRecord(found->cell)->solution) break;
      return stepOf(topology, search.pos, *found,
                    neededFor(topology, *found, std::move(search.used)));
    }
    search.apply(std::move(*found));
  }
  return revealOf(grid, search.pos);
}

Technique HintRun::hardest() const {
  Technique hardest = Technique::kLastCorner;
  for (int t = 0; t < std::ssize(uses); ++t) {
    if (uses[at(t)] > 0) hardest = static_cast<Technique>(t);
  }
  return hardest;
}

HintRun followHints(Grid& grid) {
  HintRun run;
  run.uses.assign(at(techniqueCount()), 0);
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
