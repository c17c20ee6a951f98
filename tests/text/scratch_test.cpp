// Tests of the conversions of numbers and characters to short texts.
#include "text/scratch.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace qiro {
namespace {

TEST(ShortTexts, Conversions) {
  EXPECT_EQ(numberText(0).view(), "0");
  EXPECT_EQ(numberText(-12).view(), "-12");
  EXPECT_EQ(numberText(INT_MIN).view(), "-2147483648");
  EXPECT_STREQ(numberText(INT_MAX).c_str(), "2147483647");
  struct Padded {
    int n, width;
    const char* text;
  };
  for (const Padded& p :
       {Padded{7, 2, "07"}, Padded{5, 2, "05"}, Padded{2021, 2, "21"}, Padded{2021, 4, "2021"},
        Padded{-5, 3, "0-5"}, Padded{42, 0, "2"},  // widths below 1 count as 1
        Padded{42, 40, "00000000042"}, Padded{INT_MIN, 11, "-2147483648"}}) {  // above 11: 11
    EXPECT_EQ(paddedNumberText(p.n, p.width).view(), p.text) << p.n << " width " << p.width;
  }
  EXPECT_EQ(charText('x').view(), "x");
  EXPECT_EQ(charText('\xE9').view(), "\xE9");
  EXPECT_EQ(charText('\0').view(), "");
}

// Each result is its own: many conversions in one expression, or one after another, never
// disturb each other however many there are.
TEST(ShortTexts, EachResultIsItsOwn) {
  const std::string date = std::string(paddedNumberText(2021, 4).view()) +
                           std::string(paddedNumberText(2, 2).view()) +
                           std::string(paddedNumberText(13, 2).view());
  EXPECT_EQ(date, "20210213");
  Text joined;
  for (int i = 0; i < 100; ++i)
    joined.append(numberText(i % 10), charText('.'));
  EXPECT_EQ(joined.length(), 200);
  EXPECT_EQ(joined.view().substr(0, 6), "0.1.2.");
}

}  // namespace
}  // namespace qiro
