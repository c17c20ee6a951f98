// Tests of the move history: recording with its compaction, undo and redo, hand-over.
#include "game/move_history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid_fixture.h"

namespace qiro {
namespace {

using Records = std::vector<std::string>;

// One recorded call: a placement or erasure of number in cell, with the peers whose marks the
// placement cleared. Those peers are appended to the label, so {P, 3, 7, {2, 11}} reads
// "v3,7,2,11".
struct Step {
  MoveKind kind;
  int number, cell;
  std::vector<int> unmarked = {};
};
constexpr MoveKind P = MoveKind::kPlacement;
constexpr MoveKind E = MoveKind::kErasure;

// Plays the steps into a fresh history and returns its labels; with no undo in between, the cursor
// must sit after the last record.
Records recorded(const std::vector<Step>& steps) {
  MoveHistory h;
  for (const Step& s : steps)
    h.recordMove(s.kind, s.number, s.cell, s.unmarked);
  EXPECT_EQ(h.cursor(), h.records().count());
  return labelsOf(h.records());
}

TEST(MoveHistory, RecordingAndCompaction) {
  struct Case {
    const char* what;
    std::vector<Step> steps;
    Records records;
  };
  // Labels read "v<number>,<cell>" for a placement and "/v<number>,<cell>" for an erasure. An
  // erasure cancels at once with the latest record if that record is its placement, unless that
  // placement lists unmarked peers; a placement straight after an erasure of the same number and
  // cell also cancels it. Once three more records follow an uncancelled erasure, it is dropped
  // with every earlier placement of that number in that cell: in the sixth case v3,3, v4,4 and
  // v5,5 follow /v1,1, so /v1,1 and v1,1 both go.
  const Case cases[] = {
      {"records", {{P, 5, 12}, {E, 5, 12}, {P, 3, 7}}, {"v3,7"}},
      {"place then erase cancel", {{P, 3, 7}, {E, 3, 7}}, {}},
      {"erase then place cancel", {{P, 1, 1}, {E, 2, 2}, {P, 2, 2}}, {"v1,1"}},
      {"other cell, no cancel", {{P, 3, 7}, {E, 3, 8}}, {"v3,7", "/v3,8"}},
      {"an erasure three records old stays",
       {{P, 1, 1}, {P, 2, 2}, {E, 1, 1}, {P, 3, 3}, {P, 4, 4}},
       {"v1,1", "v2,2", "/v1,1", "v3,3", "v4,4"}},
      {"four records old, it goes with the placement it cancelled",
       {{P, 1, 1}, {P, 2, 2}, {E, 1, 1}, {P, 3, 3}, {P, 4, 4}, {P, 5, 5}},
       {"v2,2", "v3,3", "v4,4", "v5,5"}},
      {"only the placements before the erasure go",
       {{P, 6, 9}, {P, 2, 2}, {E, 6, 9}, {P, 1, 1}, {P, 6, 9}, {P, 3, 3}, {E, 6, 9}},
       {"v2,2", "v1,1", "v6,9", "v3,3", "/v6,9"}},
      {"every earlier placement of that number in that cell",
       {{P, 6, 9},
        {P, 2, 2},
        {E, 6, 9},
        {P, 1, 1},
        {P, 6, 9},
        {P, 3, 3},
        {E, 6, 9},
        {P, 4, 4},
        {P, 5, 5},
        {P, 7, 7}},
       {"v2,2", "v1,1", "v3,3", "v4,4", "v5,5", "v7,7"}},
      {"other placements stay",
       {{P, 6, 9}, {P, 5, 9}, {E, 6, 9}, {P, 1, 1}, {P, 3, 3}, {P, 4, 4}},
       {"v5,9", "v1,1", "v3,3", "v4,4"}},
      {"a placement lists the peers it unmarked", {{P, 3, 7, {2, 11}}}, {"v3,7,2,11"}},
      {"it does not cancel with its erasure", {{P, 3, 7, {2}}, {E, 3, 7}}, {"v3,7,2", "/v3,7"}},
      {"four records old, the erasure takes it all the same",
       {{P, 1, 1, {2}}, {P, 2, 2}, {E, 1, 1}, {P, 3, 3}, {P, 4, 4}, {P, 5, 5}},
       {"v2,2", "v3,3", "v4,4", "v5,5"}},
      {"but not the placement in another cell",
       {{P, 1, 12, {3}}, {P, 2, 2}, {E, 1, 1}, {P, 3, 3}, {P, 4, 4}, {P, 5, 5}},
       {"v1,12,3", "v2,2", "v3,3", "v4,4", "v5,5"}},
  };
  // Each case gets its own history, so no case affects another.
  for (const Case& c : cases)
    EXPECT_EQ(recorded(c.steps), c.records) << c.what;
}

TEST(MoveHistory, UndoAndRedoWalkTheRecords) {
  Grid grid = gridOf("X");
  MoveHistory h;
  EXPECT_FALSE(h.canUndo());
  // This also shows that undo with no records does not fail; the checks below start from this
  // state.
  h.undoMove(grid);  // at the start: nothing
  for (int c = 1; c <= 5; ++c) {
    grid.setCellValue(c, c);
    h.recordMove(P, c, c);
  }
  grid.setCellValue(5, 0);
  h.recordMove(E, 5, 5);
  EXPECT_EQ(h.records().count(), 4);  // the last placement and its erasure cancelled
  // Undo walks back from the cursor: v4,4 and then v3,3, so cells 4 and 3 are emptied and the
  // cursor stops at 2.
  h.undoMove(grid);
  h.undoMove(grid);
  EXPECT_EQ(grid.cellValue(4), 0);
  EXPECT_EQ(grid.cellValue(3), 0);
  EXPECT_TRUE(h.canRedo());
  // Redo reapplies the record at the cursor, v3,3, and moves the cursor to 3.
  h.redoMove(grid);
  EXPECT_EQ(grid.cellValue(3), 3);
  h.recordMove(P, 6, 6);  // a new move drops what could have been redone
  EXPECT_FALSE(h.canRedo());
  // v4,4 lay after the cursor and is gone; v6,6 takes its place.
  EXPECT_EQ(labelsOf(h.records()), (Records{"v1,1", "v2,2", "v3,3", "v6,6"}));
  h.redoMove(grid);  // at the end: nothing
  EXPECT_EQ(h.cursor(), 4);

  // Undoing an erasure puts the number back, even on a given cell; redo takes it out.
  MoveHistory e;
  // Number 2 is erased from cell 1 with no earlier placement to cancel against.
  e.recordMove(E, 2, 1);
  grid.cellRecord(1)->given = true;
  e.undoMove(grid);
  EXPECT_EQ(grid.cellValue(1), 2);
  e.redoMove(grid);
  EXPECT_EQ(grid.cellValue(1), 0);
}

// Marks set in one move (a hint's elimination): one record among the placements, undone and
// redone whole, and never taken for a placement by the compaction.
TEST(MoveHistory, AMarksMoveIsOneRecordUndoneWhole) {
  Grid grid = gridOf("X");
  MoveHistory h;
  grid.setCellValue(1, 1);
  h.recordMove(P, 1, 1);
  // Each change is cell, marks before, marks after. Cell 3's grid marks are set to 0b000100 while
  // its recorded before is 0b001100; undo writes the recorded value, so cell 3 ends at 0b001100
  // rather than the 0 it held.
  const std::vector<MarksChange> changes = {{2, 0, 0b111110}, {3, 0b001100, 0b000100}};
  for (const MarksChange& change : changes)
    grid.setMarks(change.cell, change.after);
  h.recordMarks(changes);
  h.recordMarks({});  // no change, no record
  for (int c = 4; c <= 6; ++c) {
    grid.setCellValue(c, c);
    h.recordMove(P, c, c);
  }
  grid.setCellValue(6, 0);
  h.recordMove(E, 6, 6);
  // The marks record reads m plus each cell, before, after triple in decimal (0b111110 is 62,
  // 0b001100 is 12). v6,6 and its erasure cancelled, leaving four records.
  EXPECT_EQ(labelsOf(h.records()), (Records{"v1,1", "m2,0,62,3,12,4", "v4,4", "v5,5"}));
  // Three undos take back v5,5, v4,4 and then the whole marks record.
  h.undoMove(grid);
  h.undoMove(grid);
  h.undoMove(grid);
  EXPECT_EQ(grid.marksOf(2), 0);
  EXPECT_EQ(grid.marksOf(3), 0b001100);
  EXPECT_EQ(grid.cellValue(1), 1) << "the placement before stays";
  // One redo reapplies only the marks record.
  h.redoMove(grid);
  EXPECT_EQ(grid.marksOf(2), 0b111110);
  EXPECT_EQ(grid.marksOf(3), 0b000100);
  EXPECT_EQ(grid.cellValue(4), 0) << "the placement after is still undone";
}

TEST(MoveHistory, RecordsNamingNoCellChangeNothing) {
  Grid grid = gridOf("X");
  MoveHistory h;
  // Cell 99 is outside the six-cell grid; recording it is accepted, but undo and redo must change
  // no cell.
  h.recordMove(P, 4, 99);
  h.undoMove(grid);
  h.redoMove(grid);
  for (int c = 1; c <= 6; ++c)
    EXPECT_EQ(grid.cellValue(c), 0);
}

TEST(MoveHistory, TakenAsideAndRestored) {
  MoveHistory h;
  h.recordMove(P, 1, 1);
  h.recordMove(P, 2, 2);
  h.recordMove(P, 3, 3);
  Grid grid = gridOf("X");
  // One undo leaves the cursor at 2 of 3 records.
  h.undoMove(grid);
  TextList aside;
  aside.append("stale");
  // takeHistory returns the cursor and replaces the list's content with the records (the stale
  // entry is gone), leaving the history empty.
  EXPECT_EQ(h.takeHistory(aside), 2);
  EXPECT_EQ(labelsOf(aside), (Records{"v1,1", "v2,2", "v3,3"}));
  EXPECT_TRUE(h.records().isEmpty());
  EXPECT_EQ(h.cursor(), 0);

  // Restoring copies the records back with the given cursor, so the undone v3,3 can be redone
  // again.
  h.restoreHistory(2, aside);
  EXPECT_EQ(h.records().count(), 3);
  EXPECT_EQ(h.cursor(), 2);
  EXPECT_TRUE(h.canRedo());
  // A cursor outside 0 to the record count is clamped: -4 gives 0, 9 gives 3.
  for (const auto& [given, kept] : {std::pair{-4, 0}, std::pair{9, 3}}) {
    h.restoreHistory(given, aside);
    EXPECT_EQ(h.cursor(), kept);
  }
  // Restoring from the history's own record list must still leave all three records.
  h.restoreHistory(1, h.records());  // from its own records
  EXPECT_EQ(h.records().count(), 3);
  h.clearHistory();
  EXPECT_FALSE(h.canUndo() || h.canRedo());
}

}  // namespace
}  // namespace qiro
