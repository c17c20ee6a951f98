// Tests of the drawing context's set-up, unit conversions and origin stack.
#include "toolkit/drawing_context.h"

#include <gtest/gtest.h>

namespace qiro {
namespace {

// 25.4 mm is one inch, so 300 pixels means 300 dots per inch at a zoom of 1.
TEST(DrawingContext, StartsUnzoomedAt300DotsPerInchWithNoDevice) {
  const DrawingContext dc;
  EXPECT_EQ(dc.mmToPixelsX(25.4F), 300);
  EXPECT_EQ(dc.mmToPixelsY(25.4F), 300);
  EXPECT_EQ(dc.device(), nullptr);
  EXPECT_TRUE(dc.originStack().isEmpty());
  EXPECT_EQ(dc.originX(), 0);
  EXPECT_EQ(dc.originY(), 0);
}

struct MmCase {
  int dpi;
  float zoom;
  float mm;
  int px;
};

TEST(DrawingContext, ConvertsMillimetresToPixelsTruncated) {
  // Pixels are mm / 25.4 × dpi × zoom, truncated toward zero: 12 mm at 96 dpi is 45.35, which
  // gives 45, and -39.37 gives -39.
  const MmCase cases[] = {
      {96, 1.0F, 12, 45},   // 45.35
      {96, 2.0F, 12, 90},   // 90.7
      {100, 1.0F, 12, 47},  // 47.24
      {100, 1.0F, 10, 39},  // 39.37
      {100, 1.0F, 5, 19},   // a rules-page line of size 5
      {100, 1.0F, 25.4F, 100},     {100, 1.0F, 12.7F, 50},
      {300, 1.0F, 25.4F, 300},  // exact inches
      {100, 1.0F, -10, -39},       {300, 1.0F, 0, 0},
      {300, 1000.0F, 1000, 32767},  // held within 16 bits
  };
  for (const MmCase& c : cases) {
    DrawingContext dc;
    // The other axis gets double the resolution, so a conversion that read the wrong axis would
    // fail.
    dc.setResolution(c.dpi, c.dpi * 2);
    dc.setZoom(c.zoom);
    EXPECT_EQ(dc.mmToPixelsX(c.mm), c.px) << c.dpi << " " << c.zoom << " " << c.mm;
    dc.setResolution(c.dpi * 2, c.dpi);
    EXPECT_EQ(dc.mmToPixelsY(c.mm), c.px) << c.dpi << " " << c.zoom << " " << c.mm;
  }
}

TEST(DrawingContext, ConvertsPixelsAt600DotsPerInchRoundingHalvesUp) {
  DrawingContext dc;
  dc.setResolution(300, 300);
  // Halves round up: at 300 dpi, 3 is 1.5 and gives 2, -1 is -0.5 and gives 0, and -3 gives -1.
  const int cases[][2] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {600, 300}, {-1, 0}, {-2, -1}, {-3, -1}};
  for (const auto& c : cases)
    EXPECT_EQ(dc.from600(c[0]), c[1]) << c[0];
  dc.setResolution(100, 100);
  EXPECT_EQ(dc.from600(3), 1);
  EXPECT_EQ(dc.from600(9), 2);
  EXPECT_EQ(dc.from600(8), 1);
}

TEST(DrawingContext, OriginInMillimetresFromTheBaseWithYUp) {
  DrawingContext dc;
  dc.setResolution(100, 100);
  dc.setBaseOrigin(400, 300);
  // 10 mm at 100 dpi is 39 pixels, added to x and, since y points up, taken from y: 439 and 261.
  dc.setOriginMm(10, 10);
  EXPECT_EQ(dc.originX(), 439);
  EXPECT_EQ(dc.originY(), 261);
  dc.setOriginMm(0, 0);
  EXPECT_EQ(dc.originX(), 400);
  EXPECT_EQ(dc.originY(), 300);
}

TEST(DrawingContext, PushedOriginsComeBackMostRecentFirst) {
  DrawingContext dc;
  dc.setResolution(100, 100);
  dc.setBaseOrigin(5, -7);
  dc.setOriginMm(0, 0);
  dc.pushOrigin();
  dc.setBaseOrigin(100, 200);
  dc.setOriginMm(0, 0);
  dc.pushOrigin();
  // The stack is held as text of "x,y," pairs, with the newest pair first.
  EXPECT_EQ(dc.originStack().view(), "100,200,5,-7,");
  dc.setOriginMm(50, 50);
  // Popping replaces the origin set just above.
  dc.popOrigin();
  EXPECT_EQ(dc.originX(), 100);
  EXPECT_EQ(dc.originY(), 200);
  EXPECT_EQ(dc.originStack().view(), "5,-7,");  // two pushes, one pop: the first stays
  dc.popOrigin();
  EXPECT_EQ(dc.originX(), 5);
  EXPECT_EQ(dc.originY(), -7);
  dc.popOrigin();  // nothing left: the origin stays
  EXPECT_EQ(dc.originX(), 5);
  EXPECT_EQ(dc.originY(), -7);
}

}  // namespace
}  // namespace qiro
