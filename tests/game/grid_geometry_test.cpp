// Tests of a grid's geometry: size and rotation, pencil marks, hit tests and extent.
#include <gtest/gtest.h>

#include "game/grid.h"
#include "grid_fixture.h"

namespace qiro {
namespace {

TEST(GridGeometry, RotationMovesPositionsAndKeepsTheCells) {
  Grid grid = gridOf("X,XA");
  const int c = grid.findCell(":AB");
  grid.setCellValue(c, 4);
  grid.cellRecord(c)->given = true;
  grid.cellRecord(c)->marks = 9;
  // Copied before the rotation, so the comparison further down can show that turning the grid
  // leaves the mark table as it was.
  const MarkTable marks = grid.markTable();

  // Only the drawing positions should change: value, given flag, marks and peers are checked below
  // against what was set before this call.
  grid.setRotation(90);
  // At rotation 90, A is (0, 40) and B (-35, 20).
  EXPECT_EQ(grid.cellX(c), -11);
  // The cell's y stays 20 while its x moves to -11, between A at (0, 40) and B at (-35, 20).
  EXPECT_EQ(grid.cellY(c), 20);
  EXPECT_EQ(grid.hexagonCentre(grid.hexagonList().findSorted("A")), (Point{0, 40}));
  EXPECT_EQ(grid.cellValue(c), 4);
  EXPECT_TRUE(grid.isGiven(c));
  EXPECT_EQ(grid.cellRecord(c)->marks, 9);
  EXPECT_EQ(grid.markTable().ab, marks.ab);  // only asked-for recomputations change it
  // Nine peers, as :AB has on the unrotated two-hexagon grid, so the rotation does not touch the
  // peer table.
  EXPECT_EQ(peersOf(grid, c).size(), 9U);
}

TEST(GridGeometry, HexagonSizeScalesPositionsAndTheMarkTableFollowsWhenAsked) {
  Grid grid = gridOf("X");
  EXPECT_EQ(grid.markPosition(1, 1), (Point{20, 22}));   // ":AB" at (20, 11)
  EXPECT_EQ(grid.markPosition(2, 6), (Point{20, -22}));  // ":AF" at (20, -11)
  // Doubling the size from the default 40 roughly doubles the cell positions once the grid is
  // prepared again: (20, 11) becomes (40, 23).
  grid.setHexagonSize(80);
  grid.prepareForPlay();
  EXPECT_EQ(grid.cellX(1), 40);
  EXPECT_EQ(grid.cellY(1), 23);
  // The mark still sits 11 above the cell, the offset kept from size 40: preparing moves the cells
  // but keeps the old mark table.
  EXPECT_EQ(grid.markPosition(1, 1), (Point{40, 34}));
  grid.computeMarkTable();
  // Once the table is recomputed, the offset grows to 23, matching the larger hexagon.
  EXPECT_EQ(grid.markPosition(1, 1), (Point{40, 46}));
  EXPECT_EQ(grid.hexagonShapeOf().shape.vx[kA], 80);
}

TEST(GridGeometry, HitTestsNumberCellsMarksAndHexagonsAsTheGridDoes) {
  Grid grid = gridOf("X,DD:AB");  // the origin full, D partial
  for (int c = 1; c <= grid.cellCount(); ++c) {
    // Each cell's own centre must hit that cell, and each of its six mark positions must hit that
    // mark, so drawing and hit testing agree.
    EXPECT_EQ(grid.cellAt(grid.cellX(c), grid.cellY(c)), c);
    for (int k = 1; k <= 6; ++k) {
      const Point mark = grid.markPosition(c, k);
      EXPECT_EQ(grid.markAt(c, mark.x, mark.y), k) << c << " " << k;
    }
  }
  EXPECT_EQ(grid.cellAt(200, 200), 0);
  EXPECT_EQ(grid.hexagonAt(0, 0), 1);
  // hexagonAt answers only full hexagons, so the partial D misses here, while anyHexagonAt also
  // counts partial ones, numbered after the single full hexagon.
  EXPECT_EQ(grid.hexagonAt(-40, 0), 0);
  EXPECT_EQ(grid.anyHexagonAt(-40, 0), 2);
  EXPECT_EQ(grid.hexagonCentre(2), (Point{-40, 0}));
  // The touching list also holds hexagons outside both the full and partial lists, such as DD.
  EXPECT_EQ(grid.touchingHexagonAt(-80, 0), grid.touchingList().findSorted("DD"));
  EXPECT_EQ(grid.touchingHexagonAt(0, 0), grid.touchingList().findSorted(""));
}

TEST(GridGeometry, BoundingBoxWidensTheCellsByTheHexagonSize) {
  const Grid grid = gridOf("X");
  // The cells span x from -20 to 20 and y from -24 to 24; adding the hexagon size 40 on each side
  // gives -60, 60, 64 and -64.
  EXPECT_EQ(grid.boundingBox(), (Box{-60, 60, 64, -64}));
}

}  // namespace
}  // namespace qiro
