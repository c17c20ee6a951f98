// The tint of a cell's hexagons, the clash display and the cell cursor, read back from the
// pixels of an off-screen page.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "hexagon/neighbourhood.h"
#include "hexagon/shape.h"
#include "paint_fixture.h"
#include "render/board_painter.h"
#include "render/palette.h"

namespace qiro {
namespace {

// The origin hexagon and its six neighbours at zoom 70: the inner corners have three full
// hexagons, the outer ones partial hexagons that reach off the board.
class OverlayPaint : public PaintFixture {
 protected:
  void SetUp() override {
    load("X,XA,XB,XC,XD,XE,XF");
    plain = paint(kBackground | kContent);
  }

  // The cell whose corner lies at (or within a pixel of) a board point.
  int cellAtPoint(Point p) const {
    const int c = grid.cellAt(p.x, p.y);
    EXPECT_NEAR(grid.cellX(c), p.x, 1);
    EXPECT_NEAR(grid.cellY(c), p.y, 1);
    return c;
  }

  static Point centreOf(const Grid& grid, int c) { return {grid.cellX(c), grid.cellY(c)}; }
  std::array<Point, 4> triangleOf(int c) const {
    return cellTriangle(grid.hexagonShapeOf().shape, grid.cellList().item(c));
  }
  int touching(const char* label) const { return grid.touchingList().find(label); }

  // The cells that are corners of the hexagons round cell c, from the tiling's labels
  // rather than from the peer table the painter reads.
  std::set<int> cellsOfHexagonsRound(int c) const {
    std::set<int> cells;
    for (const Text& hexagon : hexagonsAroundCorner(grid.cellList().item(c))) {
      for (const Text& corner : cornersOf(hexagon)) {
        if (const int j = grid.findCell(corner); j > 0) cells.insert(j);
      }
    }
    return cells;
  }

  // Whether a board point lies in the triangle or within margin pixels of it.
  static bool nearTriangle(const std::array<Point, 4>& t, Point p, double margin) {
    const double turn = static_cast<double>(t[1].x - t[0].x) * (t[2].y - t[0].y) -
                        static_cast<double>(t[1].y - t[0].y) * (t[2].x - t[0].x);
    for (std::size_t i = 0; i < 3; ++i) {
      const Point a = t[i];
      const Point b = t[i + 1];
      const double side = static_cast<double>(b.x - a.x) * (p.y - a.y) -
                          static_cast<double>(b.y - a.y) * (p.x - a.x);
      if ((turn > 0 ? side : -side) / std::hypot(b.x - a.x, b.y - a.y) < -margin) return false;
    }
    return true;
  }

  // Pixels of one colour in the column through a board point.
  static int runThrough(const Layer& layer, Point p) {
    const unsigned colour = at(layer, p);
    int run = 1;
    for (const int step : {-1, 1}) {
      for (int i = step; layer.pixel(deviceX(p.x), deviceY(p.y) + i) == colour; i += step)
        ++run;
    }
    return run;
  }

  // Pixels of exactly that colour in the column through a board point, within reach.
  static int inColumn(const Layer& layer, Point p, int reach, unsigned colour) {
    int count = 0;
    for (int dy = -reach; dy <= reach; ++dy)
      count += layer.pixel(deviceX(p.x), deviceY(p.y) + dy) == colour ? 1 : 0;
    return count;
  }

