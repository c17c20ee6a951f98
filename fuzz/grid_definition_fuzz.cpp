// Fuzz target: grid definition lines read as the collection reads them, then every
// derivation, a level, a move, the game state round trip and the solver.
#include <cstdlib>

#include "content/builtin_grids.h"
#include "fuzz_input.h"
#include "game/game_state.h"
#include "game/grid.h"
#include "game/levels.h"
#include "game/move_history.h"
#include "game/moves.h"
#include "game/solver.h"

namespace qiro {
namespace {

// A small work limit: the solver is exercised, not relied on, and no input may stall.
constexpr long kFuzzSolveWork = 200'000;

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace
}  // namespace qiro

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qiro;
  FuzzInput input(data, size);
  const int shape = input.byte();
  const int level = input.byte() % 8;
  const int action = input.byte();

  Grid grid;
  grid.setfromgrivecdef(definitionTokensOf(input.lines()));
  grid.setRotation(60 * (shape % 6));
  grid.setHexagonSize(20 + 10 * ((shape / 6) % 8));
  grid.prepareForPlay();
  grid.computeMarkTable();
  const Box box = grid.boundingBox();
  check(box.left <= box.right);

  const int cells = grid.cellCount();
  for (int c = 1; c <= cells; ++c) {
    (void)grid.cellAt(grid.cellX(c), grid.cellY(c));
    (void)grid.markPosition(c, 1 + c % 6);
    (void)grid.cellName(c, true, " ");
  }
  (void)grid.hexagonAt(box.left, box.top);
  (void)grid.touchingHexagonAt(box.right, box.bottom);

  if (level > 0) {
    setLevel(grid, level);
    grid.prepareForPlay();
  }
  if (cells > 0) {
    MoveHistory history;
    recomputeAllowed(grid);
    (void)playCurrent(grid, history, 1 + action % cells, action % 7,
                      {.cleanMarks = (action & 4) != 0});
    markClick(grid, 1 + (action / 7) % cells, action % 6,
              {.toggleOnly = (action & 1) != 0, .candidatesOnly = (action & 2) != 0});
  }
  // A state the grid wrote itself reads back into the same state.
  const Text state = encodeState(grid);
  (void)decodeState(grid, state);
  grid.prepareForPlay();
  check(encodeState(grid).view() == state.view());

  const SolveResult solved =
      solvePuzzle(puzzleOf(grid, givensAt(grid, grid.levels().effectiveThreshold)), kFuzzSolveWork);
  if (solved.solutions > 0 && solved.decided) {
    check(!breaksRule(puzzleOf(grid, {}), solved.solution));
  }
  return 0;
}
