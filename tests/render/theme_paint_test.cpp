// The themes' palettes: contrast figures from the colours themselves, and the states a
// colour alone would tell apart drawn in forms that differ in grey.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "paint_fixture.h"
#include "render/palette.h"

namespace qiro {
namespace {

// Relative luminance of a 0x00BBGGRR colour, as contrast ratios for text are reckoned.
double luminance(Colour colour) {
  const auto channel = [](unsigned value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(colour & 0xFFU) + 0.7152 * channel((colour >> 8) & 0xFFU) +
         0.0722 * channel((colour >> 16) & 0xFFU);
}

double contrast(Colour a, Colour b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Named {
  const char* name;
  Colour colour;
};

std::vector<Named> fillsOf(const DisplayPalette& p) {
  return {{"cell", p.cellFill}, {"tint", p.tint}, {"pointed", p.target}, {"hint", p.hintFill}};
}

// Every number over every fill it can stand on at 4.5:1, every mark and outline at 3:1; the
// classic palette's lowest figures are what they always were, reported, not raised.
TEST(ThemeContrast, NumbersMarksAndOutlinesStandOutOfEveryFill) {
  struct Case {
    ThemeKind theme;
    double numbers;
    double lines;
  };
  for (const Case& c : {Case{ThemeKind::kDark, 4.5, 3.0}, Case{ThemeKind::kHighContrast, 4.5, 3.0},
                        Case{ThemeKind::kClassic, 1.8, 3.3}}) {
    const DisplayPalette& p = paletteOf(c.theme);
    double lowestNumber = 100;
    double lowestLine = 100;
    for (const Named& fill : fillsOf(p)) {
      for (const Named& number : {Named{"given", p.given}, Named{"player", p.player}}) {
        const double ratio = contrast(number.colour, fill.colour);
        lowestNumber = std::min(lowestNumber, ratio);
        EXPECT_GE(ratio, c.numbers)
            << static_cast<int>(c.theme) << " " << number.name << " on " << fill.name;
      }
      for (const Named& line :
           {Named{"mark", p.mark}, Named{"outline", p.cellOutline}, Named{"clash", p.clash},
            Named{"hint", p.hint}, Named{"cursor", p.cursor}}) {
        const double ratio = contrast(line.colour, fill.colour);
        lowestLine = std::min(lowestLine, ratio);
        EXPECT_GE(ratio, c.lines) << static_cast<int>(c.theme) << " " << line.name << " on "
                                  << fill.name;
      }
    }
    ::testing::Test::RecordProperty("lowest_number_" + std::to_string(static_cast<int>(c.theme)),
                                    std::to_string(lowestNumber));
    ::testing::Test::RecordProperty("lowest_line_" + std::to_string(static_cast<int>(c.theme)),
                                    std::to_string(lowestLine));
  }
  EXPECT_EQ(paletteOf(ThemeKind::kClassic), DisplayPalette{}) << "the game's own colours";
}

class ThemePaint : public PaintFixture {
 protected:
  // The page in greys, as a player who tells no hue apart sees it.
  static std::vector<int> greys(const Layer& page) {
    std::vector<int> grey;
    for (int y = 0; y < kPage; ++y) {
      for (int x = 0; x < kPage; ++x)
        grey.push_back(static_cast<int>(std::lround(255 * luminance(page.pixel(x, y)))));
    }
    return grey;
  }
  // Pixels within radius of a board point darker or lighter than the cell's fill by a step a
  // player sees.
  static int inkNear(const std::vector<int>& grey, Point p, int radius, int fillGrey) {
    int ink = 0;
    for (int dy = -radius; dy <= radius; ++dy) {
      for (int dx = -radius; dx <= radius; ++dx) {
        const int g =
            grey[static_cast<std::size_t>((deviceY(p.y) + dy) * kPage + deviceX(p.x) + dx)];
        ink += std::abs(g - fillGrey) > 40 ? 1 : 0;
      }
    }
    return ink;
  }
};

// The clash's ring and a hint's ring round one number differ in grey, not in hue only: in
// the new themes the clash is ringed twice. The player's number is bold there.
TEST_F(ThemePaint, TheClashAndTheHintRingsDifferInGrey) {
  load("X");
  grid.setCellValue(1, 4);
  grid.cellRecord(1)->given = true;
  for (const ThemeKind theme : {ThemeKind::kDark, ThemeKind::kHighContrast}) {
    const DisplayPalette& palette = paletteOf(theme);
    const int fill = static_cast<int>(std::lround(255 * luminance(palette.cellFill)));
    state = PaintState{};
    state.theme = theme;
    state.clashCell = 1;
    const std::vector<int> clash = greys(paint(kBackground | kContent));
    state = PaintState{};
    state.theme = theme;
    state.hint.ringed = {1};
    const std::vector<int> hint = greys(paint(kBackground | kContent));
    state = PaintState{};
    state.theme = theme;
    const std::vector<int> bare = greys(paint(kBackground | kContent));
    const Point centre{grid.cellX(1), grid.cellY(1)};
    const int ringOfClash = inkNear(clash, centre, 14, fill) - inkNear(bare, centre, 14, fill);
    const int ringOfHint = inkNear(hint, centre, 14, fill) - inkNear(bare, centre, 14, fill);
    EXPECT_GT(ringOfHint, 0) << static_cast<int>(theme);
    EXPECT_GT(ringOfClash, ringOfHint * 3 / 2) << static_cast<int>(theme) << ": two rings";

    // The same number, given and then the player's: the player's takes more ink.
    const int given = inkNear(bare, centre, 10, fill);
    grid.cellRecord(1)->given = false;
    const int placed = inkNear(greys(paint(kBackground | kContent)), centre, 10, fill);
    grid.cellRecord(1)->given = true;
    EXPECT_GT(placed, given + given / 5) << static_cast<int>(theme) << ": bold";
  }
}

}  // namespace
}  // namespace qiro
