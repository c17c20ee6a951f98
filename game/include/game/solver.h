// A solver for tools and tests: counts the solutions of a grid's puzzle at a level and
// grades it by the simplest techniques that solve it without guessing.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/grid.h"
#include "game/number_set.h"
#include "game/topology.h"

namespace qiro {

// A puzzle as the solver sees it: the board's shared structure and the values of cells 1
// to n (0 empty; a shorter vector leaves the cells past its end empty).
struct Puzzle {
  std::shared_ptr<const Topology> topology = Topology::empty();
  std::vector<int> values;  // entry 0 unused

  const Topology& board() const { return *topology; }
  int cellCount() const { return topology->cellCount(); }
};

// The puzzle of a grid with the given values; every cell given one that is not 0. The
// grid's definition must have been read.
Puzzle puzzleOf(const Grid& grid, const std::vector<int>& givens);
// The solution values of the cells whose clue reaches threshold (0 for the others), read
// from the grid's solution map.
std::vector<int> givensAt(const Grid& grid, int threshold);
// The full solution of the grid's solution map (0 where a cell has none).
std::vector<int> solutionOf(const Grid& grid);
// Whether the solution map gives every cell its number.
bool hasWholeSolution(const Grid& grid);

// The simplest techniques that solve a puzzle without guessing.
enum class Grade {
  kEasy,       // cells with a single allowed number
  kMedium,     // also numbers that fit only one corner of a full hexagon
  kHard,       // needs trial and error
  kNone,       // no single solution
  kUndecided,  // the search gave up at its work limit
};
std::string_view gradeWord(Grade grade);

struct SolveResult {
  int solutions = 0;  // 0, 1, or 2 meaning two or more; those found so far when undecided
  Grade grade = Grade::kNone;
  std::vector<int> solution;  // the first solution found, when there is one
  bool decided = true;        // false when the work limit ended the search first
};
// The search is exact: it propagates single candidates and numbers with a single place in
// a full hexagon, then tries each number of a cell with the fewest candidates, until it
// has found two solutions or none is left. Its work is counted in steps: a search node, a
// cell's number taken from its peers, a full hexagon looked over. The hardest board of up
// to 100 hexagons needs well under a million; the limit only stops a hand-made puzzle
// beyond anything the game holds.
constexpr long long kSolveWorkLimit = 1'000'000'000;
SolveResult solvePuzzle(const Puzzle& puzzle, long long workLimit = kSolveWorkLimit);

// Whether values break the rule: two peers holding the same number.
bool breaksRule(const Puzzle& puzzle, const std::vector<int>& values);

}  // namespace qiro
