// The control column's layout, and the enabled and shown rules of its controls.
#include "shell/toolbar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/grid.h"
#include "game/move_history.h"
#include "shell/shell_state.h"

namespace qiro {
namespace {

using enum ToolbarControl;

struct Placed {
  ToolbarControl which;
  int x, y, width, height;
};

void expectPlaced(const ToolbarColumn& column, const std::vector<Placed>& expected) {
  ASSERT_EQ(column.controls.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const ControlSpec& c = column.controls[i];
    const Placed& e = expected[i];
    EXPECT_EQ(c.which, e.which) << "control " << i;
    EXPECT_EQ(c.x, e.x) << c.label;
    EXPECT_EQ(c.y, e.y) << c.label;
    EXPECT_EQ(c.width, e.width) << c.label;
    EXPECT_EQ(c.height, e.height) << c.label;
  }
}

TEST(ToolbarColumn, EveryControlInCreationOrderWithTheChronometerAndGridButtons) {
  const ToolbarColumn column = toolbarColumn(true, 5);
  expectPlaced(
      column,
      {{kLanguage, 30, 20, 50, 20},  {kGrid1, 40, 40, 30, 20},   {kGrid2, 40, 60, 30, 20},
       {kGrid3, 40, 80, 30, 20},     {kGrid4, 40, 100, 30, 20},  {kGrid5, 40, 120, 30, 20},
       {kSmaller, 40, 160, 15, 20},  {kBigger, 55, 160, 15, 20}, {kRules, 45, 180, 20, 20},
       {kInfo, 45, 200, 20, 20},     {kHover, 30, 230, 50, 15},  {kUndo, 40, 250, 15, 20},
       {kRedo, 55, 250, 15, 20},     {kErase, 40, 350, 30, 20},  {kChrono, 30, 375, 50, 15},
       {kFixed, 45, 395, 20, 20},    {kPause, 45, 415, 20, 20},  {kSave, 45, 435, 20, 20},
       {kExit, 45, 465, 20, 20},     {kReturn, 30, 490, 30, 30}, {kPreviousPage, 30, 530, 30, 30},
       {kNextPage, 730, 530, 30, 30}});
  EXPECT_EQ(column.levelTextY, 150);
  EXPECT_EQ(column.selectedTextY, 282);
  EXPECT_EQ(column.selectorCentreY, 320);
  EXPECT_EQ(column.height, 485);
  // Ids: the two fields share 28; the grid buttons are numbered backwards from 34.
  EXPECT_EQ(column.find(kHover)->id, kIdField);
  EXPECT_EQ(column.find(kChrono)->id, kIdField);
  EXPECT_EQ(column.find(kGrid2)->id, 31);
  EXPECT_EQ(column.find(kGrid5)->id, 30);
}

TEST(ToolbarColumn, AbsentControlsMoveEverythingBelowThemUp) {
  const ToolbarColumn full = toolbarColumn(true, 5);
  const ToolbarColumn noChrono = toolbarColumn(false, 5);
  EXPECT_EQ(noChrono.find(kChrono), nullptr);
  EXPECT_EQ(noChrono.height, 470);
  for (const ToolbarControl which : {kFixed, kPause, kSave, kExit}) {
    EXPECT_EQ(noChrono.find(which)->y, full.find(which)->y - 15);
  }

  for (const int grids : {1, 0}) {
    const ToolbarColumn noGrids = toolbarColumn(true, grids);
    EXPECT_FALSE(noGrids.gridButtons);
    EXPECT_EQ(noGrids.find(kGrid1), nullptr);
    EXPECT_EQ(noGrids.height, 385);
    EXPECT_EQ(noGrids.levelTextY, 50);
    EXPECT_EQ(noGrids.find(kErase)->y, 250);
    // The page buttons stand on the rules page, not in the column.
    EXPECT_EQ(noGrids.find(kNextPage)->y, 530);
  }
}

ControlFlags after(const std::vector<ControlChange>& changes, ToolbarControl which) {
  return flagsAfter(changes, which, {.enabled = true, .shown = true});
}

TEST(ToolbarRefresh, SizeButtonsStopAtTheSmallestAndLargestCell) {
  const ToolbarColumn column = toolbarColumn(true, 5);
  struct Case {
    int size;
    bool bigger, smaller;
  };
  for (const Case& c : {Case{40, true, false}, Case{50, true, true}, Case{70, false, true}}) {
    ToolbarRefresh refresh;
    const auto changes =
        refresh.refresh(column, {.screenMode = kPlayingScreen, .cellSize = c.size});
    EXPECT_EQ(after(changes, kBigger).enabled, c.bigger) << c.size;
    EXPECT_EQ(after(changes, kSmaller).enabled, c.smaller) << c.size;
  }
}

TEST(ToolbarRefresh, UndoAndRedoFollowTheHistoryAtEveryRefresh) {
  const ToolbarColumn column = toolbarColumn(true, 5);
  ToolbarRefresh refresh;
  MoveHistory history;
  Grid grid;
  const auto inputs = [&] {
    return ToolbarInputs{
        .screenMode = kPlayingScreen, .canUndo = history.canUndo(), .canRedo = history.canRedo()};
  };
  auto changes = refresh.refresh(column, inputs());
  EXPECT_FALSE(after(changes, kUndo).enabled);
  EXPECT_FALSE(after(changes, kRedo).enabled);

  history.recordMove(MoveKind::kPlacement, 3, 1);
  changes = refresh.refresh(column, inputs());
  EXPECT_TRUE(after(changes, kUndo).enabled);
  EXPECT_FALSE(after(changes, kRedo).enabled);

  history.undoMove(grid);
  changes = refresh.refresh(column, inputs());
  EXPECT_FALSE(after(changes, kUndo).enabled);
  EXPECT_TRUE(after(changes, kRedo).enabled);
  // Nothing else changed, so nothing else is applied again.
  EXPECT_EQ(changes.size(), 2U);

  // Outside the playing screen neither is enabled, whatever the history holds.
  changes = refresh.refresh(column, {.screenMode = kRulesScreen, .canUndo = true, .canRedo = true});
  EXPECT_FALSE(after(changes, kUndo).enabled);
  EXPECT_FALSE(after(changes, kRedo).enabled);
}

TEST(ToolbarRefresh, RulesPagesShowOnlyTheWaysThatLeadSomewhere) {
  const ToolbarColumn column = toolbarColumn(true, 5);
  struct Case {
    int page;
    bool previous, next;
  };
  ToolbarRefresh refresh;
  for (const Case& c : {Case{1, false, true}, Case{5, true, true}, Case{9, true, false}}) {
    const auto changes = refresh.refresh(column, {.screenMode = kRulesScreen, .rulesPage = c.page});
    EXPECT_TRUE(after(changes, kReturn).shown) << c.page;
    EXPECT_EQ(after(changes, kPreviousPage).shown, c.previous) << c.page;
    EXPECT_EQ(after(changes, kNextPage).shown, c.next) << c.page;
    // The playing controls are disabled there, except the rules and exit buttons.
    EXPECT_FALSE(after(changes, kLanguage).enabled);
    EXPECT_FALSE(after(changes, kBigger).enabled);
    EXPECT_FALSE(after(changes, kFixed).enabled);
    EXPECT_TRUE(after(changes, kExit).enabled);
    EXPECT_TRUE(after(changes, kRules).enabled);
  }
  // Back to play: the page buttons go, the playing controls come back.
  const auto changes = refresh.refresh(column, {.screenMode = kPlayingScreen, .rulesPage = 9});
  for (const ToolbarControl which : {kReturn, kPreviousPage, kNextPage}) {
    EXPECT_FALSE(after(changes, which).shown);
  }
  EXPECT_TRUE(after(changes, kLanguage).enabled);
  EXPECT_TRUE(after(changes, kSave).enabled);
}

TEST(ToolbarRefresh, AForcedRefreshAppliesEverythingAgain) {
  const ToolbarColumn column = toolbarColumn(true, 5);
  ToolbarRefresh refresh;
  refresh.refresh(column, {.screenMode = kPlayingScreen, .cellSize = 60});
  // The size changed, but an unforced refresh does not look at it.
  const auto touchesBigger = [](const std::vector<ControlChange>& changes) {
    return std::ranges::any_of(changes, [](const ControlChange& c) { return c.which == kBigger; });
  };
  EXPECT_FALSE(
      touchesBigger(refresh.refresh(column, {.screenMode = kPlayingScreen, .cellSize = 70})));
  refresh.force();
  const auto changes = refresh.refresh(column, {.screenMode = kPlayingScreen, .cellSize = 70});
  EXPECT_TRUE(touchesBigger(changes));
  EXPECT_FALSE(after(changes, kBigger).enabled);
}

TEST(ShowToolbar, PlayingControlsFollowTheCommandAndPageButtonsAlwaysHide) {
  for (const int grids : {5, 1}) {
    const ToolbarColumn column = toolbarColumn(false, grids);
    for (const bool show : {true, false}) {
      const auto changes = showToolbarChanges(column, show);
      for (const ControlSpec& control : column.controls) {
        const bool page = control.which == kReturn || control.which == kPreviousPage ||
                          control.which == kNextPage;
        EXPECT_EQ(flagsAfter(changes, control.which, {.shown = !show}).shown, page ? false : show)
            << control.label;
      }
    }
  }
}

}  // namespace
}  // namespace qiro
