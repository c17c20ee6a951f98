// The chronometer's text fitted to its field, with a field font of known widths.
#include "shell/chrono_field.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "toolkit/stopwatch.h"

namespace qiro {
namespace {

// Six pixels a letter at full size, rounded up when scaled: a font wider than the field's
// for long times, as the real one is.
int sixPerLetter(std::string_view text, int percent) {
  return (static_cast<int>(text.size()) * 6 * percent + 99) / 100;
}

ChronoFieldText fitted(std::int32_t seconds, int innerWidth) {
  Stopwatch stopwatch;
  stopwatch.addSeconds(seconds);
  const Text duration = stopwatch.durationText();
  return fitChronoText(duration, stopwatch.split().hours, innerWidth, sixPerLetter);
}

TEST(ChronoField, KeepsTheDurationAtTheLargestSizeThatFitsThenTheHoursAlone) {
  struct Case {
    std::int32_t seconds;
    int innerWidth;
    std::string text;
    int percent;
  };
  for (const Case& c : {
           Case{7, 45, "7s", 100}, Case{68, 45, "1mn 08s", 100},  // 42 pixels
           Case{3599, 45, "59mn 59s", 90},                        // 48 at full size, 46 at 95 %
           Case{359999, 45, "99h 59mn", 90},
           Case{360000, 45, "100h 00mn", 80},  // 44 at the smallest comfortable size
           Case{3600000, 45, "1000h", 100},    // "1000h 00mn" is too wide even then
           Case{std::numeric_limits<std::int32_t>::max(), 45, "596523h", 100},
           Case{std::numeric_limits<std::int32_t>::max(), 20, "596523h", 45},
           Case{68, 20, "1mn 08s", 45},  // no hours to fall back on: smaller still
       }) {
    const ChronoFieldText shown = fitted(c.seconds, c.innerWidth);
    EXPECT_EQ(shown.text.view(), c.text) << c.seconds << " in " << c.innerWidth;
    EXPECT_EQ(shown.fontPercent, c.percent) << c.seconds << " in " << c.innerWidth;
  }
}

TEST(ChronoField, EveryTimeFitsFieldsOfEveryWidth) {
  for (int innerWidth = 12; innerWidth <= 60; innerWidth += 3) {
    for (const std::int32_t seconds : {0, 9, 59, 600, 3599, 3600, 35999, 359999, 360000, 35999999,
                                       std::numeric_limits<std::int32_t>::max()}) {
      const ChronoFieldText shown = fitted(seconds, innerWidth);
      EXPECT_LE(sixPerLetter(shown.text.view(), shown.fontPercent), innerWidth)
          << shown.text.view() << " at " << shown.fontPercent << "%";
      EXPECT_GT(shown.fontPercent, 0);
    }
  }
}

}  // namespace
}  // namespace qiro
