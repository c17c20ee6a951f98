// The number selector's geometry and hit test, and the left panel drawn off-screen.
#include "shell/left_panel.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "platform/app.h"
#include "platform/canvas.h"
#include "shell/number_selector.h"
#include "shell/shell_figures.h"
#include "shell/toolbar.h"

namespace qiro {
namespace {

constexpr int kCx = 55;
constexpr int kCy = 320;

TEST(NumberSelector, SectorsCarryTheirDigitsAtTheirCentroids) {
  const int digits[] = {1, 6, 5, 4, 3, 2};
  for (int k = 0; k < 6; ++k)
    EXPECT_EQ(selectorDigit(k), digits[k]);
  EXPECT_EQ(sectorLabelPoint(0), (Point{11, 8}));
  EXPECT_EQ(sectorLabelPoint(1), (Point{0, 17}));
  EXPECT_EQ(sectorLabelPoint(5), (Point{11, -8}));
}

TEST(NumberSelector, HitTestTakesTheNearestReferencePoint) {
  struct Case {
    int dx, dy;  // from the centre, window y downward
    int digit;
  };
  for (const Case& c : {
           Case{20, 0, 1},     // as near to 1 as to 2: the lower index wins
           Case{35, 0, 0},     // nearer the outer point beside sector 1
           Case{0, -17, 6},    // on the label of the top sector
           Case{0, 17, 3},     // the bottom
           Case{-11, -8, 5},   // upper left
           Case{-11, 8, 4},    // lower left
           Case{11, 8, 2},     // lower right
           Case{0, 0, 6},      // the centre: as near to 6 as to 3
           Case{0, -60, 0},    // far above
           Case{200, 200, 0},  // nowhere near
       }) {
    EXPECT_EQ(selectorHit(kCx, kCy, kCx + c.dx, kCy + c.dy), c.digit) << c.dx << "," << c.dy;
  }
}

// Whether (x, y), y upward, lies inside the triangle, at least margin pixels from each side.
bool deepInside(Point a, Point b, Point c, int x, int y, double margin) {
  const Point corners[] = {a, b, c};
  for (int i = 0; i < 3; ++i) {
    const Point p = corners[i];
    const Point q = corners[(i + 1) % 3];
    const Point r = corners[(i + 2) % 3];
    const double ex = q.x - p.x;
    const double ey = q.y - p.y;
    const double length = std::hypot(ex, ey);
    // Signed distances from the side, the opposite corner's sign being inside.
    const double d = (ex * (y - p.y) - ey * (x - p.x)) / length;
    const double inside = ex * (r.y - p.y) - ey * (r.x - p.x);
    if ((inside > 0 ? d : -d) < margin) return false;
  }
  return true;
}

TEST(NumberSelector, EveryPointWellInsideADrawnSectorSelectsItsDigit) {
  // A click lands on what the player sees: the hit test follows the drawn shape.
  const std::array<Point, 6> corners = selectorCorners();
  for (int k = 0; k < 6; ++k) {
    const Point a = corners[static_cast<std::size_t>(k)];
    const Point b = corners[static_cast<std::size_t>((k + 1) % 6)];
    int tried = 0;
    for (int y = -30; y <= 30; ++y) {
      for (int x = -30; x <= 30; ++x) {
        if (!deepInside({0, 0}, a, b, x, y, 3.0)) continue;
        ++tried;
        EXPECT_EQ(selectorHit(kCx, kCy, kCx + x, kCy - y), selectorDigit(k)) << x << "," << y;
      }
    }
    EXPECT_GT(tried, 20) << k;
  }
}

TEST(NumberSelector, NoClickBesideTheColumnSelectsANumber) {
  // The board starts at the column's right edge: a click there is the board's.
  const int left = kCx - kToolbarColumnWidth / 2;
  const int right = kCx + kToolbarColumnWidth / 2;
  for (int y = kCy - 60; y <= kCy + 60; ++y) {
    for (const int x : {left - 3, left - 1, right, right + 2, right + 5, right + 10})
      EXPECT_EQ(selectorHit(kCx, kCy, x, y), 0) << x << "," << y;
  }
}

constexpr unsigned kBlack = 0;
constexpr unsigned kWhite = 0xFFFFFF;

// Whether two colours differ by at most tolerance in each channel.
bool nearColour(unsigned a, unsigned b, unsigned tolerance) {
  for (unsigned shift = 0; shift < 24; shift += 8) {
    const unsigned x = (a >> shift) & 0xFFU;
    const unsigned y = (b >> shift) & 0xFFU;
    if ((x > y ? x - y : y - x) > tolerance) return false;
  }
  return true;
}

// The pixels of the colour, to within tolerance, in the square of that radius round (x, y).
int countNear(const Layer& layer, int x, int y, int radius, unsigned colour,
              unsigned tolerance = 0) {
  int count = 0;
  for (int py = y - radius; py <= y + radius; ++py) {
    for (int px = x - radius; px <= x + radius; ++px)
      count += nearColour(layer.pixel(px, py), colour, tolerance) ? 1 : 0;
  }
  return count;
}

class LeftPanelFixture : public ::testing::Test {
 protected:
  LeftPanelFixture() { ensureApplication(); }

