// Time of the board's background pass and content pass on a board of 486 cells at zoom 70,
// the content pass also with a cell's hexagons tinted.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "game/grid.h"
#include "game/moves.h"
#include "patch_definition.h"
#include "platform/app.h"
#include "platform/canvas.h"
#include "render/board.h"
#include "render/board_painter.h"

namespace qiro {
namespace {

constexpr int kZoom = 70;

// The board, a layer just large enough for it, and a screen context drawing on it.
struct Page {
  Grid grid;
  Board board{grid};
  Layer layer{1, 1};
  std::unique_ptr<Canvas> canvas;
  DrawingContext context;
  PaintState state;

  Page() {
    ensureApplication();
    grid.setfromgrivecdef(patchDefinition(8));
    board.setCellSizePx(kZoom);
    board.setCellStyle(kTriangleCellStyle);
    grid.prepareForPlay();
    fillHalfway(grid, true);
    const Box box = grid.boundingBox();
    const int width = box.right - box.left + 1;
    const int height = box.top - box.bottom + 1;
    layer = Layer(width, height);
    canvas = std::make_unique<Canvas>(layer);
    context.setUpScreenPage(96, width, height, -box.left, box.top, canvas.get());
  }
};

void backgroundPass(benchmark::State& state) {
  Page page;
  for (auto _ : state)
    paintBoardBackground(page.board, page.context, page.state);
  state.counters["cells"] = page.grid.cellCount();
}
BENCHMARK(backgroundPass)->Unit(benchmark::kMillisecond);

// Onto the finished background each time, as the frame layer starts as its copy.
void contentPass(benchmark::State& state) {
  Page page;
  paintBoardBackground(page.board, page.context, page.state);
  for (auto _ : state)
    paintBoardContent(page.board, page.context, page.state);
  state.counters["cells"] = page.grid.cellCount();
}
BENCHMARK(contentPass)->Unit(benchmark::kMillisecond);

// The same with a cell's hexagons tinted: a cell in the middle of the board, so that all
// three of its hexagons are full.
void contentPassWithTint(benchmark::State& state) {
  Page page;
  const Grid& grid = page.grid;
  const Box box = grid.boundingBox();
  const int midX = (box.left + box.right) / 2;
  const int midY = (box.top + box.bottom) / 2;
  auto distance = [&](int c) {
    return std::abs(grid.cellX(c) - midX) + std::abs(grid.cellY(c) - midY);
  };
  int middle = 1;
  for (int c = 2; c <= grid.cellCount(); ++c) {
    if (distance(c) < distance(middle)) middle = c;
  }
  page.state.tintedCell = middle;
  paintBoardBackground(page.board, page.context, page.state);
  for (auto _ : state)
    paintBoardContent(page.board, page.context, page.state);
  state.counters["cells"] = page.grid.cellCount();
  state.counters["tinted"] = page.state.tintedCell;
}
BENCHMARK(contentPassWithTint)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qiro
