// Time of one hint on the largest built-in grid at its hardest level: from the givens,
// half-way through the hints' own solution, and at the slowest steps on the way.
#include <benchmark/benchmark.h>

#include "content/builtin_grids.h"
#include "game/grid.h"
#include "game/hints.h"
#include "game/levels.h"
#include "game/moves.h"

namespace qiro {
namespace {

// Grid 2043-12 at level 6 from its givens, with the first steps of the hints placed.
Grid largestGridAfter(int steps) {
  Grid grid;
  grid.setfromgrivecdef(definitionTokensOf(plainLinesOf(*findBuiltinEntry("2043-12"))));
  runPostLoadSteps(grid);
  setLevel(grid, 6);
  grid.prepareForPlay();
  for (int placed = 0; placed < steps; ++placed) {
    const Hint hint = nextHint(grid);
    if (hint.number == 0) break;
    grid.setCellValue(hint.cell, hint.number);
  }
  return grid;
}

// The same with tenths of its empty cells filled by the hints.
Grid largestGridAt(int tenths) {
  const Grid givens = largestGridAfter(0);
  int empty = 0;
  for (int c = 1; c <= givens.cellCount(); ++c)
    empty += givens.cellIsEmpty(c) ? 1 : 0;
  return largestGridAfter(empty * tenths / 10);
}

void timeNextHint(benchmark::State& state, Grid& grid) {
  Technique technique = Technique::kLastCorner;
  for (auto _ : state) {
    const Hint hint = nextHint(grid);
    technique = hint.technique;
    benchmark::DoNotOptimize(hint.cell);
  }
  state.counters["cells"] = grid.cellCount();
  state.counters["technique"] = static_cast<double>(technique);
}

void nextHintOnTheLargestGrid(benchmark::State& state) {
  Grid grid = largestGridAt(static_cast<int>(state.range(0)));
  timeNextHint(state, grid);
}
// From the givens, and half-way.
BENCHMARK(nextHintOnTheLargestGrid)->Arg(0)->Arg(5)->Unit(benchmark::kMillisecond);

// The slowest step on the way (hint_worst finds it): the chains after the first steps
// placed.
void slowestHintOnTheLargestGrid(benchmark::State& state) {
  Grid grid = largestGridAfter(static_cast<int>(state.range(0)));
  timeNextHint(state, grid);
}
BENCHMARK(slowestHintOnTheLargestGrid)->Arg(5)->Arg(6)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qiro
