// The solver: constraint propagation over bit sets of candidates, then an exact search that
// copies the candidates once per level of depth.
#include "game/solver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <span>

#include "text/tokens.h"

namespace qiro {

namespace {

std::size_t at(int cell) {
  return static_cast<std::size_t>(cell);
}

bool isSingle(NumberSet s) {
  return std::has_single_bit(s);
}

int numberOf(NumberSet single) {
  return std::countr_zero(single) + 1;
}

// The value of cell c in values, 0 past its end or out of range.
int valueAt(const std::vector<int>& values, int c) {
  if (at(c) >= values.size()) return 0;
  const int v = values[at(c)];
  return v >= 1 && v <= kHighestNumber ? v : 0;
}

// What propagation applies, each level adding to the one before.
enum class Techniques {
  kCellSingles,     // a cell with one candidate left takes it
  kHexagonSingles,  // a number with one place left in a full hexagon takes it
  kSharedEdges,     // a number whose two places in a full hexagon are one edge leaves the
                    // other corners of the hexagons along that edge
};

// Propagation and search over one puzzle. Candidates are one NumberSet per cell, entry 0
// unused; the search keeps one such vector per level of depth, so nothing is allocated once
// a depth has been reached.
class Search {
 public:
  Search(const Topology& board, Techniques techniques, long long workLimit = -1)
      : board_(board),
        techniques_(techniques),
        workLimit_(workLimit),
        queued_(at(board.cellCount()) + 1, 0),
        ring_(board.fullUnits().size() + 1, 0),
        dirty_(at(board.unitCount()) + 1, 0),
        levels_(at(board.cellCount()) + 1) {
    queue_.reserve(at(board.cellCount()));
  }

  // Whether the work limit stopped the count before it was done.
  bool gaveUp() const { return gaveUp_; }

  // The candidates of the givens, propagated; false on a contradiction.
  bool start(std::vector<NumberSet>& s, const std::vector<int>& givens) {
    s.assign(at(board_.cellCount()) + 1, kAllNumbers);
    s[0] = 0;
    for (int c = 1; c <= board_.cellCount(); ++c) {
      const int v = valueAt(givens, c);
      if (v != 0 && !narrow(s, c, singleNumberSet(v))) return false;
    }
    return strengthen(s, techniques_);
  }

  // Propagates s again with techniques, looking over every full hexagon afresh.
  bool strengthen(std::span<NumberSet> s, Techniques techniques) {
    techniques_ = techniques;
    if (techniques_ != Techniques::kCellSingles) {
      for (const int u : board_.fullUnits())
        markDirty(u);
    }
    return propagate(s);
  }

  static bool solved(std::span<const NumberSet> s) {
    for (std::size_t c = 1; c < s.size(); ++c) {
      if (!isSingle(s[c])) return false;
    }
    return true;
  }

  // Counts the solutions below a propagated state up to two, keeping the first found.
  void count(std::vector<NumberSet>& s, int& found, std::vector<int>& first) {
    countFrom(s, 0, found, first);
  }

  static std::vector<int> valuesOf(std::span<const NumberSet> s) {
    std::vector<int> v(s.size(), 0);
    for (std::size_t c = 1; c < s.size(); ++c)
      v[c] = numberOf(s[c]);
    return v;
  }

 private:
  void countFrom(const std::vector<NumberSet>& s, std::size_t depth, int& found,
                 std::vector<int>& first) {
    // The cell with the fewest candidates keeps the tree narrow.
    int best = 0;
    int fewest = kHighestNumber + 1;
    for (int c = 1; c <= board_.cellCount(); ++c) {
      const int k = bitCount(s[at(c)]);
      if (k > 1 && k < fewest) {
        fewest = k;
        best = c;
        if (k == 2) break;
      }
    }
    if (best == 0) {
      if (++found == 1) first = valuesOf(s);
      return;
    }
    NumberSet left = s[at(best)];
    while (left != 0 && found < 2) {
      if (workLimit_ >= 0 && work_ > workLimit_) {
        gaveUp_ = true;
        return;
      }
      ++work_;
      const auto pick = static_cast<NumberSet>(1U << std::countr_zero(left));
      left &= static_cast<NumberSet>(~pick);
      std::vector<NumberSet>& trial = levels_[depth];
      trial = s;
      if (narrow(trial, best, pick) && propagate(trial)) countFrom(trial, depth + 1, found, first);
      if (gaveUp_) return;
    }
  }