  Layer draw(const LeftPanelValues& values, bool gridButtons = true) {
    column = toolbarColumn(true, gridButtons ? 5 : 1);
    Layer layer(120, 520, kWhite);
    Canvas canvas(layer);
    drawLeftPanel(canvas, column, values);
    return layer;
  }

  ToolbarColumn column;
};

TEST_F(LeftPanelFixture, SelectedDigitIsMagentaAndTheOthersBlack) {
  const Layer layer = draw({.currentGridNumber = 2, .shownLevel = 4, .selectedNumber = 3});
  // The strokes of a smooth digit, not their blended edges.
  constexpr unsigned kStroke = 0x50;
  for (int k = 0; k < 6; ++k) {
    const Point label = sectorLabelPoint(k);
    const int digit = selectorDigit(k);
    const int magenta =
        countNear(layer, kCx + label.x, kCy - label.y, 5, kSelectedDigitColour, kStroke);
    const int black = countNear(layer, kCx + label.x, kCy - label.y, 5, kBlack, kStroke);
    if (digit == 3) {
      EXPECT_GT(magenta, 5) << digit;
    } else {
      EXPECT_EQ(magenta, 0) << digit;
      EXPECT_GT(black, 5) << digit;
    }
  }
  // The sectors are filled with the button face and outlined in black.
  EXPECT_EQ(layer.pixel(kCx + 17, kCy - 3), kButtonFaceColour);
  EXPECT_EQ(layer.pixel(kCx + kSelectorHalfWidth - 1, kCy), kBlack);
  EXPECT_EQ(layer.pixel(kCx, kCy), kBlack);
}

TEST_F(LeftPanelFixture, TheSelectorIsDrawnWholeInsideTheColumnsFrame) {
  // On a layer wider than the column, so that what strays beside it would show.
  const Layer layer = draw({.currentGridNumber = 1, .shownLevel = 1, .selectedNumber = 4});
  const int left = kCx - kToolbarColumnWidth / 2;  // the frame's outline, both sides
  const int right = kCx + kToolbarColumnWidth / 2 - 1;
  int selectorPixels = 0;
  for (int y = kCy - kSelectorRadius - 2; y <= kCy + kSelectorRadius + 2; ++y) {
    for (int x = 0; x < layer.width(); ++x) {
      const unsigned colour = layer.pixel(x, y);
      if (x < left || x > right) {
        EXPECT_EQ(colour, kWhite) << x << "," << y;
      } else if (x == left || x == right) {
        EXPECT_EQ(colour, kBlack) << x << "," << y;
      } else if (x == left + 1 || x == right - 1) {
        // A pixel of the column's fill between the selector and the outline.
        EXPECT_EQ(colour, kPanelColour) << x << "," << y;
      } else {
        selectorPixels += colour != kPanelColour ? 1 : 0;
      }
    }
  }
  // Its side points reach to that pixel: the selector uses the column's whole width.
  for (const int x : {left + 2, right - 2})
    EXPECT_TRUE(nearColour(layer.pixel(x, kCy), kBlack, 0x60)) << x;
  EXPECT_GT(selectorPixels, 1500);
}

TEST_F(LeftPanelFixture, FrameIsCyanWithABlackOutlineAndTheTextsBlue) {
  const Layer layer = draw({.currentGridNumber = 2, .shownLevel = 4, .selectedNumber = 3});
  const int bottom = column.height + 10 - 1;
  EXPECT_EQ(layer.pixel(30, 100), kBlack);
  EXPECT_EQ(layer.pixel(79, 100), kBlack);
  EXPECT_EQ(layer.pixel(55, bottom), kBlack);
  EXPECT_EQ(layer.pixel(55, 0), kBlack);
  EXPECT_EQ(layer.pixel(32, 100), kPanelColour);
  EXPECT_EQ(layer.pixel(77, bottom - 2), kPanelColour);
  EXPECT_EQ(layer.pixel(29, 100), kWhite);
  EXPECT_EQ(layer.pixel(80, 100), kWhite);
  EXPECT_EQ(layer.pixel(55, bottom + 1), kWhite);

  EXPECT_GT(countNear(layer, 55, 10, 6, kPanelTextColour), 5);                    // version
  EXPECT_GT(countNear(layer, 55, column.levelTextY, 6, kPanelTextColour), 5);     // level
  EXPECT_GT(countNear(layer, 55, column.selectedTextY, 8, kPanelTextColour), 5);  // number
  // The marker stands beside the second grid button, and only there.
  EXPECT_GT(countNear(layer, 75, 40 + 2 * 20 - 8, 4, kPanelTextColour), 0);
  EXPECT_EQ(countNear(layer, 75, 40 + 1 * 20 - 8, 4, kPanelTextColour), 0);
}

TEST_F(LeftPanelFixture, WithoutGridButtonsThereIsNoMarker) {
  const Layer layer = draw({.currentGridNumber = 1, .shownLevel = 4, .selectedNumber = 0}, false);
  EXPECT_EQ(countNear(layer, 75, 52, 6, kPanelTextColour), 0);
  EXPECT_GT(countNear(layer, 55, column.levelTextY, 6, kPanelTextColour), 5);
  // No digit selected: all six black.
  EXPECT_EQ(countNear(layer, kCx, column.selectorCentreY, 30, kSelectedDigitColour), 0);
}

}  // namespace
}  // namespace qiro
