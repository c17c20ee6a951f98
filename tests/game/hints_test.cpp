// Tests of the hints: each technique on a small board where it is the simplest step, the
// order of the techniques, wrong numbers and reveals.
#include "game/hints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>
#include <utility>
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

// Pencil marks as "cell:numbers", separated by spaces: "4:124 8:236".
void markAll(Grid& grid, std::string_view marks) {
  std::size_t i = 0;
  while (i < marks.size()) {
    const std::size_t colon = marks.find(':', i);
    const int cell = std::stoi(std::string(marks.substr(i, colon - i)));
    NumberSet set = 0;
    for (i = colon + 1; i < marks.size() && marks[i] != ' '; ++i)
      set |= singleNumberSet(marks[i] - '0');
    grid.setMarks(cell, set);
    ++i;
  }
}

struct Fixture {
  Technique technique;
  std::string values;
  std::string marks;  // the player's, as the eliminations before left them
  std::string solution;
  int cell;  // the placement the technique's eliminations lead to
};

Grid positionOf(const Fixture& f) {
  Grid grid = positionOf(kRing, f.values, f.solution);
  markAll(grid, f.marks);
  return grid;
}

const Fixture kFixtures[] = {
    {Technique::kLastCorner, "246113546231536206125653", "", "246113546231536246125653", 17},
    {Technique::kOnlyNumber, "260061435261435265124354", "", "264361435261435265124354", 4},
    {Technique::kOnlyCorner, "321026145263142652613000", "", "321426145263142652613453", 24},
    {Technique::kSharedCorners, "310000052000450123641003", "", "316514652316453123641523", 11},
    {Technique::kPair, "063010004000030060005000", "4:124 8:236 10:125 24:235",
     "563412364235132461245315", 24},
    {Technique::kTriple, "100002064001020401004000", "4:356 20:35 22:1235 23:345 24:12345",
     "153652364521326451634142", 23},
    // Only a hexagon with all six corners empty can hold a hidden pair that no pair or
    // triple finds first: here the middle one.
    {Technique::kHiddenPair, "002000102500000003520064",
     "5:356 8:36 11:146 12:134 15:235 16:1245 17:14", "412335162541362543521364", 8},
    {Technique::kChain, "020024501240540000001014", "16:136", "625324531246543126351614", 17},
};

// Plays hints until the first placement: the eliminations before it applied as marks.
// Answers the placement and the hints that came before it.
std::pair<Hint, std::vector<Hint>> firstPlacement(Grid& grid) {
  std::vector<Hint> before;
  for (Hint hint = nextHint(grid);; hint = nextHint(grid)) {
    if (hint.kind != HintKind::kElimination) return {hint, before};
    applyElimination(grid, hint);
    before.push_back(std::move(hint));
  }
}

// The fixture's technique is the first hint; after the eliminations, if any, the placement
// they lead to is the fixture's cell and number.
TEST(Hints, EachTechniqueIsTheSimplestStepOfItsFixture) {
  for (const Fixture& f : kFixtures) {
    const std::string name(techniqueName(f.technique));
    Grid grid = positionOf(f);
    const Hint first = nextHint(grid);
    EXPECT_EQ(first.technique, f.technique) << name;
    // The proof names the hexagons and the cells it rests on, in the touching list (a
    // chain's hexagon is where it breaks, when it breaks on one).
    EXPECT_TRUE(!first.hexagons.empty() || f.technique == Technique::kChain) << name;
    EXPECT_FALSE(first.ruling.empty()) << name;
    for (int h : first.hexagons) {
      EXPECT_GE(h, 1) << name;
      EXPECT_LE(h, grid.touchingCount()) << name;
    }
    const bool places = f.technique <= Technique::kOnlyCorner;
    ASSERT_EQ(first.kind, places ? HintKind::kStep : HintKind::kElimination) << name;
    if (!places) {
      // One deduction: cells and numbers ruled out, the solution's never among them, and
      // the sentence's numbers are those set aside.
      ASSERT_FALSE(first.ruledOut.empty()) << name;
      for (const RuledOut& r : first.ruledOut) {
        EXPECT_NE(r.numbers, 0) << name;
        EXPECT_FALSE(hasNumber(r.numbers, grid.cellRecord(r.cell)->solution)) << name;
      }
      EXPECT_EQ(first.cell, 0) << name;
      EXPECT_EQ(first.number, 0) << name;
    }
    const auto [hint, before] = firstPlacement(grid);
    ASSERT_EQ(hint.kind, HintKind::kStep) << name;
    EXPECT_EQ(hint.cell, f.cell) << name;
    EXPECT_EQ(hint.number, f.solution[static_cast<std::size_t>(f.cell - 1)] - '0') << name;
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
      EXPECT_EQ(first.numbers.size(), f.technique == Technique::kTriple ? 3U : 2U);
    }
    if (f.technique == Technique::kChain) {
      // It starts from the number ruled out, in its cell, and ends where nothing is left.
      ASSERT_GE(first.chain.size(), 2U);
      ASSERT_EQ(first.ruledOut.size(), 1U);
      const ChainLink start = first.chain.front();
      EXPECT_EQ(first.ruledOut[0], (RuledOut{start.cell, singleNumberSet(start.number)}));
      EXPECT_TRUE(first.chain.back().cell == 0 || first.chain.back().number == 0);
    }
  }
}

