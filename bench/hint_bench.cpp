// Time of one hint on the largest built-in grid at its hardest level: from the givens, and
// half-way through the hints' own solution.
#include <benchmark/benchmark.h>

#include "content/builtin_grids.h"
#include "game/grid.h"
#include "game/hints.h"
#include "game/levels.h"
#include "game/moves.h"

namespace qiro {
namespace {

// Grid 2043-12 at level 6 from its givens, with the first steps of the hints placed:
// filled tenths of the empty cells.
Grid largestGridAt(int tenths) {
  Grid grid;
  grid.setfromgrivecdef(definitionTokensOf(plainLinesOf(*findBuiltinEntry("2043-12"))));
  runPostLoadSteps(grid);
  setLevel(grid, 6);
  grid.prepareForPlay();
  int empty = 0;
  for (int c = 1; c <= grid.cellCount(); ++c)
    empty += grid.cellIsEmpty(c) ? 1 : 0;
  for (int placed = 0; placed < empty * tenths / 10; ++placed) {
    const Hint hint = nextHint(grid);
    if (hint.number == 0) break;
    grid.setCellValue(hint.cell, hint.number);
  }
  return grid;
}

void nextHintOnTheLargestGrid(benchmark::State& state) {
  Grid grid = largestGridAt(static_cast<int>(state.range(0)));
  Technique technique = Technique::kLastCorner;
  for (auto _ : state) {
    const Hint hint = nextHint(grid);
    technique = hint.technique;
    benchmark::DoNotOptimize(hint.cell);
  }
  state.counters["cells"] = grid.cellCount();
  state.counters["technique"] = static_cast<double>(technique);
}
// From the givens, and half-way.
BENCHMARK(nextHintOnTheLargestGrid)->Arg(0)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qiro
