// Tests of the solver: counting solutions, grading, and reading givens from a grid.
#include "game/solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "grid_fixture.h"

namespace qiro {
namespace {

// A hexagon ringed by six others: 24 cells.
constexpr const char* kRing = "X,XA,XB,XC,XD,XE,XF";

std::vector<int> digits(const std::string& values) {
  std::vector<int> v{0};
  for (char c : values)
    v.push_back(c - '0');
  return v;
}

TEST(Solver, CountsAndGrades) {
  struct Case {
    const char* definition;
    std::string givens;
    int solutions;
    Grade grade;
  };
  const Case cases[] = {
      {"X", "123450", 1, Grade::kEasy},
      {"X", "123400", 2, Grade::kNone},
      {"X", "113450", 0, Grade::kNone},  // two peers hold 1
      {"X", "000000", 2, Grade::kNone},
      {kRing, "020000340050000000506003", 1, Grade::kMedium},
      {kRing, "120005000200006503000003", 1, Grade::kHard},
      {"", "", 1, Grade::kEasy},  // nothing to fill
  };
  for (const Case& c : cases) {
    Grid grid = gridOf(c.definition);
    const Puzzle puzzle = puzzleOf(grid, digits(c.givens));
    const SolveResult r = solvePuzzle(puzzle);
    EXPECT_EQ(r.solutions, c.solutions) << c.definition << " " << c.givens;
    EXPECT_EQ(r.grade, c.grade) << c.definition << " " << c.givens;
    if (r.solutions == 0) continue;
    // The solution found keeps the givens and obeys the rule.
    EXPECT_FALSE(breaksRule(puzzle, r.solution));
    ASSERT_EQ(r.solution.size(), puzzle.values.size());
    for (std::size_t i = 1; i < puzzle.values.size(); ++i) {
      if (puzzle.values[i] != 0) {
        EXPECT_EQ(r.solution[i], puzzle.values[i]) << i;
      }
      EXPECT_GE(r.solution[i], 1);
    }
  }
}

TEST(Solver, FullHexagonsHoldEveryNumberOnce) {
  Grid grid = gridOf(kRing);
  const Puzzle puzzle = puzzleOf(grid, digits(std::string(24, '0')));
  EXPECT_EQ(puzzle.board().fullUnits().size(), 7U);  // the middle one closed by the ring
  const SolveResult r = solvePuzzle(puzzle);
  for (const int u : puzzle.board().fullUnits()) {
    NumberSet seen = 0;
    for (const int c : puzzle.board().cellsOf(u))
      seen |= singleNumberSet(r.solution[static_cast<std::size_t>(c)]);
    EXPECT_EQ(seen, kAllNumbers);
  }
  EXPECT_TRUE(breaksRule(puzzle, digits("110000000000000000000000")));
}

TEST(Solver, GivensComeFromTheSolutionMapByClue) {
  // Cells :AB (1), :AF (2) and C:AF (3) with clues 100, 90 and 80.
  Grid grid = gridOf("X,WJJ%100,VKJ%90,CVLJ%80");
  EXPECT_EQ(givensAt(grid, 100), digits("100000"));
  EXPECT_EQ(givensAt(grid, 85), digits("120000"));
  EXPECT_EQ(givensAt(grid, 75), digits("123000"));
  EXPECT_EQ(solutionOf(grid), digits("123000"));
  EXPECT_EQ(gradeWord(Grade::kMedium), "medium");
}

// Every hexagon within radius steps of the origin, as definition tokens.
std::string regionOf(int radius) {
  std::string tokens = "X";
  for (int d = 0; d < 6; ++d) {
    const char along = static_cast<char>('A' + d);
    const char turn = static_cast<char>('A' + (d + 2) % 6);
    for (int r = 1; r <= radius; ++r) {
      for (int k = 0; k < r; ++k)
        tokens += ",X" + std::string(static_cast<std::size_t>(r), along) +
                  std::string(static_cast<std::size_t>(k), turn);
    }
  }
  return tokens;
}

// A search that reaches its work limit says so instead of guessing, and keeps the
// solution it had found; with room to work, the same puzzle is decided.
TEST(Solver, TheWorkLimitGivesAnHonestUndecided) {
  Grid grid = gridOf(regionOf(2).c_str());
  ASSERT_EQ(grid.cellCount(), 54);
  const Puzzle puzzle = puzzleOf(grid, {});
  const SolveResult cut = solvePuzzle(puzzle, 20);
  EXPECT_FALSE(cut.decided);
  EXPECT_EQ(cut.grade, Grade::kUndecided);
  EXPECT_EQ(gradeWord(cut.grade), "undecided");
  EXPECT_LE(cut.solutions, 1);
  const SolveResult whole = solvePuzzle(puzzle);
  EXPECT_TRUE(whole.decided);
  EXPECT_EQ(whole.solutions, 2);
  EXPECT_FALSE(breaksRule(puzzle, whole.solution));
}

// The plain references for the differential test below: every assignment tried cell by
// cell in order, and the two techniques rescanning the whole board until nothing changes.
struct Enumeration {
  int solutions = 0;  // stops at 2
  std::vector<int> first;
};

void enumerate(const Topology& board, std::vector<int>& values, int c, Enumeration& found) {
  if (found.solutions >= 2) return;
  if (c > board.cellCount()) {
    for (const int u : board.fullUnits()) {
      NumberSet seen = 0;
      for (const int x : board.cellsOf(u))
        seen |= singleNumberSet(values[static_cast<std::size_t>(x)]);
      if (seen != kAllNumbers) return;
    }
    if (++found.solutions == 1) found.first = values;
    return;
  }
  const int given = values[static_cast<std::size_t>(c)];
  for (int n = 1; n <= kHighestNumber; ++n) {
    if (given != 0 && n != given) continue;
    const auto peers = board.peers(c);
    if (std::ranges::any_of(peers, [&](int p) { return values[static_cast<std::size_t>(p)] == n; }))
      continue;
    values[static_cast<std::size_t>(c)] = n;
    enumerate(board, values, c + 1, found);
  }
  values[static_cast<std::size_t>(c)] = given;
}

bool solvedBySingles(const Topology& board, const std::vector<int>& givens, bool inHexagons) {
  const auto n = static_cast<std::size_t>(board.cellCount());
  std::vector<NumberSet> sets(n + 1, kAllNumbers);
  std::vector<bool> placed(n + 1, false);
  for (std::size_t c = 1; c <= n; ++c) {
    if (givens[c] != 0) sets[c] = singleNumberSet(givens[c]);
  }
  for (bool changed = true; changed;) {
    changed = false;
    for (int c = 1; c <= board.cellCount(); ++c) {
      const NumberSet set = sets[static_cast<std::size_t>(c)];
      if (bitCount(set) != 1 || placed[static_cast<std::size_t>(c)]) continue;
      placed[static_cast<std::size_t>(c)] = changed = true;
      for (const int p : board.peers(c))
        sets[static_cast<std::size_t>(p)] &= static_cast<NumberSet>(~set);
    }
    for (const int u : inHexagons ? board.fullUnits() : std::span<const int>{}) {
      for (int number = 1; number <= kHighestNumber; ++number) {
        std::vector<int> places;
        for (const int c : board.cellsOf(u)) {
          if (hasNumber(sets[static_cast<std::size_t>(c)], number)) places.push_back(c);
        }
        const auto only = static_cast<std::size_t>(places.size() == 1 ? places.front() : 0);
        if (only != 0 && sets[only] != singleNumberSet(number)) {
          sets[only] = singleNumberSet(number);
          changed = true;
        }
      }
    }
  }
  return std::ranges::all_of(sets.begin() + 1, sets.end(),
                             [](NumberSet s) { return bitCount(s) == 1; });
}

// On small random boards, the count, the solution and the grade agree with the plain
// references, for givens drawn from a solution and for givens that break it.
TEST(Solver, AgreesWithPlainEnumerationOnRandomBoards) {
  const std::string region = regionOf(2);
  std::vector<std::string> hexagons;
  for (std::size_t from = 0; from < region.size();) {
    const std::size_t to = std::min(region.find(',', from), region.size());
    hexagons.push_back(region.substr(from, to - from));
    from = to + 1;
  }
  std::mt19937 rng(7);
  const auto draw = [&rng](int below) {
    return static_cast<int>(rng() % static_cast<unsigned>(below));
  };
  std::array<int, 3> seen{};    // boards with 0, 1 and 2+ solutions
  std::array<int, 3> grades{};  // boards with one solution, easy, medium and hard
  for (int trial = 0; trial < 300; ++trial) {
    std::shuffle(hexagons.begin() + 1, hexagons.end(), rng);
    std::string tokens = "X";
    for (std::size_t k = 1; k <= 1 + static_cast<std::size_t>(trial % 5); ++k)
      tokens += "," + hexagons[k];
    Grid grid = gridOf(tokens.c_str());
    const Topology& board = grid.topology();
    const auto n = static_cast<std::size_t>(board.cellCount());

    // A random solution: the plain enumeration's first, its numbers relabelled at random.
    std::vector<int> empty(n + 1, 0);
    Enumeration any;
    enumerate(board, empty, 1, any);
    ASSERT_GE(any.solutions, 1) << tokens;
    std::array<int, kHighestNumber + 1> relabel{0, 1, 2, 3, 4, 5, 6};
    std::shuffle(relabel.begin() + 1, relabel.end(), rng);
    std::vector<int> givens(n + 1, 0);
    for (std::size_t c = 1; c <= n; ++c) {
      if (trial % 2 == 0 || draw(100) < 20 + trial % 50)
        givens[c] = relabel[static_cast<std::size_t>(any.first[c])];
    }
    if (trial % 2 == 0) {
      // Givens taken away in random order while one solution is left: the puzzles that
      // need the most of the techniques.
      std::vector<std::size_t> order(n);
      std::iota(order.begin(), order.end(), 1);
      std::shuffle(order.begin(), order.end(), rng);
      for (const std::size_t c : order) {
        std::vector<int> fewer = givens;
        fewer[c] = 0;
        Enumeration left;
        enumerate(board, fewer, 1, left);
        if (left.solutions == 1) givens[c] = 0;
      }
    }
    if (trial % 4 == 0)
      givens[static_cast<std::size_t>(draw(static_cast<int>(n))) + 1] = 1 + draw(6);

    std::vector<int> values = givens;
    Enumeration expected;
    enumerate(board, values, 1, expected);
    const Puzzle puzzle = puzzleOf(grid, givens);
    const SolveResult r = solvePuzzle(puzzle);
    ++seen[static_cast<std::size_t>(expected.solutions)];
    ASSERT_TRUE(r.decided);
    ASSERT_EQ(r.solutions, expected.solutions) << tokens << " trial " << trial;
    if (expected.solutions == 1) {
      EXPECT_EQ(r.solution, expected.first) << tokens << " trial " << trial;
      const Grade grade = solvedBySingles(board, givens, false)  ? Grade::kEasy
                          : solvedBySingles(board, givens, true) ? Grade::kMedium
                                                                 : Grade::kHard;
      EXPECT_EQ(r.grade, grade) << tokens << " trial " << trial;
      ++grades[static_cast<std::size_t>(grade)];
    } else {
      EXPECT_EQ(r.grade, Grade::kNone);
    }
    if (expected.solutions == 2) {
      // One of several: it must still be a solution of these givens.
      EXPECT_FALSE(breaksRule(puzzle, r.solution));
      for (std::size_t c = 1; c <= n; ++c) {
        EXPECT_TRUE(givens[c] == 0 || r.solution[c] == givens[c]) << tokens << " cell " << c;
      }
      for (const int u : board.fullUnits()) {
        NumberSet held = 0;
        for (const int c : board.cellsOf(u))
          held |= singleNumberSet(r.solution[static_cast<std::size_t>(c)]);
        EXPECT_EQ(held, kAllNumbers) << tokens;
      }
    }
  }
  // The random boards reach every outcome.
  for (const int count : seen)
    EXPECT_GT(count, 10);
  for (const int count : grades)
    EXPECT_GT(count, 5);
}

}  // namespace
}  // namespace qiro