  // A hexagon is in the ring at most once, so the ring never holds more than all of them.
  void markDirty(int u) {
    if (dirty_[at(u)] != 0) return;
    dirty_[at(u)] = 1;
    ring_[(ringHead_ + ringCount_++) % ring_.size()] = u;
  }

  int takeDirty() {
    const int u = ring_[ringHead_];
    ringHead_ = (ringHead_ + 1) % ring_.size();
    --ringCount_;
    dirty_[at(u)] = 0;
    return u;
  }

  // Narrows cell c to its candidates in keep; false when none are left.
  bool narrow(std::span<NumberSet> s, int c, NumberSet keep) {
    const NumberSet was = s[at(c)];
    const NumberSet now = was & keep;
    if (now == was) return true;
    if (now == 0) return false;
    s[at(c)] = now;
    if (isSingle(now) && queued_[at(c)] == 0) {
      queued_[at(c)] = 1;
      queue_.push_back(c);
    }
    if (techniques_ != Techniques::kCellSingles) {
      for (const int u : board_.unitsOf(c)) {
        if (board_.isFull(u)) markDirty(u);
      }
    }
    return true;
  }

  // A full hexagon holds every number once: a number with no place left is a
  // contradiction, and a number with one place goes there.
  bool lookOver(std::span<NumberSet> s, int u) {
    const std::span<const int> cells = board_.cellsOf(u);
    NumberSet once = 0;
    NumberSet twice = 0;
    NumberSet thrice = 0;
    for (const int c : cells) {
      thrice |= twice & s[at(c)];
      twice |= once & s[at(c)];
      once |= s[at(c)];
    }
    if (once != kAllNumbers) return false;
    const NumberSet alone = once & static_cast<NumberSet>(~twice);
    for (const int c : cells) {
      const NumberSet mine = s[at(c)] & alone;
      if (mine == 0) continue;
      // Two numbers that each fit only this corner cannot both go there.
      if (!isSingle(mine) || !narrow(s, c, mine)) return false;
    }
    if (techniques_ != Techniques::kSharedEdges) return true;
    for (NumberSet pairs = twice & static_cast<NumberSet>(~thrice); pairs != 0;) {
      const auto n = static_cast<NumberSet>(1U << std::countr_zero(pairs));
      pairs &= static_cast<NumberSet>(~n);
      if (!sharedEdge(s, u, n)) return false;
    }
    return true;
  }

  // Number n has two places left in full hexagon u. When they are the ends of an edge,
  // n is on that edge, so every other corner of a hexagon along it loses n.
  bool sharedEdge(std::span<NumberSet> s, int u, NumberSet n) {
    std::array<int, 2> ends{};
    std::size_t found = 0;
    for (const int c : board_.cellsOf(u)) {
      if ((s[at(c)] & n) != 0) ends[found++] = c;
      if (found == 2) break;
    }
    const auto other = static_cast<NumberSet>(~n);
    for (const int v : board_.unitsOf(ends[0])) {
      const std::span<const int> corners = board_.cellsOf(v);
      if (v == u || std::ranges::find(corners, ends[1]) == corners.end()) continue;
      for (const int c : corners) {
        if (c != ends[0] && c != ends[1] && !narrow(s, c, other)) return false;
      }
    }
    return true;
  }

  // Applies the techniques until nothing changes; false on a contradiction. The queue and
  // the dirty hexagons are empty again when it returns.
  bool propagate(std::span<NumberSet> s) {
    const bool ok = drain(s);
    for (const int c : queue_)
      queued_[at(c)] = 0;
    queue_.clear();
    while (ringCount_ > 0)
      takeDirty();
    return ok;
  }

  bool drain(std::span<NumberSet> s) {
    std::size_t head = 0;
    for (;;) {
      while (head < queue_.size()) {
        const int c = queue_[head++];
        ++work_;
        const NumberSet other = static_cast<NumberSet>(~s[at(c)]);
        for (const int p : board_.peers(c)) {
          if (!narrow(s, p, other)) return false;
        }
      }
      if (ringCount_ == 0) return true;
      ++work_;
      if (!lookOver(s, takeDirty())) return false;
    }
  }

