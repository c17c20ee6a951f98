// Tests of the rule of play: allowed numbers, every branch of a click, pencil marks.
#include "game/moves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "grid_fixture.h"

namespace qiro {
namespace {

// One hexagon (cells 1 to 6) with values and given flags written as digit strings.
Grid hexagonWith(const std::string& values, const std::string& given = "000000") {
  // Precondition: both strings hold at least six digits. Each digit becomes the value of the cell
  // at its position, and a '1' in given marks that cell as given.
  Grid grid = gridOf("X");
  for (int c = 1; c <= 6; ++c) {
    grid.setCellValue(c, values[static_cast<std::size_t>(c - 1)] - '0');
    grid.cellRecord(c)->given = given[static_cast<std::size_t>(c - 1)] == '1';
  }
  return grid;
}

// One digit per cell from cell 1 to the last, so the whole grid compares as a string such as
// "030000"; this assumes values 0 to 9.
std::string valuesOf(const Grid& grid) {
  std::string v;
  for (int c = 1; c <= grid.cellCount(); ++c)
    v += static_cast<char>('0' + grid.cellValue(c));
  return v;
}

TEST(Moves, EveryBranchOfAClick) {
  struct Case {
    const char* what;
    std::string values, given;
    int markedCell;  // a cell holding marks before the click, 0 for none
    int cell, number;
    PlayOutcome outcome;
    int currentNumber;
    std::string after;
    const char* record;  // the history record made, "" for none
  };
  // Number 0 is the eraser. A given cell never changes: any click makes its value the current
  // number. A filled cell is erased only by its own number or by the eraser; any other number is
  // refused. The eraser on an empty cell is refused when no cell has marks, but it reports
  // kMarksCleared when cell 5 holds marks, and it leaves those marks alone. Cells 0 and 7 lie
  // outside the six-cell hexagon.
  const Case cases[] = {
      {"place", "000000", "000000", 0, 2, 3, PlayOutcome::kPlaced, 3, "030000", "v3,2"},
      {"held by a peer", "300000", "000000", 0, 2, 3, PlayOutcome::kRefused, 3, "300000", ""},
      {"eraser, no marks", "000000", "000000", 0, 2, 0, PlayOutcome::kRefused, 0, "000000", ""},
      {"eraser, marks elsewhere", "000000", "000000", 5, 2, 0, PlayOutcome::kMarksCleared, 0,
       "000000", ""},
      {"given picked", "500000", "100000", 0, 1, 2, PlayOutcome::kPicked, 5, "500000", ""},
      {"given, eraser", "500000", "100000", 0, 1, 0, PlayOutcome::kPicked, 5, "500000", ""},
      {"erase with own number", "040000", "000000", 0, 2, 4, PlayOutcome::kErased, 4, "000000",
       "/v4,2"},
      {"erase with eraser", "040000", "000000", 0, 2, 0, PlayOutcome::kErased, 0, "000000",
       "/v4,2"},
      {"other number on filled", "040000", "000000", 0, 2, 5, PlayOutcome::kRefused, 5, "040000",
       ""},
      {"last empty cell", "123450", "110000", 0, 6, 6, PlayOutcome::kSolved, 6, "123456", "v6,6"},
      {"no such cell", "000000", "000000", 0, 0, 1, PlayOutcome::kRefused, 1, "000000", ""},
      {"past the last cell", "000000", "000000", 0, 7, 1, PlayOutcome::kRefused, 1, "000000", ""},
  };
  for (const Case& c : cases) {
    Grid grid = hexagonWith(c.values, c.given);
    // Any nonzero marks will do; the check at the end only looks for them unchanged.
    if (c.markedCell != 0) grid.setMarks(c.markedCell, 9);
    MoveHistory history;
    // The peer checks of playCurrent are exercised against freshly recomputed allowed sets.
    recomputeAllowed(grid);
    const PlayResult r = playCurrent(grid, history, c.cell, c.number);
    EXPECT_EQ(r.outcome, c.outcome) << c.what;
    EXPECT_EQ(r.currentNumber, c.currentNumber) << c.what;
    EXPECT_EQ(valuesOf(grid), c.after) << c.what;
    // Only the first record is compared; item counts from 1, and a click that records nothing
    // leaves the list empty.
    const std::string record =
        history.records().isEmpty() ? "" : std::string(history.records().item(1)->view());
    EXPECT_EQ(record, c.record) << c.what;
    // The clicked cell's marks end empty, and the other marked cell keeps its 9 unless it is the
    // clicked cell.
    if (c.outcome == PlayOutcome::kMarksCleared) {
      EXPECT_EQ(grid.marksOf(c.cell), 0);
      EXPECT_EQ(grid.marksOf(c.markedCell), c.markedCell == c.cell ? 0 : 9) << c.what;
    }
  }
}

TEST(Moves, APeerOnAPartialHexagonRefusesLikeAFullOne) {
  // C:AF (cell 6) and B:AF (cell 5) share only hexagon B, which holds three cells.
  Grid grid = gridOf("X,XA");
  // These checks fix the cell numbering of "X,XA", so cells 5 and 6 below are the cells named in
  // the comment above.
  ASSERT_EQ(grid.cellList().item(5)->view(), "B:AF");
  ASSERT_EQ(grid.cellList().item(6)->view(), "C:AF");
  MoveHistory history;
  grid.setCellValue(5, 4);
  recomputeAllowed(grid);
  EXPECT_FALSE(isAllowed(grid, 6, 4));
  // The refusal records nothing, and 3, held by no peer, is then placed in the same cell.
  EXPECT_EQ(playCurrent(grid, history, 6, 4).outcome, PlayOutcome::kRefused);
  EXPECT_EQ(playCurrent(grid, history, 6, 3).outcome, PlayOutcome::kPlaced);
}

TEST(Moves, AllowedSetsFollowThePeers) {
  Grid grid = hexagonWith("100006");
  recomputeAllowed(grid);
  EXPECT_EQ(grid.allowedSet(1), singleNumberSet(1));  // a filled cell allows its own number
  EXPECT_EQ(grid.allowedSet(6), singleNumberSet(6));
  for (int c = 2; c <= 5; ++c)
    EXPECT_EQ(grid.allowedSet(c), 30) << c;  // 2, 3, 4, 5
  // 0, the eraser, and 7, above the highest number, are never allowed.
  EXPECT_FALSE(isAllowed(grid, 2, 0));
  EXPECT_FALSE(isAllowed(grid, 2, 7));

  // Returning to the givens empties every allowed set until the next recomputation.
  grid.cellRecord(1)->given = true;
  // Marks survive returnToGiven; only the values of non-given cells are cleared.
  grid.setMarks(3, 5);
  returnToGiven(grid);
  EXPECT_EQ(valuesOf(grid), "100000");
  EXPECT_EQ(grid.marksOf(3), 5);
  for (int c = 1; c <= 6; ++c)
    EXPECT_EQ(grid.allowedSet(c), 0) << c;
  recomputeAllowed(grid);
  // 62 is numbers 2 to 6: with cell 6 emptied, only the given 1 in cell 1 is left out.
  EXPECT_EQ(grid.allowedSet(2), 62);
}

TEST(Moves, SolvedAgainAfterEraseAndRefill) {
  Grid grid = hexagonWith("123450");
  MoveHistory history;
  recomputeAllowed(grid);
  // kSolved is reported again after the last cell is emptied and refilled, not only on the first
  // filling.
  EXPECT_EQ(playCurrent(grid, history, 6, 6).outcome, PlayOutcome::kSolved);
  recomputeAllowed(grid);
  EXPECT_EQ(playCurrent(grid, history, 6, 0).outcome, PlayOutcome::kErased);
  recomputeAllowed(grid);
  EXPECT_EQ(playCurrent(grid, history, 6, 6).outcome, PlayOutcome::kSolved);
}

TEST(Moves, PencilMarks) {
  Grid grid = hexagonWith("000000");
  markClick(grid, 2, 3, {});  // a cell without marks gets all six
  EXPECT_EQ(grid.marksOf(2), 63);
  markClick(grid, 2, 3, {});  // then the mark under the pointer toggles
  // 63 minus 4: mark 3 is bit 2, so number n sits at bit n-1.
  EXPECT_EQ(grid.marksOf(2), 59);
  markClick(grid, 2, 0, {});  // no mark under the pointer
  EXPECT_EQ(grid.marksOf(2), 59);
  markClick(grid, 4, 2, {.toggleOnly = true});  // toggle-only never fills
  EXPECT_EQ(grid.marksOf(4), 2);
  // 9 is outside 1 to 6, so there is no mark to toggle.
  markClick(grid, 4, 9, {.toggleOnly = true});
  EXPECT_EQ(grid.marksOf(4), 2);
  EXPECT_TRUE(anyMarks(grid));
  // Removing the last mark of cell 4 and all marks of cell 2 leaves no marks anywhere.
  toggleMark(grid, 4, 2);
  clearMarks(grid, 2);
  EXPECT_FALSE(anyMarks(grid));
  markClick(grid, 99, 1, {});  // no such cell: nothing happens
  grid.setMarks(1, 1);
  clearAllMarks(grid);
  EXPECT_FALSE(anyMarks(grid));
}

TEST(Moves, ARefusalByAPeerNamesItAndTheHexagonTheyShare) {
  struct Case {
    const char* what;
    const char* grid;
    std::vector<std::pair<int, int>> filled;  // cell, value
    int cell, number;
    // The peer holding the number, 0 when no peer refuses the click.
    int blocking;
    const char* hexagon;  // the shared hexagon's label
  };
  // "" labels the origin hexagon; "-" stands for none.
  const Case cases[] = {
      {"two corners of one hexagon", "X", {{1, 3}}, 4, 3, 1, ""},
      {"one edge: the board's hexagon, though AB comes first", "XB", {{2, 3}}, 3, 3, 2, "B"},
      {"a partial hexagon", "X,XA", {{5, 4}}, 6, 4, 5, "B"},
      {"two peers hold it: the first", "X,XA", {{3, 2}, {9, 2}}, 10, 2, 3, "A"},
      {"a filled cell is no clash", "X", {{1, 3}, {2, 5}}, 2, 3, 0, "-"},
      {"a given is picked, no clash", "X", {{1, 3}}, 1, 4, 0, "-"},
      {"the eraser is no clash", "X", {{1, 3}}, 2, 0, 0, "-"},
  };
  for (const Case& c : cases) {
    Grid grid = gridOf(c.grid);
    for (const auto& [cell, value] : c.filled)
      grid.setCellValue(cell, value);
    // Cell 1 is given exactly when it holds a value, so clicking it in the "given is picked" case
    // picks rather than clashes.
    grid.cellRecord(1)->given = grid.cellValue(1) != 0;
    MoveHistory history;
    recomputeAllowed(grid);
    const std::string before = valuesOf(grid);
    const PlayResult r = playCurrent(grid, history, c.cell, c.number);
    EXPECT_EQ(r.blockingCell, c.blocking) << c.what;
    // sharedHexagon indexes the touching list from 1; 0 means no hexagon and shows as "-".
    const std::string hexagon =
        r.sharedHexagon == 0 ? "-" : std::string(grid.touchingList().item(r.sharedHexagon)->view());
    EXPECT_EQ(hexagon, c.hexagon) << c.what;
    if (c.blocking != 0) {
      // Nothing else of a refusal changes.
      EXPECT_EQ(r.outcome, PlayOutcome::kRefused) << c.what;
      EXPECT_EQ(r.currentNumber, c.number) << c.what;
      EXPECT_EQ(valuesOf(grid), before) << c.what;
      EXPECT_TRUE(history.records().isEmpty()) << c.what;
    }
  }
}

TEST(Moves, CandidatesOnlyMarksWhatThePeersAllow) {
  struct Case {
    const char* what;
    std::string values;
    int cell, k;
    MarkOptions options;
    NumberSet marksBefore, marksAfter;
  };
  // None of these cases calls recomputeAllowed, so the 30 in the first case (2 to 5, leaving out
  // the peers' 1 and 6) comes from the peers' values. The last case shows that stale allowed sets
  // are not consulted. The option only limits filling an empty marks set: a cell that already has
  // marks toggles (1 becomes 3), and a filled cell still gets all six.
  const Case cases[] = {
      {"the peers' numbers left out", "100006", 3, 2, {.candidatesOnly = true}, 0, 30},
      {"off: all six", "100006", 3, 2, {}, 0, 63},
      {"a cell with marks toggles", "100006", 3, 2, {.candidatesOnly = true}, 1, 3},
      {"toggle-only still toggles", "100006", 3, 2, {true, true}, 0, 2},
      {"a filled cell gets all six", "100006", 1, 2, {.candidatesOnly = true}, 0, 63},
      {"whatever the stale allowed sets say", "000000", 3, 2, {.candidatesOnly = true}, 0, 63},
  };
  for (const Case& c : cases) {
    Grid grid = hexagonWith(c.values);
    grid.setMarks(c.cell, c.marksBefore);
    markClick(grid, c.cell, c.k, c.options);
    EXPECT_EQ(grid.marksOf(c.cell), c.marksAfter) << c.what;
  }

  // Peers holding all six leave nothing to fill: the click toggles, so it still shows.
  Grid grid = gridOf("X,XA");
  // At least six peers are needed so that each of 1 to 6 goes to a different peer.
  const std::vector<int> peers = peersOf(grid, 1);
  ASSERT_GE(peers.size(), 6U);
  for (int n = 1; n <= 6; ++n)
    grid.setCellValue(peers[static_cast<std::size_t>(n - 1)], n);
  EXPECT_EQ(candidatesOf(grid, 1), 0);
  // With no candidates, a fill would leave the cell empty, so the click toggles mark 5 instead.
  markClick(grid, 1, 5, {.candidatesOnly = true});
  EXPECT_EQ(grid.marksOf(1), singleNumberSet(5));
}

TEST(Moves, CleanMarksTakeThePlacedNumberFromThePeersAndUndoGivesItBack) {
  Grid grid = gridOf("X,XA");
  const int cell = 4;
  const std::vector<int> peers = peersOf(grid, cell);
  ASSERT_GE(peers.size(), 3U);
  const int far = 7;  // a cell that is no peer of cell 4 in this grid
  // far must be neither a peer nor cell 4 itself.
  ASSERT_EQ(std::count(peers.begin(), peers.end(), far) + (far == cell), 0);
  const auto marks = [&grid] {
    std::vector<NumberSet> m;
    for (int c = 1; c <= grid.cellCount(); ++c)
      m.push_back(grid.marksOf(c));
    return m;
  };
  // After setUp, peers[0] holds 3 and 4, peers[2] only 4, and peers[1] no 4. far and cell 4 also
  // hold 4, but they are not peers, so cleaning must leave them alone.
  const auto setUp = [&] {
    clearAllMarks(grid);
    grid.setMarks(peers[0], 0b001100);  // 3 and 4
    grid.setMarks(peers[2], 0b001000);  // 4 alone
    grid.setMarks(peers[1], 0b000011);  // no 4
    grid.setMarks(far, 0b001000);
    grid.setMarks(cell, 0b001000);
  };

  // Off, the placement leaves every mark and records as it always has.
  setUp();
  const std::vector<NumberSet> start = marks();
  MoveHistory history;
  recomputeAllowed(grid);
  EXPECT_EQ(playCurrent(grid, history, cell, 4).outcome, PlayOutcome::kPlaced);
  EXPECT_EQ(marks(), start);
  EXPECT_EQ(labelsOf(history.records()), std::vector<std::string>{"v4,4"});
  // Undoing a record with no unmarked peers leaves every mark as it is.
  history.undoMove(grid);
  EXPECT_EQ(marks(), start);

  // On, the peers with mark 4 lose it, and the record names them.
  history.clearHistory();
  recomputeAllowed(grid);
  EXPECT_EQ(playCurrent(grid, history, cell, 4, {.cleanMarks = true}).outcome,
            PlayOutcome::kPlaced);
  // peers[0] keeps 3 (0b000100) and peers[2] loses its only mark; peers[1], far and cell 4 keep
  // theirs.
  std::vector<NumberSet> cleaned = start;
  cleaned[static_cast<std::size_t>(peers[0] - 1)] = 0b000100;
  cleaned[static_cast<std::size_t>(peers[2] - 1)] = 0;
  EXPECT_EQ(marks(), cleaned);
  // The record lists the two cleaned peers after v4,4.
  EXPECT_EQ(labelsOf(history.records()),
            std::vector<std::string>{"v4,4," + std::to_string(peers[0]) + "," +
                                     std::to_string(peers[2])});

  // Undo gives back exactly those marks, keeping what the player changed meanwhile.
  toggleMark(grid, peers[0], 1);
  // Undo ORs mark 4 back into the listed peers instead of writing whole old sets, so peers[0]
  // becomes 0b001101 and keeps the 1 toggled after the placement.
  history.undoMove(grid);
  EXPECT_EQ(grid.cellValue(cell), 0);
  std::vector<NumberSet> restored = start;
  restored[static_cast<std::size_t>(peers[0] - 1)] |= 0b000001;
  EXPECT_EQ(marks(), restored);
  // Mark 1 is toggled off again so that the state after redo can be compared with cleaned.
  toggleMark(grid, peers[0], 1);
  history.redoMove(grid);
  EXPECT_EQ(grid.cellValue(cell), 4);
  EXPECT_EQ(marks(), cleaned);

  // Erased, the marks stay gone; both records stay so that undo can reach them.
  recomputeAllowed(grid);
  EXPECT_EQ(playCurrent(grid, history, cell, 0).outcome, PlayOutcome::kErased);
  EXPECT_EQ(history.records().count(), 2);
  // Undoing the erasure and then the placement empties cell 4 and puts back the cleaned marks,
  // which matches start.
  history.undoMove(grid);
  history.undoMove(grid);
  EXPECT_EQ(marks(), start);
}

TEST(Moves, TonesOfEachOutcome) {
  using Tones = std::vector<Tone>;
  // Copies whatever range tonesFor returns into a vector so it can be compared.
  const auto tones = [](PlayOutcome o) {
    const auto t = tonesFor(o);
    return Tones(t.begin(), t.end());
  };
  // Only refusals, erasures, cleared marks and solving make sound; kPlaced and kPicked give empty
  // lists.
  EXPECT_EQ(tones(PlayOutcome::kRefused), (Tones{{800, 5}, {1200, 5}}));
  EXPECT_EQ(tones(PlayOutcome::kErased), (Tones{{250, 80}, {200, 80}, {150, 80}}));
  EXPECT_EQ(tones(PlayOutcome::kMarksCleared), (Tones{{200, 50}}));
  EXPECT_EQ(tones(PlayOutcome::kSolved), (Tones{{800, 80}, {1200, 35}, {1600, 35}}));
  EXPECT_TRUE(tones(PlayOutcome::kPlaced).empty());
  EXPECT_TRUE(tones(PlayOutcome::kPicked).empty());
}

}  // namespace
}  // namespace qiro
