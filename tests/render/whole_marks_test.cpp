// Every built-in grid at every zoom step the game offers, with all six pencil marks on every
// empty cell and every hexagon outlined as a selection: no line may cover any part of a
// mark, and every hexagon centre dot shows its white fill.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "content/builtin_grids.h"
#include "content/grid_collection.h"
#include "game/number_set.h"
#include "platform/app.h"
#include "platform/canvas.h"
#include "render/board.h"
#include "render/board_painter.h"
#include "render/palette.h"

namespace qiro {
namespace {

constexpr int kMargin = 20;
constexpr int kZoomSteps[] = {40, 50, 60, 70};
constexpr std::pair<int, int> kDotFill[] = {{-1, -1}, {0, -1}, {-1, 0}, {0, 0}};
constexpr std::pair<int, int> kDotRim[] = {{-2, -1}, {-2, 0}, {1, -1}, {1, 0},
                                           {-1, -2}, {0, -2}, {-1, 1}, {0, 1}};

struct Ink {
  int dx;
  int dy;
  unsigned colour;
};

// The pixels mark k paints on a clear cell, relative to the point its text is written at
// (the top centre): every pixel that is not the cell's own colour.
std::vector<Ink> markAlone(const BoardSizes& sizes, int k) {
  const unsigned fill = displayPalette().cellFill;
  const int side = 4 * sizes.markHeight;
  Layer layer(side, side, fill);
  {
    Canvas canvas(layer);
    canvas.setFont({sizes.markHeight, sizes.markWidth, 0, false, 200, "Arial"});
    canvas.setTextColour(kMarkColour);
    canvas.setTextBackground(fill, false);
    canvas.setTextCentred(true);
    canvas.textOut(side / 2, side / 4, std::string(1, static_cast<char>('0' + k)));
  }
  std::vector<Ink> ink;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      if (layer.pixel(x, y) != fill) ink.push_back({x - side / 2, y - side / 4, layer.pixel(x, y)});
    }
  }
  return ink;
}

TEST(WholeMarks, NoLineCoversAMarkOrACentreDotOnAnyBuiltInGridAtAnyZoom) {
  ensureApplication();
  GridCollection collection;
  Grid grid;
  Board board(grid);
  for (const BuiltinGrid& entry : builtinGrids()) {
    for (const int zoom : kZoomSteps) {
      for (const bool large : {false, true}) {
        const std::string where = std::string(entry.key) + " at zoom " + std::to_string(zoom) +
                                  (large ? ", large marks" : "");
        ASSERT_TRUE(collection.loadBuiltinGrid(board, entry.key)) << where;
        board.setCellSizePx(zoom);
        board.setLargeMarks(large);
        board.setCellStyle(kTriangleCellStyle);
        grid.prepareForPlay();
        for (int c = 1; c <= grid.cellCount(); ++c) {
          if (grid.cellIsEmpty(c)) grid.setMarks(c, kAllNumbers);
        }

        const Box box = grid.boundingBox();
        const int originX = kMargin - box.left;
        const int originY = kMargin + box.top;
        Layer page(box.right - box.left + 2 * kMargin, box.top - box.bottom + 2 * kMargin);
        {
          Canvas canvas(page);
          DrawingContext context;
          context.setUpScreenPage(96, page.width(), page.height(), originX, originY, &canvas);
          PaintState state;
          constexpr Colour kColours[] = {kSelectionOldest, kSelectionPrevious, kSelectionNewest};
          for (int i = 1; i <= grid.touchingCount(); ++i)
            state.outlines.push_back({i, kColours[i % 3]});
          paintBoardBackground(board, context, state);
          paintBoardContent(board, context, state);
        }

        const BoardSizes sizes = board.sizes();
        int marks = 0;
        int covered = 0;
        std::string first;
        for (int k = 1; k <= 6; ++k) {
          const std::vector<Ink> alone = markAlone(sizes, k);
          ASSERT_FALSE(alone.empty()) << where << " mark " << k;
          for (int c = 1; c <= grid.cellCount(); ++c) {
            if (!grid.cellIsEmpty(c)) continue;
            ++marks;
            const Point at = grid.markPosition(c, k);
            const int x = originX + at.x;
            const int y = originY - at.y - sizes.markLift;
            for (const Ink& ink : alone) {
              if (page.pixel(x + ink.dx, y + ink.dy) == ink.colour) continue;
              if (covered++ == 0) {
                first = "cell " + std::to_string(c) + " mark " + std::to_string(k) + " at " +
                        std::to_string(x + ink.dx) + "," + std::to_string(y + ink.dy);
              }
              break;
            }
          }
        }
        EXPECT_GT(marks, 0) << where;
        EXPECT_EQ(covered, 0) << where << ": " << covered << " marks not whole, first " << first;

        // A dot of radius 2 (at 96 dots per inch) fills the four pixels round the centre
        // point and rims them in black.
        int hidden = 0;
        for (int h = 1; h <= grid.hexagonCount(); ++h) {
          const Point centre = grid.hexagonCentre(h);
          const int x = originX + centre.x;
          const int y = originY - centre.y;
          bool whole = true;
          for (const auto& [dx, dy] : kDotFill)
            whole = whole && page.pixel(x + dx, y + dy) == kCentreDotFill;
          for (const auto& [dx, dy] : kDotRim)
            whole = whole && page.pixel(x + dx, y + dy) == kCentreDotOutline;
          if (!whole && hidden++ == 0) first = "hexagon " + std::to_string(h);
        }
        EXPECT_EQ(hidden, 0) << where << ": " << hidden << " centre dots covered, first " << first;
      }
    }
  }
}

// Large marks are at least 8 pixels high from zoom 50, where the usual ones are 8 at most.
TEST(WholeMarks, LargeMarksAreAtLeastEightPixelsHighFromZoom50) {
  ensureApplication();
  Grid grid;
  Board board(grid);
  const auto height = [&](int zoom, bool large) {
    board.setCellSizePx(zoom);
    board.setLargeMarks(large);
    int lowest = 1000;
    for (int k = 1; k <= 6; ++k) {
      int top = 1000;
      int bottom = -1000;
      for (const Ink& ink : markAlone(board.sizes(), k)) {
        top = std::min(top, ink.dy);
        bottom = std::max(bottom, ink.dy);
      }
      lowest = std::min(lowest, bottom - top + 1);
    }
    return lowest;
  };
  for (const int zoom : {50, 60, 70})
    EXPECT_GE(height(zoom, true), 8) << "zoom " << zoom;
  EXPECT_LE(height(50, false), 8) << "the usual marks";
  EXPECT_GT(height(50, true), height(50, false));
  EXPECT_EQ(height(40, true), height(40, false)) << "no room for larger ones at zoom 40";
}

}  // namespace
}  // namespace qiro