  const Topology& board_;
  Techniques techniques_;
  long long workLimit_;  // negative for none
  long long work_ = 0;
  bool gaveUp_ = false;
  // Cells narrowed to one number whose peers have yet to lose it.
  std::vector<int> queue_;
  std::vector<char> queued_;
  // Full hexagons whose corners changed since they were last looked over, a ring.
  std::vector<int> ring_;
  std::size_t ringHead_ = 0;
  std::size_t ringCount_ = 0;
  std::vector<char> dirty_;
  // The candidates tried at each depth; a vector allocates on its first use only.
  std::vector<std::vector<NumberSet>> levels_;
};

// The solution number and clue of a solution map entry ("label=solution,clue").
struct Entry {
  int cell = 0;
  int solution = 0;
  int clue = 0;
};

std::vector<Entry> entriesOf(const Grid& grid) {
  std::vector<Entry> entries;
  const TextList& map = grid.solutionMap();
  Text label;
  Text value;
  for (int i = 1; i <= map.count(); ++i) {
    splitEntry(map, i, label, value);
    Entry e;
    e.cell = grid.findCell(label);
    e.solution = popInteger(value);
    e.clue = popInteger(value);
    if (e.cell > 0) entries.push_back(e);
  }
  return entries;
}

}  // namespace

Puzzle puzzleOf(const Grid& grid, const std::vector<int>& givens) {
  Puzzle puzzle;
  puzzle.topology = grid.sharedTopology();
  const int n = puzzle.cellCount();
  puzzle.values.assign(at(n) + 1, 0);
  for (int c = 1; c <= n && at(c) < givens.size(); ++c)
    puzzle.values[at(c)] = givens[at(c)];
  return puzzle;
}

std::vector<int> givensAt(const Grid& grid, int threshold) {
  std::vector<int> givens(at(grid.cellCount()) + 1, 0);
  for (const Entry& e : entriesOf(grid)) {
    if (e.clue >= threshold) givens[at(e.cell)] = e.solution;
  }
  return givens;
}

std::vector<int> solutionOf(const Grid& grid) {
  std::vector<int> values(at(grid.cellCount()) + 1, 0);
  for (const Entry& e : entriesOf(grid))
    values[at(e.cell)] = e.solution;
  return values;
}

bool hasWholeSolution(const Grid& grid) {
  const std::vector<int> solution = solutionOf(grid);
  return std::none_of(solution.begin() + 1, solution.end(), [](int v) { return v == 0; });
}

std::string_view gradeWord(Grade grade) {
  switch (grade) {
    case Grade::kEasy:
      return "easy";
    case Grade::kMedium:
      return "medium";
    case Grade::kHard:
      return "hard";
    case Grade::kUndecided:
      return "undecided";
    case Grade::kNone:
      break;
  }
  return "none";
}

SolveResult solvePuzzle(const Puzzle& puzzle, long long workLimit) {
  SolveResult result;
  Search search(puzzle.board(), Techniques::kHexagonSingles, workLimit);
  std::vector<NumberSet> s;
  if (!search.start(s, puzzle.values)) return result;
  // Propagation from the givens is the medium technique: when it solves the puzzle, the
  // solution is the only one and the grade is easy or medium.
  if (Search::solved(s)) {
    result.solutions = 1;
    result.solution = Search::valuesOf(s);
    std::vector<NumberSet> singles;
    Search cellsOnly(puzzle.board(), Techniques::kCellSingles);
    const bool easy = cellsOnly.start(singles, puzzle.values) && Search::solved(singles);
    result.grade = easy ? Grade::kEasy : Grade::kMedium;
    return result;
  }
  // The search may use more than the grade counts: it only has to be exact.
  if (search.strengthen(s, Techniques::kSharedEdges)) {
    search.count(s, result.solutions, result.solution);
  }
  if (search.gaveUp()) {
    result.decided = false;
    result.grade = Grade::kUndecided;
  } else {
    result.grade = result.solutions == 1 ? Grade::kHard : Grade::kNone;
  }
  return result;
}

bool breaksRule(const Puzzle& puzzle, const std::vector<int>& values) {
  const Topology& board = puzzle.board();
  for (int c = 1; c <= board.cellCount() && at(c) < values.size(); ++c) {
    if (values[at(c)] == 0) continue;
    for (const int p : board.peers(c)) {
      if (at(p) < values.size() && values[at(p)] == values[at(c)]) return true;
    }
  }
  return false;
}

}  // namespace qiro
