// Tests of the drawing context's primitives: page coordinates with y up, drawn on a layer.
#include <gtest/gtest.h>

#include <array>

#include "ink.h"
#include "toolkit/drawing_context.h"

namespace qiro {
namespace {

// A 100 x 100 layer at 100 dots per inch, the origin in its middle.
class Primitives : public ::testing::Test {
 protected:
  // The origin sits at pixel (50, 50) and page y runs upward, so page point (x, y) lands on pixel
  // (50 + x, 50 - y) in the checks below.
  Primitives() {
    dc.setUpScreenPage(100, 100, 100, 50, 50, &canvas);
    dc.setPen(1, kBlue);
    dc.setBrush(kYellow);
  }
  // Bounds and count of everything that differs from the white ground, whatever its colour; the
  // last test reads a count of zero as nothing drawn.
  Ink drawn() const { return inkOf(layer, kWhite, false); }

  // Members are built in declaration order, so the layer exists before the canvas takes it, and
  // both exist before the constructor body hands the canvas to the context.
  Layer layer{100, 100};
  Canvas canvas{layer};
  DrawingContext dc;
};

TEST_F(Primitives, LinesAndPolygonsStandOnTheOriginWithYUp) {
  dc.setPen(1, kRed);
  dc.line(0, 10, 20, 10);
  EXPECT_EQ(layer.pixel(50, 40), kRed);
  EXPECT_EQ(layer.pixel(70, 40), kRed);
  // A line at page y 10 lies on pixel row 40, ten rows above the origin.
  EXPECT_EQ(inkOf(layer, kRed).top, 40);

  const std::array<Point, 4> square = {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}};
  dc.setPen(1, kBlue);
  // The square's corners are moved by (20, 5): page x 20 to 30 and y 5 to 15 give columns 70 to 80
  // and rows 45 up to 35.
  dc.polygon(20, 5, square);
  const Ink polygon = inkOf(layer, kBlue);
  EXPECT_EQ(polygon.left, 70);
  EXPECT_EQ(polygon.right, 80);
  EXPECT_EQ(polygon.top, 35);
  EXPECT_EQ(polygon.bottom, 45);
  // The outline takes the blue pen; the inside takes the yellow brush set by the fixture.
  EXPECT_EQ(layer.pixel(75, 40), kYellow);
}

struct BoxCase {
  const char* what;
  int left, top, right, bottom;  // the drawn pixels, inclusive
};

TEST_F(Primitives, EllipsesRectanglesAndHexagonsFillTheirBoxes) {
  const auto check = [&](const BoxCase& c) {
    const Ink ink = drawn();
    EXPECT_EQ(ink.left, c.left) << c.what;
    EXPECT_EQ(ink.top, c.top) << c.what;
    EXPECT_EQ(ink.right, c.right) << c.what;
    EXPECT_EQ(ink.bottom, c.bottom) << c.what;
    // The centre pixel shows the brush only when the box spans column 50; the ellipse's columns 54
    // to 65 leave it white.
    EXPECT_EQ(layer.pixel(50, 50), c.left <= 50 && 50 <= c.right ? kYellow : kWhite) << c.what;
    // Whitening the layer after each shape lets the next shape's bounds stand alone.
    canvas.fillRectangle(0, 0, 100, 100, kWhite);
  };
  dc.circle(0, 0, 4);
  check({"circle", 46, 46, 53, 53});
  // Centre (10, -10) is pixel (60, 60); half-axes 6 and 3 give columns 54 to 65 and rows 57 to 62,
  // one short of centre plus radius at the right and bottom, as the circle's 46 to 53 shows.
  dc.ellipse(10, -10, 6, 3);
  check({"ellipse", 54, 57, 65, 62});
  dc.rotatedRectangle(0, 0, 0, 20, 10);
  check({"rectangle", 40, 45, 60, 55});
  dc.rotatedRectangle(0, 0, 90, 20, 10);
  check({"rectangle at 90", 45, 40, 55, 60});
  // Flat across, the hexagon spans 20 pixels each side of column 50, and 20 × √3 / 2 ≈ 17 rows
  // each side of row 50, giving 33 to 67; at 90 the two spans swap.
  dc.hexagon(0, 0, 0, 20);
  check({"hexagon", 30, 33, 70, 67});
  dc.hexagon(0, 0, 90, 20);
  check({"hexagon at 90", 33, 30, 67, 70});
}

TEST_F(Primitives, TextAtMillimetresHangsAroundItsPointByTheFontOffset) {
  FontHolder& font = dc.font();
  font.createWithOffset(20, 0, 0, false, 400, "Arial");
  font.setColour(kRed);
  // With the last argument true, the glyph straddles its point, so column 50 falls inside its ink.
  dc.textAtMm(0, 0, "8", true);
  const Ink centred = inkOf(layer, kRed);
  EXPECT_LT(centred.left, 50);
  EXPECT_GT(centred.right, 50);
  EXPECT_GE(centred.top, 40);
  EXPECT_LT(centred.bottom, 60);

  canvas.fillRectangle(0, 0, 100, 100, kWhite);
  dc.setOriginMm(-10, 10);  // 39 pixels left and up
  // Page point (10, -10) in millimetres cancels the origin shift, so the text point is pixel (50,
  // 50) again; with false, the ink starts at or right of it.
  dc.textAtMm(10, -10, "8", false);
  const Ink fromLeft = inkOf(layer, kRed);
  EXPECT_GE(fromLeft.left, 50);
  EXPECT_GE(fromLeft.top, 40);
  EXPECT_LT(fromLeft.bottom, 60);
}

TEST_F(Primitives, TheRegisteredMarkIsCentredOnItsPoint) {
  dc.font().setColour(kRed);
  dc.registeredMark(0, 0, 4);
  const FontSpec& font = dc.font().font();
  EXPECT_EQ(font.face, "Times New Roman");
  EXPECT_EQ(font.height, 31);  // 8 mm at 100 dots per inch
  EXPECT_EQ(font.width, 10);
  const Ink mark = inkOf(layer, kRed);
  EXPECT_GT(mark.count, 10);
  EXPECT_LT(mark.left, 50);
  EXPECT_GT(mark.right, 50);
  EXPECT_LT(mark.top, 50);
  EXPECT_GT(mark.bottom, 50);
}

// With no device, drawing, pen and text calls leave nothing behind; once the canvas is destroyed,
// the context reports no device again.
TEST(DrawingContextDevice, DrawsNothingWithoutACanvasOrOnceItHasEnded) {
  DrawingContext dc;
  dc.line(0, 0, 10, 10);
  dc.setPen(2, kRed);
  dc.textAtMm(0, 0, "x", true);
  Layer layer(20, 20);
  {
    Canvas canvas(layer);
    dc.setDevice(&canvas);
    EXPECT_EQ(dc.device(), &canvas);
  }
  EXPECT_EQ(dc.device(), nullptr);
  dc.line(0, 0, 10, 10);
  dc.setBrush(kRed);
  // No pixel other than white means neither line reached the layer, whether drawn before the
  // canvas was set or after it ended.
  EXPECT_EQ(inkOf(layer, kWhite, false).count, 0);
}

}  // namespace
}  // namespace qiro
