// Fuzz target: a game state text decoded into a built-in grid and replayed, then written
// out and read back, which must give the same state.
#include <cstdlib>
#include <vector>

#include "content/builtin_grids.h"
#include "fuzz_input.h"
#include "game/game_state.h"
#include "game/grid.h"
#include "game/levels.h"

namespace {

// The built-in grids read and prepared once at each level; every run starts from a copy.
const qiro::Grid& preparedGrid(std::size_t which, int level) {
  static const std::vector<qiro::Grid> all = [] {
    std::vector<qiro::Grid> grids;
    for (const qiro::BuiltinGrid& entry : qiro::builtinGrids()) {
      for (int l = 1; l <= 7; ++l) {
        qiro::Grid& grid = grids.emplace_back();
        grid.setfromgrivecdef(qiro::definitionTokensOf(qiro::plainLinesOf(entry)));
        qiro::setLevel(grid, l);
        grid.prepareForPlay();
      }
    }
    return grids;
  }();
  return all[(which * 7 + static_cast<std::size_t>(level - 1)) % all.size()];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qiro;
  FuzzInput input(data, size);
  const int which = input.byte();
  const int level = 1 + input.byte() % 7;

  Grid grid = preparedGrid(static_cast<std::size_t>(which), level);
  (void)decodeState(grid, Text(input.rest()));
  grid.prepareForPlay();
  const Text state = encodeState(grid);

  Grid again = preparedGrid(static_cast<std::size_t>(which), level);
  if (decodeState(again, state) != StateFit::kFits) std::abort();
  again.prepareForPlay();
  if (encodeState(again).view() != state.view()) std::abort();
  return 0;
}
