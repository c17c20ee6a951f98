// The program's cursors as bit masks, and the choice of cursor.
#include "shell/cursors.h"

#include <gtest/gtest.h>

#include <vector>

namespace qiro {
namespace {

using enum CursorPixel;

struct Probe {
  int x, y;
  CursorPixel pixel;
};

struct CursorCase {
  int id;
  int hotX, hotY;
  std::vector<Probe> probes;
};

int count(const CursorMasks& masks, CursorPixel pixel, int x0 = 0, int y0 = 0, int x1 = 31,
          int y1 = 31) {
  int n = 0;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x)
      n += cursorPixel(masks, x, y) == pixel;
  }
  return n;
}

TEST(ProgramCursors, HotSpotsAndPixelsWhereTheShapesPutThem) {
  const std::vector<CursorCase> cases = {
      // The X: both strokes cross on the hot spot.
      {kEraseCursor,
       16,
       16,
       {{16, 16, kBlack},
        {8, 8, kBlack},
        {24, 8, kBlack},
        {8, 24, kBlack},
        {24, 24, kBlack},
        {16, 4, kTransparent},
        {4, 16, kTransparent},
        {0, 0, kTransparent}}},
      // The hexagon: flat top and bottom, corners left and right, an asterisk inside.
      {kHexagonCursor,
       16,
       16,
       {{16, 16, kBlack},
        {6, 16, kBlack},
        {26, 16, kBlack},
        {16, 6, kBlack},
        {16, 26, kBlack},
        {16, 12, kBlack},
        {12, 16, kTransparent},
        {16, 4, kTransparent},
        {3, 16, kTransparent}}},
      // The burst: the blob round the hot spot, rays up and sideways.
      {kBurstCursor,
       15,
       22,
       {{15, 22, kBlack},
        {12, 22, kBlack},
        {15, 19, kBlack},
        {15, 8, kBlack},
        {1, 22, kBlack},
        {29, 22, kBlack},
        {15, 5, kTransparent},
        {0, 0, kTransparent},
        {31, 0, kTransparent}}},
  };
  for (const CursorCase& c : cases) {
    const CursorMasks masks = programCursor(c.id);
    EXPECT_EQ(masks.hotX, c.hotX) << c.id;
    EXPECT_EQ(masks.hotY, c.hotY) << c.id;
    for (const Probe& p : c.probes) {
      EXPECT_EQ(cursorPixel(masks, p.x, p.y), p.pixel) << c.id << " at " << p.x << "," << p.y;
    }
    // Black shapes on a transparent ground: nothing white or inverted.
    for (const std::uint32_t word : masks.xorMask)
      EXPECT_EQ(word, 0U) << c.id;
  }
}

TEST(ProgramCursors, DigitCursorsAreTheArrowWithTheirDigitBesideIt) {
  std::vector<CursorMasks> digits;
  for (int n = 1; n <= 6; ++n) {
    const CursorMasks masks = programCursor(n);
    EXPECT_EQ(masks.hotX, 1);
    EXPECT_EQ(masks.hotY, 1);
    // The tip on the hot spot, white inside a black outline.
    EXPECT_EQ(cursorPixel(masks, 1, 1), kBlack);
    EXPECT_EQ(cursorPixel(masks, 1, 8), kBlack);
    EXPECT_EQ(cursorPixel(masks, 3, 6), kWhite);
    EXPECT_EQ(cursorPixel(masks, 0, 0), kTransparent);
    EXPECT_EQ(cursorPixel(masks, 12, 3), kTransparent);
    // The digit: black only, all of it in columns 15 to 21 and rows 11 to 20.
    EXPECT_GT(count(masks, kBlack, 15, 11, 21, 20), 10) << n;
    EXPECT_EQ(count(masks, kWhite, 15, 11, 21, 20), 0) << n;
    EXPECT_EQ(count(masks, kBlack, 22, 0, 31, 31), 0) << n;
    EXPECT_EQ(count(masks, kBlack, 12, 21, 31, 31), 0) << n;
    EXPECT_EQ(count(masks, kInverted), 0) << n;
    digits.push_back(masks);
  }
  // The arrow is the same in all six; the digits all differ.
  for (std::size_t i = 1; i < digits.size(); ++i) {
    EXPECT_EQ(count(digits[i], kWhite), count(digits[0], kWhite));
    EXPECT_NE(digits[i].andMask, digits[i - 1].andMask);
  }
}

TEST(ProgramCursors, OnlyTheWaitAndArrowCursorsComeFromTheSystem) {
  for (int id = 0; id < kCursorCount; ++id) {
    EXPECT_EQ(isProgramCursor(id), id != kWaitCursor && id != kArrowCursor) << id;
  }
}

TEST(ChooseCursor, PrioritiesFromTheWaitCursorDown) {
  struct Case {
    CursorInputs in;
    int id = 0;
  };
  const CursorInputs everything{.busyDepth = 1,
                                .rulesScreen = true,
                                .overHexagon = true,
                                .eraseSounding = true,
                                .selectedNumber = 4};
  for (const Case& c : {
           Case{everything, kWaitCursor},
           Case{{.busyDepth = 2, .selectedNumber = 0}, kWaitCursor},
           Case{{.rulesScreen = true, .overHexagon = true, .eraseSounding = true}, kArrowCursor},
           Case{{.overHexagon = true, .eraseSounding = true, .selectedNumber = 2}, kHexagonCursor},
           Case{{.eraseSounding = true, .selectedNumber = 2}, kBurstCursor},
           Case{{.selectedNumber = 0}, kEraseCursor},
           Case{{.selectedNumber = 6}, 6},
       }) {
    EXPECT_EQ(cursorIdFor(c.in), c.id);
  }
}

TEST(ChooseCursor, UnforcedRepeatsAreSkipped) {
  CursorChoice choice;
  EXPECT_EQ(choice.lastId(), kNoCursorYet);
  EXPECT_EQ(choice.choose({.selectedNumber = 1}, false), 1);
  EXPECT_EQ(choice.choose({.selectedNumber = 1}, false), std::nullopt);
  EXPECT_EQ(choice.choose({.selectedNumber = 1}, true), 1);
  EXPECT_EQ(choice.choose({.busyDepth = 1, .selectedNumber = 1}, false), kWaitCursor);
}

TEST(BusyDepth, TheCursorIsChosenAgainWhenTheDepthLeavesOrReachesZero) {
  int depth = 0;
  EXPECT_TRUE(busyBegin(depth));
  EXPECT_FALSE(busyBegin(depth));
  EXPECT_FALSE(busyEnd(depth));
  EXPECT_TRUE(busyEnd(depth));
  EXPECT_EQ(depth, 0);
  // An extra end changes nothing.
  EXPECT_FALSE(busyEnd(depth));
  EXPECT_EQ(depth, 0);
}

}  // namespace
}  // namespace qiro
