// Tests of the hints: each technique on a small board where it is the simplest step, the
// order of the techniques, wrong numbers and reveals.
#include "game/hints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "grid_fixture.h"

namespace qiro {
namespace {

// A hexagon ringed by six others: 24 cells, seven full hexagons and twelve partial ones.
constexpr const char* kRing = "X,XA,XB,XC,XD,XE,XF";

// The board with a position (one digit a cell, 0 for empty) played on it, and a solution
// the position agrees with. Every number counts as the player's.
Grid positionOf(const char* board, const std::string& values, const std::string& solution) {
  Grid grid = gridOf(board);
  for (int c = 1; c <= grid.cellCount(); ++c) {
    const auto i = static_cast<std::size_t>(c - 1);
    grid.cellRecord(c)->solution = solution[i] - '0';
    grid.setCellValue(c, values[i] - '0');
  }
  return grid;
}

struct Fixture {
  Technique technique;
  std::string values;
  std::string solution;
  int cell;
};

const Fixture kFixtures[] = {
    {Technique::kLastCorner, "246113546231536206125653", "246113546231536246125653", 17},
    {Technique::kOnlyNumber, "260061435261435265124354", "264361435261435265124354", 4},
    {Technique::kOnlyCorner, "321026145263142652613000", "321426145263142652613453", 24},
    {Technique::kSharedCorners, "310000052000450123641003", "316514652316453123641523", 11},
    {Technique::kPair, "063010004000030060005000", "563412364235132461245315", 24},
    {Technique::kTriple, "100002064001020401004000", "153652364521326451634142", 23},
    // Only a hexagon with all six corners empty can hold a hidden pair that no pair or
    // triple finds first: here the middle one.
    {Technique::kHiddenPair, "002000102500000003520064", "412335162541362543521364", 8},
    {Technique::kChain, "020024501240540000001014", "625324531246543126351614", 17},
};

TEST(Hints, EachTechniqueIsTheSimplestStepOfItsFixture) {
  for (const Fixture& f : kFixtures) {
    const std::string name(techniqueName(f.technique));
    Grid grid = positionOf(kRing, f.values, f.solution);
    const Hint hint = nextHint(grid);
    ASSERT_EQ(hint.kind, HintKind::kStep) << name;
    EXPECT_EQ(hint.technique, f.technique) << name;
    EXPECT_EQ(hint.cell, f.cell) << name;
    EXPECT_EQ(hint.number, f.solution[static_cast<std::size_t>(f.cell - 1)] - '0') << name;
    // The proof names the hexagons and the cells it rests on, in the touching list.
    EXPECT_FALSE(hint.hexagons.empty()) << name;
    EXPECT_FALSE(hint.ruling.empty()) << name;
    for (int h : hint.hexagons) {
      EXPECT_GE(h, 1) << name;
      EXPECT_LE(h, grid.touchingCount()) << name;
    }
    if (hint.placement == Placement::kCorner) {
      // The corner's hexagon first, a full one holding the cell.
      ASSERT_FALSE(hint.hexagons.empty());
      const Text& label = *grid.touchingList().item(hint.hexagons.front());
      EXPECT_NE(grid.hexagonList().findSorted(label), 0) << name;
    }
    if (f.technique == Technique::kLastCorner) {
      EXPECT_EQ(hint.placement, Placement::kCorner);
      EXPECT_EQ(hint.ruling.size(), 5U);
      EXPECT_EQ(hint.numbers.size(), 5U);
    }
    if (f.technique == Technique::kOnlyNumber) {
      EXPECT_EQ(hint.placement, Placement::kCell);
      EXPECT_EQ(hint.numbers.size(), 5U);  // every other number is a peer's
    }
    if (f.technique == Technique::kPair || f.technique == Technique::kTriple ||
        f.technique == Technique::kHiddenPair) {
      EXPECT_EQ(hint.numbers.size(), f.technique == Technique::kTriple ? 3U : 2U);
    }
    if (f.technique == Technique::kChain) {
      // It starts from a number the cell cannot take and ends where nothing is left.
      ASSERT_GE(hint.chain.size(), 2U);
      const ChainLink start = hint.chain.front();
      EXPECT_NE(start.number, f.solution[static_cast<std::size_t>(start.cell - 1)] - '0');
      EXPECT_TRUE(hint.chain.back().cell == 0 || hint.chain.back().number == 0);
    }
  }
}

// A technique never fires where a simpler one finds the same number: with some other cell
// filled in, the step comes by a simpler technique.
TEST(Hints, ASimplerTechniqueComesFirst) {
  for (const Fixture& f : kFixtures) {
    if (f.technique <= Technique::kOnlyNumber) continue;
    const std::string name(techniqueName(f.technique));
    bool simpler = false;
    for (std::size_t i = 0; i < f.values.size() && !simpler; ++i) {
      if (f.values[i] != '0' || static_cast<int>(i) + 1 == f.cell) continue;
      std::string more = f.values;
      more[i] = f.solution[i];
      Grid grid = positionOf(kRing, more, f.solution);
      const Hint hint = nextHint(grid);
      ASSERT_EQ(hint.kind, HintKind::kStep) << name;
      EXPECT_LE(hint.technique, f.technique) << name << " with cell " << i + 1;
      simpler = hint.technique < f.technique;
    }
    EXPECT_TRUE(simpler) << name;
  }
}

// Shared corners are found twice before the step, and the first time far from it: the
// proof shows only what the placement needs, never the elimination that led nowhere.
TEST(Hints, TheProofLeavesOutEliminationsThePlacementDoesNotNeed) {
  struct Case {
    std::string values;
    std::string solution;
    int cell;
    std::vector<int> hexagons;  // the step's, all it needs
    std::vector<int> ruling;
    std::vector<int> numbers;
    std::vector<int> unrelated;  // the hexagons of the first elimination, shown before
  };
  const Case cases[] = {
      // 6 ruled out of cell 5 by its places in hexagons B and AB: nothing to do with the 4 of E.
      {"200000400260000005120000",
       "264361435261435265124354",
       21,
       {15, 9, 12},
       {12, 13},
       {4},
       {6, 4}},
      // The same number as the step's, 1, in hexagons A, F and AF.
      {"000012004230002400245000",
       "563412364235132461245315",
       18,
       {15, 9, 12},
       {12, 13},
       {1},
       {2, 18, 5}},
  };
  for (const Case& c : cases) {
    Grid grid = positionOf(kRing, c.values, c.solution);
    const Hint hint = nextHint(grid);
    ASSERT_EQ(hint.kind, HintKind::kStep) << c.values;
    EXPECT_EQ(hint.cell, c.cell) << c.values;
    EXPECT_EQ(hint.technique, Technique::kSharedCorners) << c.values;
    EXPECT_EQ(hint.placement, Placement::kCorner) << c.values;
    EXPECT_EQ(hint.hexagons, c.hexagons) << c.values;
    EXPECT_EQ(hint.ruling, c.ruling) << c.values;
    EXPECT_EQ(hint.numbers, c.numbers) << c.values;
    for (int h : c.unrelated)
      EXPECT_EQ(std::ranges::count(hint.hexagons, h), 0) << c.values << " hexagon " << h;
  }
}

// Two numbers for two corners, with nothing to tell them apart: a reveal of the solution's
// number, never a guess.
TEST(Hints, WithoutADeductionTheSolutionIsRevealed) {
  for (const char* solution : {"123456", "123465"}) {
    Grid grid = positionOf("X", "123400", solution);
    const Hint hint = nextHint(grid);
    EXPECT_EQ(hint.kind, HintKind::kReveal) << solution;
    EXPECT_EQ(hint.cell, 5);
    EXPECT_EQ(hint.number, solution[4] - '0');
  }
}

TEST(Hints, WrongNumbersComeFirstAndAloneWithoutADeduction) {
  const Fixture& f = kFixtures[0];
  std::string values = f.values;
  values[0] = '5';  // the solution has 2 there
  values[3] = '3';  // and 1 there
  Grid grid = positionOf(kRing, values, f.solution);
  const Hint hint = nextHint(grid);
  EXPECT_EQ(hint.kind, HintKind::kWrong);
  EXPECT_EQ(hint.wrong, (std::vector<int>{1, 4}));
  EXPECT_EQ(hint.cell, 0);
  EXPECT_EQ(hint.number, 0);
}

TEST(Hints, FollowingTheHintsSolvesAndCountsThem) {
  // The chain's position, which has more than one solution: the steps run out, and the
  // reveals take the stored one.
  const Fixture& f = kFixtures[6];
  Grid grid = positionOf(kRing, f.values, f.solution);
  const HintRun run = followHints(grid);
  EXPECT_TRUE(run.solved);
  EXPECT_GT(run.reveals, 0);
  EXPECT_EQ(run.uses[static_cast<std::size_t>(Technique::kChain)], 1);
  int empty = 0;
  for (char v : f.values)
    empty += v == '0' ? 1 : 0;
  EXPECT_EQ(run.steps + run.reveals, empty);
  for (int c = 1; c <= grid.cellCount(); ++c)
    EXPECT_EQ(grid.cellValue(c), grid.cellRecord(c)->solution) << c;
  EXPECT_EQ(nextHint(grid).kind, HintKind::kSolved);
}

}  // namespace
}  // namespace qiro
