// Tests of regions, cursors made from masks, and the back end a session asks for.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/app.h"
#include "platform/cursor.h"
#include "platform/region.h"

namespace qiro {
namespace {

// The square spans x 0 to 10 and the triangle x 20 to 40, so 15,5 lies in neither, and the union's
// bounds start at x 0 and span at least 39.
TEST(Region, UnitesRectanglesAndPolygonsAndIntersects) {
  Region region = Region::rectangle({0, 0, 10, 10});
  const std::array<DevicePoint, 3> triangle = {{{20, 0}, {40, 0}, {30, 20}}};
  region.unite(Region::polygon(triangle));
  EXPECT_TRUE(region.contains({5, 5}));
  EXPECT_TRUE(region.contains({30, 5}));
  EXPECT_FALSE(region.contains({15, 5}));
  EXPECT_EQ(region.bounds().x, 0);
  EXPECT_GE(region.bounds().width, 39);

  Region cut = region;
  // Only x from 25 on is kept, so the square drops out while 30,5 in the triangle stays.
  cut.intersect(Region::rectangle({25, 0, 100, 100}));
  EXPECT_FALSE(cut.contains({5, 5}));
  EXPECT_TRUE(cut.contains({30, 5}));
  EXPECT_TRUE(region.contains({5, 5})) << "a copy is a value of its own";
}

TEST(Region, FillsPolygonsWithTheAlternateRule) {
  // A five-pointed star drawn in one stroke: its centre is covered twice, so left out.
  const std::array<DevicePoint, 5> star = {{{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}}};
  const Region region = Region::polygon(star);
  EXPECT_FALSE(region.contains({50, 50}));
  EXPECT_TRUE(region.contains({50, 10}));
}

TEST(Region, WithoutAreaIsEmpty) {
  const std::array<DevicePoint, 2> line = {{{0, 0}, {10, 10}}};
  EXPECT_TRUE(Region().isEmpty());
  // Two points enclose no area, nor does a rectangle of width zero, whatever its height.
  EXPECT_TRUE(Region::polygon(line).isEmpty());
  EXPECT_TRUE(Region::rectangle({5, 5, 0, 10}).isEmpty());
  Region apart = Region::rectangle({0, 0, 10, 10});
  // Disjoint rectangles meet nowhere, and the empty result's bounds equal a default Rect.
  apart.intersect(Region::rectangle({20, 20, 5, 5}));
  EXPECT_TRUE(apart.isEmpty());
  EXPECT_EQ(apart.bounds(), Rect{});
}

TEST(Cursor, IsMadeFromTwoMasksOfThirtyTwoByThirtyTwoPixelsOnly) {
  const std::vector<std::uint8_t> full(Cursor::kMaskBytes, 0);
  const std::vector<std::uint8_t> shortMask(Cursor::kMaskBytes - 1, 0);
  EXPECT_TRUE(Cursor::fromMasks(full, full, {1, 1}).has_value());
  // Each mask must hold exactly kMaskBytes; one byte short or empty on either side gives no
  // cursor.
  EXPECT_FALSE(Cursor::fromMasks(shortMask, full, {1, 1}).has_value());
  EXPECT_FALSE(Cursor::fromMasks(full, std::vector<std::uint8_t>{}, {1, 1}).has_value());
}

TEST(BackEnd, AWaylandSessionWithAnXServerRunsOnX11UnlessTheUserChose) {
  struct Case {
    DisplayEnvironment environment;
    const char* backEnd;
  };
  // Only with both X11 and Wayland and no choice is "xcb" picked; a user's choice comes back as
  // given, and with just one of the two the answer is empty.
  const Case cases[] = {
      {{.x11 = true, .wayland = true, .chosen = ""}, "xcb"},
      {{.x11 = true, .wayland = true, .chosen = "wayland"}, "wayland"},
      {{.x11 = false, .wayland = true, .chosen = ""}, ""},
      {{.x11 = true, .wayland = false, .chosen = ""}, ""},
      {{.x11 = false, .wayland = false, .chosen = "offscreen"}, "offscreen"},
  };
  for (const Case& c : cases) {
    // The streamed flags tell which case failed, since the cases carry no label.
    EXPECT_EQ(backEndFor(c.environment), c.backEnd) << c.environment.x11 << c.environment.wayland;
  }
}

}  // namespace
}  // namespace qiro