// A technique never fires where a simpler one finds something: with some other cell filled
// in, the first hint comes by a simpler technique.
TEST(Hints, ASimplerTechniqueComesFirst) {
  for (const Fixture& f : kFixtures) {
    if (f.technique <= Technique::kOnlyNumber) continue;
    const std::string name(techniqueName(f.technique));
    bool simpler = false;
    for (std::size_t i = 0; i < f.values.size() && !simpler; ++i) {
      if (f.values[i] != '0' || static_cast<int>(i) + 1 == f.cell) continue;
      std::string more = f.values;
      more[i] = f.solution[i];
      Grid grid = positionOf(Fixture{f.technique, more, f.marks, f.solution, f.cell});
      const Hint hint = nextHint(grid);
      ASSERT_TRUE(hint.kind == HintKind::kStep || hint.kind == HintKind::kElimination) << name;
      EXPECT_LE(hint.technique, f.technique) << name << " with cell " << i + 1;
      simpler = hint.technique < f.technique;
    }
    EXPECT_TRUE(simpler) << name;
  }
}

// The player's marks: those that leave out the solution's number are flagged before any
// deduction; the others are the cell's candidates, so an elimination the player already
// made is never proposed again, and marks down to one number are a placement.
TEST(Hints, ThePlayersMarksAreCheckedAndFollowed) {
  const Fixture& f = kFixtures[3];  // shared corners
  {
    Grid grid = positionOf(kRing, f.values, f.solution);
    const int cell = 3;  // empty, its solution 6
    grid.setMarks(cell, singleNumberSet(2) | singleNumberSet(3));
    grid.setMarks(4, kAllNumbers);
    const Hint hint = nextHint(grid);
    EXPECT_EQ(hint.kind, HintKind::kWrongMarks);
    EXPECT_EQ(hint.wrong, (std::vector<int>{cell}));
  }
  Grid grid = positionOf(kRing, f.values, f.solution);
  const Hint first = nextHint(grid);
  ASSERT_EQ(first.kind, HintKind::kElimination);
  // The player rules the same numbers out by hand, on marks of their own.
  for (const RuledOut& r : first.ruledOut)
    grid.setMarks(r.cell, marksAfter(grid, r));
  const Hint next = nextHint(grid);
  EXPECT_NE(next.ruledOut, first.ruledOut);
  for (const RuledOut& r : next.ruledOut)
    EXPECT_EQ(grid.marksOf(r.cell) & r.numbers, grid.marksOf(r.cell) != 0 ? r.numbers : 0);
  // A cell whose marks keep only its solution's number: the hint places it.
  Grid marked = positionOf(kRing, f.values, f.solution);
  const int cell = f.cell;
  marked.setMarks(cell, singleNumberSet(f.solution[static_cast<std::size_t>(cell - 1)] - '0'));
  const Hint placed = nextHint(marked);
  EXPECT_EQ(placed.kind, HintKind::kStep);
  EXPECT_EQ(placed.technique, Technique::kOnlyNumber);
  EXPECT_EQ(placed.cell, cell);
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
  // The hidden pair's position, which has more than one solution: the steps run out, and
  // the reveals take the stored one.
  const Fixture& f = kFixtures[6];
  Grid grid = positionOf(f);
  const HintRun run = followHints(grid);
  EXPECT_TRUE(run.solved);
  EXPECT_GT(run.reveals, 0);
  EXPECT_GT(run.uses[static_cast<std::size_t>(Technique::kHiddenPair)], 0);
  EXPECT_EQ(std::accumulate(run.uses.begin(), run.uses.end(), 0), run.steps);
  EXPECT_GT(run.score, run.steps);
  for (int c = 1; c <= grid.cellCount(); ++c)
    EXPECT_EQ(grid.cellValue(c), grid.cellRecord(c)->solution) << c;
  EXPECT_EQ(nextHint(grid).kind, HintKind::kSolved);
}

}  // namespace
}  // namespace qiro