  Layer plain{1, 1};
};

// The cell's peers in the pale tint, the cell itself apart in the deeper one.
TEST_F(OverlayPaint, TintFillsExactlyTheCellsOfTheCellsHexagons) {
  const int inner = cellAtPoint({0, 40});  // a corner of the origin: three full hexagons
  int outer = 1;                           // the topmost corner: two of its hexagons are partial
  for (int c = 2; c <= grid.cellCount(); ++c) {
    if (grid.cellY(c) > grid.cellY(outer)) outer = c;
  }
  for (const int c : {inner, outer}) {
    const std::set<int> tinted = cellsOfHexagonsRound(c);
    state.tintedCell = c;
    const Layer page = paint(kBackground | kContent);
    for (int j = 1; j <= grid.cellCount(); ++j) {
      const bool inside = tinted.contains(j);
      // The cell itself in the deeper target tint, its peers in the pale one.
      const Colour expected = j == c   ? kTargetFill
                              : inside ? kTintFill
                                       : at(plain, centreOf(grid, j));
      EXPECT_EQ(at(page, centreOf(grid, j)), expected) << "cell " << j << " tinting " << c;
    }
    // Nothing changes outside the tinted triangles but the blend of their outlines' edges.
    for (const Point& p : changed(plain, page)) {
      const Point board{p.x - kOrigin, kOrigin - p.y};
      EXPECT_TRUE(std::ranges::any_of(
          tinted, [&](int j) { return nearTriangle(triangleOf(j), board, 1.5); }))
          << board.x << "," << board.y << " tinting " << c;
    }
  }
  EXPECT_EQ(cellsOfHexagonsRound(inner).size(), 13U);
  EXPECT_LT(cellsOfHexagonsRound(outer).size(), 13U);
}

TEST_F(OverlayPaint, NumbersMarksAndLinesKeepTheirColoursOverTheTint) {
  // Three of the tinted cell's peers: one given, one placed, one with every mark.
  const int given = cellAtPoint({35, 20});
  const int placed = cellAtPoint({-35, 20});
  const int marked = cellAtPoint({0, -40});
  grid.setCellValue(given, 4);
  grid.cellRecord(given)->given = true;
  grid.setCellValue(placed, 5);
  grid.setMarks(marked, kAllNumbers);
  const Layer before = paint(kBackground | kContent);
  state.tintedCell = cellAtPoint({0, 40});
  const Layer page = paint(kBackground | kContent);
  const DisplayPalette& palette = displayPalette();
  int ink = 0;
  for (const Point& p : changed(plain, before)) {
    const unsigned colour = before.pixel(p.x, p.y);
    if (colour != palette.given && colour != palette.player && colour != kMarkColour) continue;
    EXPECT_EQ(page.pixel(p.x, p.y), colour) << p.x << "," << p.y;
    ++ink;
  }
  EXPECT_GT(ink, 3 * 30);
  for (const int c : {given, placed, marked})
    EXPECT_GT(countNear(page, centreOf(grid, c), 20, kTintFill), 0) << "cell " << c;
  // The mesh through the origin, joining D's centre and A's, and its centre dot.
  EXPECT_EQ(at(page, {-50, 0}), palette.border);
  EXPECT_EQ(at(page, {50, 0}), palette.border);
  EXPECT_EQ(at(page, {0, 0}), at(before, {0, 0}));
}

TEST_F(OverlayPaint, ClashRingsThePeersNumberAndOutlinesTheHexagonThickerThanASelection) {
  const int peer = cellAtPoint({0, -40});
  grid.setCellValue(peer, 3);
  grid.cellRecord(peer)->given = true;
  const int hexagon = touching("");
  state.outlines = {{hexagon, kSelectionNewest}};
  const Layer selected = paint(kBackground | kContent);
  state.outlines.clear();
  state.clashCell = peer;
  state.clashHexagon = hexagon;
  const Layer page = paint(kBackground | kContent);

  // The origin hexagon's top side, away from the ring.
  const Point side{0, 61};
  EXPECT_EQ(at(page, side), kClashColour);
  EXPECT_EQ(at(selected, side), kSelectionNewest);
  const int width = runThrough(page, side);
  EXPECT_GE(width, 2 * runThrough(selected, side) - 1);
  EXPECT_GE(width, 5);

  const int radius = board.sizes().numberHeight * 9 / 20;
  for (const Point d : {Point{radius, 0}, Point{-radius, 0}, Point{0, radius}, Point{0, -radius}}) {
    const Point p{grid.cellX(peer) + d.x, grid.cellY(peer) + d.y};
    EXPECT_GT(countNear(page, p, 1, kClashColour), 0) << d.x << "," << d.y;
    EXPECT_EQ(countNear(selected, p, 1, kClashColour), 0) << d.x << "," << d.y;
  }
  // The ring clears the digit: every pixel of it stays black.
  const Point centre = centreOf(grid, peer);
  const int digit = countNear(selected, centre, 14, displayPalette().given);
  EXPECT_GT(digit, 10);
  EXPECT_EQ(countNear(page, centre, 14, displayPalette().given), digit);
}

TEST_F(OverlayPaint, AHintsCornerHexagonIsOutlinedInTheHintsColour) {
  const Point side{0, 61};  // the origin hexagon's top side
  state.hint.cornerHexagon = touching("");
  const Layer page = paint(kBackground | kContent);
  EXPECT_EQ(at(page, side), kHintColour);
  EXPECT_GE(runThrough(page, side), 5) << "as thick as a clash's hexagon";
  state.hint.cornerHexagon = 0;
  EXPECT_NE(at(paint(kBackground | kContent), side), kHintColour);
}

TEST_F(OverlayPaint, CursorIsADoubleLineRoundTheCellsTriangle) {
  const int c = cellAtPoint({0, -40});
  state.cursorCell = c;
  const Layer page = paint(kBackground | kContent);
  // The triangle's lower side runs level from E's centre to F's: two dark lines, white
  // between them, over the blue of the mesh.
  const Point bottom{0, -61};
  EXPECT_GE(inColumn(page, bottom, 5, kCursorColour), 3);
  EXPECT_GE(inColumn(page, bottom, 5, kCursorCore), 1);
  EXPECT_EQ(inColumn(page, bottom, 5, displayPalette().border), 0);
  const std::array<Point, 4> t = triangleOf(c);
  for (std::size_t i = 0; i < 3; ++i) {
    const Point middle{(t[i].x + t[i + 1].x) / 2, (t[i].y + t[i + 1].y) / 2};
    EXPECT_GT(countNear(page, middle, 2, kCursorColour), 0) << "side " << i;
    EXPECT_EQ(countNear(plain, middle, 2, kCursorColour), 0) << "side " << i;
  }
  EXPECT_EQ(at(page, centreOf(grid, c)), at(plain, centreOf(grid, c)));
}

TEST_F(OverlayPaint, NothingDrawnWithoutACellOrOnTheRulesPages) {
  const int c = cellAtPoint({0, -40});
  grid.setCellValue(c, 3);
  struct Case {
    const char* what;
    int tinted;
    int clash;
    int clashHexagon;
    int cursor;
    bool rulesScreen;
  };
  const int none = grid.cellCount() + 1;
  const Case cases[] = {
      {"rules pages", c, c, touching(""), c, true},
      {"a hexagon but no clashing cell", 0, 0, touching(""), 0, false},
      {"cells that name nothing", none, none, touching(""), none, false},
      {"negative cells", -1, -1, touching(""), -1, false},
  };
  for (const Case& k : cases) {
    state = {};
    state.rulesScreen = k.rulesScreen;
    const Layer without = paint(kBackground | kContent);
    state.tintedCell = k.tinted;
    state.clashCell = k.clash;
    state.clashHexagon = k.clashHexagon;
    state.cursorCell = k.cursor;
    EXPECT_TRUE(samePage(paint(kBackground | kContent), without)) << k.what;
  }
}

}  // namespace
}  // namespace qiro
