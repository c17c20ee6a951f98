// Time of one hint on the largest built-in grid at its hardest level: from the givens,
// half-way through the hints' own solution, and at the slowest step on the way.
#include <benchmark/benchmark.h>

#include <limits>

#include "content/builtin_grids.h"
#include "game/grid.h"
#include "game/hints.h"
#include "game/levels.h"
#include "game/moves.h"

namespace qiro {
namespace {

// Grid 2043-12 at level 6 from its givens, with the hints played (numbers placed and
// eliminations set as marks) until one of the counts is reached.
Grid largestGridAfter(int hints, int placements) {
  Grid grid;
  grid.setfromgrivecdef(definitionTokensOf(plainLinesOf(*findBuiltinEntry("2043-12"))));
  runPostLoadSteps(grid);
  setLevel(grid, 6);
  grid.prepareForPlay();
  int placed = 0;
  for (int played = 0; played < hints && placed < placements; ++played) {
    const Hint hint = nextHint(grid);
    if (hint.kind == HintKind::kElimination) {
      applyElimination(grid, hint);
      continue;
    }
    if (hint.number == 0) break;
    grid.setCellValue(hint.cell, hint.number);
    ++placed;
  }
  return grid;
}

// The same with tenths of its empty cells filled by the hints.
Grid largestGridAt(int tenths) {
  const Grid givens = largestGridAfter(0, 0);
  int empty = 0;
  for (int c = 1; c <= givens.cellCount(); ++c)
    empty += givens.cellIsEmpty(c) ? 1 : 0;
  return largestGridAfter(std::numeric_limits<int>::max(), empty * tenths / 10);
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

// The slowest step on the way (hint_worst finds it): a chain, after the first hints played.
void slowestHintOnTheLargestGrid(benchmark::State& state) {
  Grid grid = largestGridAfter(static_cast<int>(state.range(0)), std::numeric_limits<int>::max());
  timeNextHint(state, grid);
}
BENCHMARK(slowestHintOnTheLargestGrid)->Arg(82)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qiro
