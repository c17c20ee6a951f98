// The window layout: extent, overflow, pan offsets and arrows, origin, region, placement.
#include "shell/window_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/grid_fixture.h"

namespace qiro {
namespace {

// Three hexagons in a row along A, then the one above the middle: 40 pixels apart.
constexpr const char* kTokens = "X,XA,XAA,XAB";
// Passed as clientDx and clientDy. The expected sizes below add kDx on each side horizontally and
// kDy plus kDx vertically.
constexpr int kDx = 3;
constexpr int kDy = 23;
constexpr int kColumnHeight = 485;

class LayoutFixture : public ::testing::Test {
 protected:
  LayoutFixture() {
    grid = gridOf(kTokens);
    // With a hexagon size of 40, one unit of pan offset is 40 pixels, which is how the origin
    // checks below scale the offset.
    grid.setHexagonSize(40);
  }

  // A screen large enough for the board, narrowed and shortened by the overflow wanted.
  WindowLayout layout(int overflowX = 0, int overflowY = 0) {
    LayoutInput in{.clientDx = kDx,
                   .clientDy = kDy,
                   .windowLeft = 60,
                   .windowTop = 60,
                   .columnHeight = kColumnHeight};
    in.screenWidth = 5000;
    in.screenHeight = 5000;
    float x = 0;
    float y = 0;
    // This first call, on a 5000 by 5000 screen, only learns the size the board needs. It pans the
    // scratch x and y, so the fixture's offsets are left untouched.
    const WindowLayout fits = computeWindowLayout(grid, in, x, y);
    // The screen is then shrunk by the overflow wanted. With overflowX = 100 the window lacks 100
    // pixels, and the layout reports overflowX 100.
    in.screenWidth = in.windowLeft + fits.windowWidth - overflowX;
    in.screenHeight = in.windowTop + kScreenBottomMargin + fits.boardHeight - overflowY;
    input = in;
    // This second call works on the fixture's offsetX and offsetY, which computeWindowLayout may
    // change; the tests read them back afterwards.
    return computeWindowLayout(grid, in, offsetX, offsetY);
  }

  static int arrowCount(const PanArrows& a) {
    // The bools add as 0 or 1, so the sum is the number of arrows shown.
    return a.right.exists + a.left.exists + a.up.exists + a.down.exists;
  }

