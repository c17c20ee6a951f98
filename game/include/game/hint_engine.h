// The inside of the hints: the position the engine reasons on, the deductions it makes and
// the table of strategies, simplest first, that finds them. nextHint is built on these; the
// tests check each finder on its own against a brute force.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "game/bit_set.h"
#include "game/grid.h"
#include "game/hints.h"
#include "game/number_set.h"
#include "game/topology.h"

namespace qiro::hint_engine {

// The cells outside a full unit that are peers of two of its corners or more (at most 21:
// a corner has 12 peers, 5 of them in the unit), and, for each set of corners (bit i for
// the unit's i-th cell), those that are peers of all of them (bit j for cells[j]).
struct Ring {
  std::vector<int> cells;
  std::array<std::uint64_t, 64> seeing{};
};

// The board as the engine reads it: the topology, and the rings of its full units (empty
// for the others), derived once per topology.
struct Board {
  std::shared_ptr<const Topology> shared;
  std::vector<Ring> rings;

  const Topology& topology() const { return *shared; }
};
// The board of a topology, made once and kept while the topology is the last one asked.
std::shared_ptr<const Board> boardOf(const std::shared_ptr<const Topology>& topology);

// How many strategies run inside a chain's trials (checked against the table).
inline constexpr std::size_t kTrialSlots = 2;

// The numbers in the cells and what each empty cell may still take; a filled cell takes
// nothing more. Every change is marked, so that a chain's trial looks again only at the
// cells that changed.
struct Position {
  const Topology* topology = nullptr;
  // A byte a cell: trials copy and scan positions by the thousand, and the smaller the
  // copies, the more of them stay in the processor's nearest cache.
  std::vector<std::int8_t> values;
  std::vector<NumberSet> candidates;
  // The cells changed since the trial's last round.
  BitSet changed;
  // Per strategy that runs inside trials: the units with a cell changed since its last pass.
  // A fixed array, so that copying a position allocates only its two vectors.
  std::array<BitSet, kTrialSlots> unread;

  bool isEmpty(int c) const { return values[static_cast<std::size_t>(c)] == 0; }
  NumberSet candidatesOf(int c) const { return candidates[static_cast<std::size_t>(c)]; }
  // Takes set from the candidates of c; true when it held some of it.
  // Inline: the chain trials make these by the million.
  bool take(int c, NumberSet set) {
    NumberSet& mine = candidates[static_cast<std::size_t>(c)];
    if ((mine & set) == 0) return false;
    mine &= static_cast<NumberSet>(~set);
    mark(c);
    return true;
  }
  void place(int c, int n) {
    values[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(n);
    candidates[static_cast<std::size_t>(c)] = 0;
    mark(c);
  }
  void mark(int c) {
    changed.set(c);
    for (const int u : topology->unitsOf(c)) {
      for (BitSet& units : unread)
        units.set(u);
    }
  }
  // Forgets what a trial changed.
  void clearMarks();
};

// The grid's numbers (given and the player's) with the candidates their peers leave, and
// no more than its pencil marks in a cell that has some.
Position positionOf(const Grid& grid, const Topology& topology);

// A deduction: a placement (cell and number, for a corner the unit), or numbers taken from
// cells, with what proves it.
struct Deduction {
  Technique technique = Technique::kLastCorner;
  // A placement.
  int cell = 0;
  int number = 0;
  int unit = 0;  // the full unit of a corner placement
  // An elimination.
  std::vector<int> units;  // the units the reasoning reads
  std::vector<int> cells;  // the cells it rests on
  NumberSet numbers = 0;   // the numbers it sets aside
  std::vector<RuledOut> removals;
  std::vector<ChainLink> chain;
  // A chain whose links follow from the placements alone, each forced by those before it
  // (else the assumption also took eliminations, and a link that needed one keeps every
  // link before it).
  bool placementsAlone = true;

  bool isPlacement() const { return cell != 0; }
};

// One hint's search: the board and the position it reasons on.
struct Search {
  explicit Search(const Grid& grid);

  std::shared_ptr<const Board> board;
  Position pos;

  const Topology& topology() const { return board->topology(); }
};

// Inside a chain's trial a finder runs as a pass over the trial's own position: it reads
// only the units with a cell changed since its last pass, marking them read as it goes, and
// applies at once everything it finds. any tells whether a candidate went.
struct Pass {
  Position& pos;
  BitSet& unread;
  bool any = false;
  int last = 0;

  // The next unit in order with a cell changed since the pass last read it, marked read;
  // 0 at the end. A unit that changes again during the pass is read again when the pass
  // reaches it, or in the next pass.
  int next();
};

// Without a pass, a finder answers the first deduction of its kind in search.pos with its
// proof, and changes nothing. With one, it applies every deduction of its kind to the
// pass's position and answers none.
using Finder = std::optional<Deduction> (*)(Search& search, Pass* pass);

struct Strategy {
  Technique technique;
  std::string_view name;
  // How hard a person finds the technique, for grading a grid by the steps it needs:
  // increasing with the table's order.
  int weight;
  Finder find;
  // Places a number (else it takes candidates away).
  bool places;
  // A chain's deeper trials apply it as they go, all at once.
  bool inTrials;
};

// The techniques, simplest first: the first that finds something gives the next step or
// the next elimination.
std::span<const Strategy> strategies();
const Strategy& strategyOf(Technique technique);
// The number of strategies that run inside trials, and the slot of each in Position::unread
// (-1 for the others).
int trialSlotOf(Technique technique);

}  // namespace qiro::hint_engine
