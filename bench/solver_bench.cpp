// Time of the solver alone: counting the solutions of every built-in grid at every level,
// and of the largest grid at its hardest level.
#include <benchmark/benchmark.h>

#include <string_view>
#include <vector>

#include "content/builtin_grids.h"
#include "game/grid.h"
#include "game/levels.h"
#include "game/solver.h"

namespace qiro {
namespace {

// The puzzle of every level of a built-in grid, as the solve command builds them.
std::vector<Puzzle> levelsOf(const BuiltinGrid& entry) {
  Grid grid;
  grid.setfromgrivecdef(definitionTokensOf(plainLinesOf(entry)));
  grid.prepareForPlay();
  std::vector<Puzzle> puzzles;
  for (int level = 1; level <= 7; ++level) {
    setLevel(grid, level);
    puzzles.push_back(puzzleOf(grid, givensAt(grid, grid.levels().effectiveThreshold)));
  }
  return puzzles;
}

void timeSolving(benchmark::State& state, const std::vector<Puzzle>& puzzles) {
  int unique = 0;
  for (auto _ : state) {
    unique = 0;
    for (const Puzzle& puzzle : puzzles)
      unique += solvePuzzle(puzzle).solutions == 1 ? 1 : 0;
    benchmark::DoNotOptimize(unique);
  }
  state.counters["puzzles"] = static_cast<double>(puzzles.size());
  state.counters["unique"] = unique;
}

void solveEveryBuiltinLevel(benchmark::State& state) {
  std::vector<Puzzle> puzzles;
  for (const BuiltinGrid& entry : builtinGrids()) {
    for (Puzzle& p : levelsOf(entry))
      puzzles.push_back(std::move(p));
  }
  timeSolving(state, puzzles);
}
BENCHMARK(solveEveryBuiltinLevel)->Unit(benchmark::kMillisecond);

// Grid 2043-12 at level 6: the most cells with the fewest givens.
void solveTheLargestGridAtLevelSix(benchmark::State& state) {
  const std::vector<Puzzle> puzzles = levelsOf(*findBuiltinEntry("2043-12"));
  timeSolving(state, {puzzles[5]});
}
BENCHMARK(solveTheLargestGridAtLevelSix)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qiro
