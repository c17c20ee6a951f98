// Tests of reading grid definition tokens.
#include "game/hex_label.h"

#include <gtest/gtest.h>

#include <string>

#include "hexagon/hex_path.h"

namespace qiro {
namespace {

TEST(HexLabel, TokensAreReadAsFarAsTheGrammarAllows) {
  struct Case {
    const char* token;
    bool isHexagon;
    const char* hexagon;  // the label of the token's path
    bool isCell;
    const char* cell;  // checked for cells only
    int value;
    int clue;
  };
  const Case cases[] = {
      {"X", true, "", false, ":AF", 0, 0},
      {"x", true, "", false, ":AF", 0, 0},
      {"XAA", true, "AA", false, "AA:AF", 0, 0},
      {"XA2", true, "AA", false, "AA:AF", 0, 0},
      {"XAC", true, "B", false, "B:AF", 0, 0},
      {"XDA", true, "", false, ":AF", 0, 0},
      {":AB", false, "", true, ":AB", 0, 0},
      {":AF", false, "", true, ":AF", 0, 0},
      {"WPJ", false, "", true, ":AB", 1, 0},
      {"WPJ%90", false, "", true, ":AB", 1, 90},
      {"wpj%90", false, "", true, ":AB", 1, 90},
      {"XAVUK%75", true, "A", true, "A:AF", 6, 75},
      {"XWJJ", true, "", true, ":AB", 1, 0},
      {"VOX%5,7", false, "", true, ":AF", 6, 5},
      // The long suffix names the place only.
      {":ABPJ%90", false, "", true, ":AB", 0, 0},
      // A value letter outside J..U: no value, the clue is still read.
      {"WZJ%90", false, "", true, ":AB", 0, 90},
      // The character after the value letter is skipped whatever it is.
      {"WP%90", false, "", true, ":AB", 1, 0},
      {"WP", false, "", true, ":AB", 1, 0},
      {"W", false, "", true, ":AB", 0, 0},
      {"WPJ%", false, "", true, ":AB", 1, 0},
      {"WPJ%-3", false, "", true, ":AB", 1, -3},
      // Neither marker nor suffix.
      {"", false, "", false, ":AF", 0, 0},
      {"AB", false, "AB", false, "AB:AF", 0, 0},
      {"X:AC", true, "", false, ":AF", 0, 0},
      {"XA-W", true, "A", false, "A:AF", 0, 0},
      {"?X", false, "", false, ":AF", 0, 0},
      // A digit that follows no letter ends the path.
      {"X3A", true, "", false, ":AF", 0, 0},
      {"B:AF", false, "B", true, "B:AF", 0, 0},
  };
  for (const Case& c : cases) {
    const HexLabel label = parseHexLabel(c.token);
    EXPECT_EQ(label.isHexagon, c.isHexagon) << c.token;
    EXPECT_EQ(hexagonLabelOf(label).view(), c.hexagon) << c.token;
    EXPECT_EQ(label.isCell, c.isCell) << c.token;
    if (c.isCell) {
      EXPECT_EQ(cellLabelOf(label).view(), c.cell) << c.token;
    }
    EXPECT_EQ(label.value, c.value) << c.token;
    EXPECT_EQ(label.clue, c.clue) << c.token;
  }
}

// Tokens farther out than the labels are designed for name nothing; the distance is
// that of the normalised path, so a long walk that comes back is still read.
TEST(HexLabel, TokensBeyondTheFarthestDistanceNameNothing) {
  const auto steps = [](char letter, int n) {
    return std::string(static_cast<std::size_t>(n), letter);
  };
  struct Case {
    std::string token;
    bool read;
  };
  const Case cases[] = {
      {"X" + steps('B', kMaxTokenDistance), true},
      {"X" + steps('B', kMaxTokenDistance + 1), false},
      {steps('B', kMaxTokenDistance + 1) + "W", false},
      {steps('E', kMaxTokenDistance + 1) + ":AF", false},
      {"X" + steps('A', 40) + steps('B', 38) + "VPJ%90", true},
      {"X" + steps('A', 40) + steps('B', 39), false},
      {"XA9A9A9A9A9A9A9A9A6", true},
      {"XA9A9A9A9A9A9A9A9A7", false},
      {"X" + steps('A', 120) + steps('D', 100), true},
      {"X" + steps('B', 240), false},
      // Steps past the parser's cut are not read, and what is read is too far.
      {"X" + steps('A', 240) + steps('D', 240), false},
  };
  for (const Case& c : cases) {
    const HexLabel label = parseHexLabel(c.token);
    EXPECT_EQ(label.isHexagon, c.read && c.token[0] == 'X') << c.token;
    EXPECT_EQ(label.isCell, c.read && (c.token.find('W') != std::string::npos ||
                                       c.token.find(':') != std::string::npos ||
                                       c.token.find('V') != std::string::npos))
        << c.token;
  }
}

}  // namespace
}  // namespace qiro