  Grid grid;
  LayoutInput input;
  float offsetX = 0;
  float offsetY = 0;
};

TEST_F(LayoutFixture, ABoardThatFitsHasNoArrowsAndNoOffsets) {
  // Nonzero offsets go in, and a board that fits must reset both to 0.
  offsetX = -3;
  offsetY = 2.5F;
  const WindowLayout l = layout();
  ASSERT_TRUE(l.placed);
  EXPECT_EQ(offsetX, 0);
  EXPECT_EQ(offsetY, 0);
  EXPECT_EQ(arrowCount(l.arrows), 0);
  EXPECT_EQ(l.overflowX, 0);
  EXPECT_EQ(l.overflowY, 0);

  const Box box = grid.boundingBox();
  EXPECT_EQ(l.extentLeft, -box.left);
  EXPECT_EQ(l.extentRight, box.right);
  EXPECT_EQ(l.extentTop, box.top);
  EXPECT_EQ(l.extentBottom, -box.bottom);
  EXPECT_EQ(l.windowWidth, kBoardLeft + l.extentLeft + l.extentRight + 2 * kDx);
  EXPECT_EQ(l.boardHeight, l.extentTop + l.extentBottom + kDy + kDx);
  EXPECT_EQ(l.availableWidth, input.screenWidth - 60);
  EXPECT_EQ(l.availableHeight, input.screenHeight - 60 - 30);
  EXPECT_EQ(l.originX, kBoardLeft + l.extentLeft);
  EXPECT_EQ(l.originY, l.extentTop);
  EXPECT_EQ(l.panelHeight, kDy + kColumnHeight + 10);
}

TEST_F(LayoutFixture, TheOffsetStepsDownToTheOverflowAndStopsThere) {
  struct Step {
    float asked, kept;
    bool right, left;
  };
  // 2.5 hexagon sizes too wide.
  for (const Step& s : {Step{0, 0, true, false}, Step{-1, -1, true, true}, Step{-2, -2, true, true},
                        Step{-3, -2.5F, false, true}}) {
    offsetX = s.asked;
    const WindowLayout l = layout(100, 0);
    EXPECT_EQ(l.overflowX, 100);
    EXPECT_FLOAT_EQ(offsetX, s.kept) << s.asked;
    EXPECT_EQ(l.arrows.right.exists, s.right) << s.asked;
    EXPECT_EQ(l.arrows.left.exists, s.left) << s.asked;
    EXPECT_FALSE(l.arrows.up.exists || l.arrows.down.exists);
    // The origin moves 40 pixels per unit of offset. At -2.5 that is 100 pixels, the whole
    // overflow.
    EXPECT_EQ(l.originX, kBoardLeft + l.extentLeft + static_cast<int>(40 * s.kept));
  }
}

TEST_F(LayoutFixture, VerticalOverflowMovesTheOriginUp) {
  // The overflow is 60 pixels, which is 1.5 sizes, so 1.25 is kept. 1.25 × 40 = 50 is the rise of
  // originY checked below.
  offsetY = 1.25F;
  const WindowLayout l = layout(0, 60);
  EXPECT_FLOAT_EQ(offsetY, 1.25F);
  EXPECT_TRUE(l.arrows.up.exists);
  EXPECT_TRUE(l.arrows.down.exists);
  EXPECT_EQ(l.originY, l.extentTop - 50);
  // Both vertical triangles join the region; no horizontal one.
  EXPECT_EQ(l.region.board.arrows.size(), 2U);
}

TEST_F(LayoutFixture, TheRegionShowsTheHexagonsTheColumnAndTheTitleStub) {
  const WindowLayout l = layout();
  const BoardRegionShape& board = l.region.board;
  ASSERT_EQ(board.hexagons.size(), 4U);
  EXPECT_TRUE(board.arrows.empty());
  // Each hexagon: 1.2 x 40 = 48 from the centre to its corners, the first pointing right.
  const Point centre = grid.hexagonCentre(1);
  // Board y grows upward, so it is subtracted from originY, and the client offsets carry board
  // coordinates into device ones.
  const int cx = l.originX + centre.x + kDx;
  const int cy = l.originY - centre.y + kDy;
  EXPECT_EQ(board.hexagons[0][0], (DevicePoint{cx + 48, cy}));
  EXPECT_TRUE(l.region.contains(cx, cy));
  EXPECT_TRUE(l.region.contains(cx + 40, cy));   // a neighbour's centre, where its cells end
  EXPECT_FALSE(l.region.contains(cx, cy + 60));  // below a hexagon without one under it
  EXPECT_EQ(board.clip, (RegionRect{kBoardLeft + kDx, kDy, l.extentLeft + l.extentRight,
                                    l.extentTop + l.extentBottom}));
  EXPECT_EQ(l.region.titleStub, (RegionRect{kDx + 20, 0, 110, kDy}));
  EXPECT_EQ(l.region.column, (RegionRect{kDx + 30, kDy, 50, kColumnHeight + 10}));
  // The column's last row, kDy + kColumnHeight + 9, is inside, since its height is kColumnHeight +
  // 10. One pixel left of its left edge is outside.
  EXPECT_TRUE(l.region.contains(kDx + 30, kDy + kColumnHeight + 9));
  EXPECT_FALSE(l.region.contains(kDx + 29, kDy + 100));
  // The title stub ends before x = kDx + 130, which is its left edge plus its width, so that pixel
  // is outside.
  EXPECT_FALSE(l.region.contains(kDx + 20 + 110, 5));
}

TEST_F(LayoutFixture, WithoutAGridNothingIsPlaced) {
  // A grid with no hexagons, given a default input, must report placed false.
  Grid empty;
  float x = 1;
  float y = 1;
  EXPECT_FALSE(computeWindowLayout(empty, {}, x, y).placed);
}

TEST_F(LayoutFixture, PlacementForEachScreen) {
  const WindowLayout l = layout();
  // While playing, the height is the largest of the column, the board, and the panel plus 15. The
  // true flag gives an 800 by 600 client plus borders, and no layout gives 980 by 820.
  const WindowPlacement playing = mainWindowPlacement(&l, false, input);
  EXPECT_EQ(playing,
            (WindowPlacement{60, 60, l.windowWidth,
                             std::max({kColumnHeight, l.boardHeight, l.panelHeight + 15})}));
  EXPECT_EQ(mainWindowPlacement(&l, true, input),
            (WindowPlacement{60, 60, 800 + 2 * kDx, 600 + kDx + kDy}));
  EXPECT_EQ(mainWindowPlacement(nullptr, false, input), (WindowPlacement{60, 60, 980, 820}));
}

TEST(PanByDrag, TheBoardFollowsTheMouseInHexagonSizes) {
  float x = 0;
  float y = 1;
  // The drag divided by the size is added to each offset: x gains 80 / 40 = 2, and y gains -20 /
  // 40, going from 1 to 0.5.
  panByDrag(x, y, 80, -20, 40);
  EXPECT_FLOAT_EQ(x, 2);
  EXPECT_FLOAT_EQ(y, 0.5F);
}

}  // namespace
}  // namespace qiro
