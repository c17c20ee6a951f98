// Time of one move (fresh allowed sets, then the click), of a game state round trip and of
// the decoding of a long state.
#include <benchmark/benchmark.h>

#include <string>

#include "game/game_state.h"
#include "game/grid.h"
#include "game/move_history.h"
#include "game/moves.h"
#include "patch_definition.h"

namespace qiro {
namespace {

// The first empty cell that allows a number, and that number.
std::pair<int, int> playableCell(Grid& grid) {
  recomputeAllowed(grid);
  for (int c = 1; c <= grid.cellCount(); ++c) {
    for (int n = 1; n <= kHighestNumber; ++n) {
      if (grid.cellIsEmpty(c) && isAllowed(grid, c, n)) return {c, n};
    }
  }
  return {0, 0};
}

// One iteration is one click; the clicks alternate between placing a number and erasing
// it again, so the board (and the history, whose two records cancel) stays the same.
void recomputeAndPlay(benchmark::State& state) {
  Grid grid;
  grid.setfromgrivecdef(patchDefinition(static_cast<int>(state.range(0))));
  fillHalfway(grid, false);
  const auto [cell, number] = playableCell(grid);
  MoveHistory history;
  for (auto _ : state) {
    recomputeAllowed(grid);
    const PlayResult result = playCurrent(grid, history, cell, number);
    if (result.outcome == PlayOutcome::kRefused) state.SkipWithError("the click was refused");
    benchmark::DoNotOptimize(result);
  }
  state.counters["cells"] = grid.cellCount();
}
BENCHMARK(recomputeAndPlay)->Arg(8)->Unit(benchmark::kMicrosecond);

// Decoding the state a grid encodes writes the same numbers and marks back.
void encodeAndDecode(benchmark::State& state) {
  Grid grid;
  grid.setfromgrivecdef(patchDefinition(static_cast<int>(state.range(0))));
  fillHalfway(grid, false);
  const Text before = encodeState(grid);
  for (auto _ : state) {
    const Text text = encodeState(grid);
    (void)decodeState(grid, text);
    benchmark::DoNotOptimize(text.c_str());
  }
  if (encodeState(grid).view() != before.view()) state.SkipWithError("the state changed");
  state.counters["cells"] = grid.cellCount();
  state.counters["characters"] = before.length();
}
BENCHMARK(encodeAndDecode)->Arg(8)->Unit(benchmark::kMicrosecond);

// A state of N "K" (three empty cells each), as a hand-made file or the tool's input may
// hold, far longer than the grid: its expansion is linear, so the time per "K" stays flat
// as N grows.
void decodeLongState(benchmark::State& state) {
  Grid grid;
  grid.setfromgrivecdef(patchDefinition(2));
  grid.prepareForPlay();
  const auto length = static_cast<std::size_t>(state.range(0));
  const Text text = Text::fromBytes(std::string(length, 'K'));
  for (auto _ : state) {
    const StateFit fit = decodeState(grid, text);
    benchmark::DoNotOptimize(fit);
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(decodeLongState)
    ->RangeMultiplier(4)
    ->Range(1 << 14, 1 << 22)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qiro
