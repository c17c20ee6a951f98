// Tests of HexPath: reading path texts, normalisation and the two written forms.
#include "hexagon/hex_path.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace qiro {
namespace {

// Parses the text into a fresh path and copies its expanded form into a std::string, which keeps
// its characters after the path ends.
std::string expanded(const std::string& text) {
  HexPath p;
  parsePath(p, text);
  return std::string(expandedText(p).view());
}

// Like expanded, but returns the compact form, which writes runs of a letter with a digit.
std::string compact(const std::string& text) {
  HexPath p;
  parsePath(p, text);
  return std::string(compactText(p).view());
}

TEST(HexPath, ReadsAndNormalises) {
  struct Case {
    std::string text, normal;
  };
  // Opposite letters cancel (AD, BE, CF), and so do three alternate ones (ACE). Two letters one
  // apart join into the letter between them, so AAC becomes AB. A digit repeats the letter before
  // it and lowercase reads as capitals. Reading stops at a character it cannot take, as the colon
  // in AB:AF, the X in AXB, the 0 in A0B and a leading digit show.
  const Case cases[] = {
      {"", ""},
      {"AD", ""},
      {"BE", ""},
      {"CF", ""},
      {"ACE", ""},
      {"AAC", "AB"},
      {"ABCDEF", ""},
      {"CA", "B"},
      {"FB", "A"},
      {"BAAB", "AABB"},
      {"A3", "AAA"},
      {"A1", "A"},
      {"A3B2", "AAABB"},
      {"A12", "A"},
      {"3A", ""},
      {"a2b", "AAB"},
      {"AB:AF", "AB"},
      {"AXB", "A"},
      {"A0B", "A"},
      {"DDDAAC", "CD"},
      {"ADADADADB", "B"},
      {"EEEEEEEEEEE"
       "BBBBBBBBBBBC",
       "C"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(expanded(c.text), c.normal) << c.text;
}

TEST(HexPath, NormalStepsOfAnEnd) {
  struct Case {
    long x, y;
    std::array<int, kDirections> steps;
  };
  // The normal steps use at most two neighbouring directions: (3, -1) is two A and one F, and (-2,
  // 5) is three B and two C.
  const Case cases[] = {
      {0, 0, {0, 0, 0, 0, 0, 0}},   {2, 1, {2, 1, 0, 0, 0, 0}},  {-1, 1, {0, 0, 1, 0, 0, 0}},
      {-3, -1, {0, 0, 0, 3, 1, 0}}, {1, -2, {0, 0, 0, 0, 1, 1}}, {3, -1, {2, 0, 0, 0, 0, 1}},
      {0, 4, {0, 4, 0, 0, 0, 0}},   {-2, 5, {0, 3, 2, 0, 0, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(normalSteps(c.x, c.y), c.steps) << c.x << "," << c.y;
  // The same steps normalise leaves.
  for (const char* text : {"DDDAAC", "EEFFA", "BCCD", "FFFFFB", "ACE"}) {
    HexPath p;
    parsePath(p, text);
    long x = 0;
    long y = 0;
    // The end is summed before normalise, which may change the steps but must not move the end;
    // ACE sums to (0, 0) and so keeps no steps.
    for (std::size_t d = 0; d < kDirections; ++d) {
      x += p.steps[d] * kStepX[d];
      y += p.steps[d] * kStepY[d];
    }
    normalise(p);
    EXPECT_EQ(normalSteps(x, y), p.steps) << text;
  }
}

TEST(HexPath, LongPathsStopAtTheStepLimit) {
  // Reading keeps at most kMaxPathSteps steps, and digits with no letter before them add none.
  EXPECT_EQ(expanded(std::string(1000, 'A')), std::string(kMaxPathSteps, 'A'));
  EXPECT_EQ(expanded(std::string(400, '9')), "");
  std::string nines = "A";
  // One A and a hundred 9A pairs ask for nine hundred and one steps, more than the limit keeps.
  for (int i = 0; i < 100; ++i)
    nines += "9A";
  EXPECT_EQ(expanded(nines).size(), static_cast<std::size_t>(kMaxPathSteps));
}

TEST(HexPath, CompactTextWritesRunsOfNine) {
  struct Case {
    std::string text, compact;
  };
  // A run longer than nine splits into runs of at most nine, and a run of one is written without a
  // digit.
  const Case cases[] = {
      {std::string(12, 'A'), "A9A3"},
      {std::string(10, 'A'), "A9A"},
      {"A", "A"},
      {"AAB", "A2B"},
      {"A9A9B", "A9A9B"},
      {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(compact(c.text), c.compact) << c.text;
}

TEST(HexPath, TextFormsShareOneCache) {
  HexPath p;
  parsePath(p, "AAAC");
  // Compact, then expanded, then compact again from the same path: asking for one form leaves the
  // other correct.
  EXPECT_EQ(compactText(p).view(), "A2B");
  EXPECT_EQ(expandedText(p).view(), "AAB");
  EXPECT_EQ(compactText(p).view(), "A2B");
  // stepsIn counts the path's steps along the listed directions: A2B has three, C and D have none,
  // and the x counts nothing.
  EXPECT_EQ(stepsIn(p, "AB"), 3);
  EXPECT_EQ(stepsIn(p, "CDx"), 0);
}

}  // namespace
}  // namespace qiro
