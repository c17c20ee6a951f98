// The control column's layout, and the enabled and shown rules of its controls.
#include "shell/toolbar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/rules_pages.h"
#include "game/grid.h"
#include "game/move_history.h"
#include "shell/number_selector.h"
#include "shell/shell_figures.h"
#include "shell/shell_state.h"

namespace qiro {
namespace {

using enum ToolbarControl;

// Every set of options a column is laid out for: the chronometer on or off, with grid
// buttons or without.
struct Options {
  bool chrono;
  int grids;
};
// Five combinations; a grid count of 1 and a count of 0 must both lay the column out without grid
// buttons, because only counts above 1 show them.
constexpr Options kOptions[] = {{true, 5}, {false, 5}, {true, 1}, {false, 1}, {true, 0}};

// Names the options in failure messages, so a failing case can be told apart from the others in
// each loop.
std::string describe(const Options& o) {
  return std::string(o.chrono ? "chronometer" : "no chronometer") + ", " + std::to_string(o.grids) +
         " grids";
}

// The panel the column's controls stand on: 50 pixels wide, centred on the column.
constexpr int kColumnLeft = kToolbarCentreX - 25;
constexpr int kColumnRight = kToolbarCentreX + 25;
// The two pairs that share a row, left one first.
constexpr std::pair<ToolbarControl, ToolbarControl> kPairs[] = {{kSmaller, kBigger},
                                                                {kUndo, kRedo}};
// In label order, Gr1 to Gr5, which is also the order in which the buttons stack down the column.
constexpr ToolbarControl kGridButtonsInOrder[] = {kGrid1, kGrid2, kGrid3, kGrid4, kGrid5};

// The rules page's buttons, which are placed in page coordinates rather than on the column, so the
// column checks leave them out.
bool onThePage(ToolbarControl which) {
  return which == kReturn || which == kPreviousPage || which == kNextPage;
}
bool inAPair(ToolbarControl which) {
  return std::ranges::any_of(
      kPairs, [&](const auto& pair) { return pair.first == which || pair.second == which; });
}
bool isGridButton(ToolbarControl which) {
  return std::ranges::find(kGridButtonsInOrder, which) != std::end(kGridButtonsInOrder);
}
int right(const ControlSpec& c) {
  return c.x + c.width;
}
int bottom(const ControlSpec& c) {
  return c.y + c.height;
}
// Rectangles are half-open, so a control whose right edge equals the next one's x, as in a row
// pair, does not overlap it: with a.x 30 and width 25, a b at x 55 fails 55 < 55.
bool overlap(const ControlSpec& a, const ControlSpec& b) {
  return a.x < right(b) && b.x < right(a) && a.y < bottom(b) && b.y < bottom(a);
}
// Keeps creation order, which the reading-order check below relies on.
std::vector<ControlSpec> columnControls(const ToolbarColumn& column) {
  std::vector<ControlSpec> controls;
  for (const ControlSpec& c : column.controls) {
    if (!onThePage(c.which)) controls.push_back(c);
  }
  return controls;
}

TEST(ToolbarColumn, ControlsComeInCreationOrderAndOnlyTheAbsentOnesAreLeftOut) {
  for (const Options& o : kOptions) {
    const ToolbarColumn column = toolbarColumn(o.chrono, o.grids);
    for (std::size_t i = 1; i < column.controls.size(); ++i) {
      // Strictly increasing enum values mean the controls are stored in creation order and no
      // control appears twice.
      EXPECT_LT(column.controls[i - 1].which, column.controls[i].which)
          << column.controls[i].label << ", " << describe(o);
    }
    EXPECT_EQ(column.gridButtons, o.grids > 1) << describe(o);
    for (int i = 0; i < kToolbarControlCount; ++i) {
      const auto which = static_cast<ToolbarControl>(i);
      // Only the chronometer when it is switched off, and the grid buttons when there is at most
      // one grid, may be missing; find must return null for exactly those.
      const bool absent = (which == kChrono && !o.chrono) || (isGridButton(which) && o.grids <= 1);
      EXPECT_EQ(column.find(which) == nullptr, absent) << i << ", " << describe(o);
    }
  }
}

TEST(ToolbarColumn, EveryButtonHasACommandOfItsOwnAndTheFieldsNone) {
  const ToolbarColumn column = toolbarColumn(true, 5);
  std::set<int> ids;
  for (const ControlSpec& c : column.controls) {
    // The hover and chronometer controls must be the only fields, all with kIdField; every
    // button's id must be new to the set, because insert reports false for a repeat.
    const bool field = c.which == kHover || c.which == kChrono;
    EXPECT_EQ(c.field, field) << c.label;
    if (field) {
      EXPECT_EQ(c.id, kIdField) << c.label;
    } else {
      EXPECT_TRUE(ids.insert(c.id).second) << c.label << " shares its command";
      EXPECT_NE(c.id, kIdField) << c.label;
    }
  }
  // The grid commands are numbered backwards; each button still opens the grid it names.
  const int gridIds[] = {kIdGrid1, kIdGrid2, kIdGrid3, kIdGrid4, kIdGrid5};
  // Walks the buttons in label order and pairs each one with the id constant of the same number,
  // whatever the ids' own numeric order.
  for (std::size_t n = 0; n < std::size(kGridButtonsInOrder); ++n) {
    const ControlSpec* button = column.find(kGridButtonsInOrder[n]);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->label, "Gr" + std::to_string(n + 1));
    EXPECT_EQ(button->id, gridIds[n]) << button->label;
  }
}

TEST(ToolbarColumn, ControlsStayOnTheColumnOrThePageAndNeverOverlap) {
  for (const Options& o : kOptions) {
    const ToolbarColumn column = toolbarColumn(o.chrono, o.grids);
    // Starts at 0, so the largest bottom over the column's controls becomes the column height that
    // it must equal.
    int lowest = 0;
    for (const ControlSpec& c : columnControls(column)) {
      EXPECT_GE(c.x, kColumnLeft) << c.label << ", " << describe(o);
      EXPECT_LE(right(c), kColumnRight) << c.label << ", " << describe(o);
      EXPECT_GE(c.y, kToolbarTopY) << c.label << ", " << describe(o);
      lowest = std::max(lowest, bottom(c));
    }
    EXPECT_EQ(column.height, lowest) << "the column ends with its last control, " << describe(o);
    // The page buttons are checked against the rules page's size instead of the panel.
    for (const ControlSpec& c : column.controls) {
      if (!onThePage(c.which)) continue;
      EXPECT_GE(c.x, 0) << c.label;
      EXPECT_GE(c.y, 0) << c.label;
      EXPECT_LE(right(c), kRulesPageWidth) << c.label;
      EXPECT_LE(bottom(c), kRulesPageHeight) << c.label;
    }
    // Every pair is compared once, the page buttons included.
    for (std::size_t i = 0; i < column.controls.size(); ++i) {
      for (std::size_t j = i + 1; j < column.controls.size(); ++j) {
        EXPECT_FALSE(overlap(column.controls[i], column.controls[j]))
            << column.controls[i].label << " and " << column.controls[j].label << ", "
            << describe(o);
      }
    }
    // Created in reading order: each control below the one before, or beside it on its row.
    const std::vector<ControlSpec> controls = columnControls(column);
    for (std::size_t i = 1; i < controls.size(); ++i) {
      const ControlSpec& before = controls[i - 1];
      const ControlSpec& c = controls[i];
      // Either the whole control lies below the previous one, or it starts on the same row to its
      // right, as the right half of a pair does.
      EXPECT_TRUE(c.y >= bottom(before) || (c.y == before.y && c.x >= right(before)))
          << c.label << " after " << before.label << ", " << describe(o);
    }
  }
}

TEST(ToolbarColumn, ControlsLineUpOnTheColumnsCentreAndPairsShareARow) {
  for (const Options& o : kOptions) {
    const ToolbarColumn column = toolbarColumn(o.chrono, o.grids);
    for (const ControlSpec& c : columnControls(column)) {
      if (!inAPair(c.which)) {
        // Centred means equal margins on both sides; comparing doubled values keeps an odd width
        // exact instead of rounding a halved one.
        EXPECT_EQ(2 * c.x + c.width, 2 * kToolbarCentreX) << c.label << ", " << describe(o);
      }
    }
    for (const auto& [leftOne, rightOne] : kPairs) {
      // Both halves of each pair exist in every option set, so find is dereferenced without a
      // check.
      const ControlSpec& l = *column.find(leftOne);
      const ControlSpec& r = *column.find(rightOne);
      EXPECT_EQ(l.y, r.y) << l.label << r.label;
      EXPECT_EQ(l.height, r.height) << l.label << r.label;
      EXPECT_EQ(l.width, r.width) << l.label << r.label;
      // The pair touches with no gap, and the left one's x plus the right one's right edge equals
      // twice the centre, so the pair is centred as a whole.
      EXPECT_EQ(right(l), r.x) << l.label << r.label;
      EXPECT_EQ(l.x + right(r), 2 * kToolbarCentreX) << l.label << r.label;
    }
    // The grid buttons stack from just below the language button, one row each: the
    // panel's marker for the grid in play counts rows from the first.
    if (column.gridButtons) {
      // The first grid button starts at the language button's bottom, and each following one is
      // one row height lower.
      int y = bottom(*column.find(kLanguage));
      for (const ToolbarControl which : kGridButtonsInOrder) {
        EXPECT_EQ(column.find(which)->y, y) << column.find(which)->label;
        y += kToolbarRowHeight;
      }
    }
  }
  // On the rules page the page buttons share the bottom row, one at each side, and the
  // return button stands straight above the previous page's.
  const ToolbarColumn column = toolbarColumn(true, 5);
  const ControlSpec& back = *column.find(kReturn);
  const ControlSpec& previous = *column.find(kPreviousPage);
  const ControlSpec& next = *column.find(kNextPage);
  EXPECT_EQ(previous.y, next.y);
  // The previous page button lies in the left quarter of the page and the next page button in the
  // right quarter.
  EXPECT_LT(right(previous), kRulesPageWidth / 4);
  EXPECT_GT(next.x, kRulesPageWidth * 3 / 4);
  EXPECT_EQ(back.x, previous.x);
  // The return button's bottom is strictly above the previous page button's top, so the two never
  // touch.
  EXPECT_LT(bottom(back), previous.y);
}

TEST(ToolbarColumn, ControlsHaveTheSizesAPlayerReliesOn) {
  for (const Options& o : kOptions) {
    const ToolbarColumn column = toolbarColumn(o.chrono, o.grids);
    for (const ControlSpec& c : column.controls) {
      if (onThePage(c.which)) {
        // Big enough to hit on a page of 800 x 600.
        EXPECT_EQ(c.width, 30) << c.label;
        EXPECT_EQ(c.height, 30) << c.label;
      } else if (c.field) {
        // A cell's name and the time read across the whole panel.
        EXPECT_EQ(c.width, kColumnRight - kColumnLeft) << c.label;
        // Fields take the panel's full width, 50 pixels from kColumnLeft to kColumnRight, and are
        // 15 high.
        EXPECT_EQ(c.height, 15) << c.label;
      } else {
        // One row each, none narrower than half a grid button.
        EXPECT_EQ(c.height, kToolbarRowHeight) << c.label << ", " << describe(o);
        EXPECT_GE(c.width, 15) << c.label << ", " << describe(o);
      }
    }
  }
}

// The two texts use fixed half heights, but the selector's half height is measured from its drawn
// corners.
TEST(ToolbarColumn, TheTextsAndTheSelectorFitBetweenTheControls) {
  // Half the height of the level text, of the selected number, and of the selector.
  constexpr int kLevelHalf = 8;
  constexpr int kSelectedHalf = 12;
  // The selector's half height is the largest vertical distance from its centre to any of its
  // corners.
  int selectorHalf = 0;
  for (const Point& corner : selectorCorners(kSelectorRadius))
    selectorHalf = std::max(selectorHalf, std::abs(corner.y));
  for (const Options& o : kOptions) {
    const ToolbarColumn column = toolbarColumn(o.chrono, o.grids);
    // The level text sits under the last grid button, or under the language button when the column
    // has no grid buttons, and above the size buttons.
    const ControlSpec& aboveLevel = *column.find(column.gridButtons ? kGrid5 : kLanguage);
    EXPECT_GE(column.levelTextY - kLevelHalf, bottom(aboveLevel)) << describe(o);
    EXPECT_LE(column.levelTextY + kLevelHalf, column.find(kSmaller)->y) << describe(o);
    // The selected number must clear the undo row above and the selector below, and the selector
    // must end before the erase button.
    EXPECT_GE(column.selectedTextY - kSelectedHalf, bottom(*column.find(kUndo))) << describe(o);
    EXPECT_LE(column.selectedTextY + kSelectedHalf, column.selectorCentreY - selectorHalf)
        << describe(o);
    EXPECT_LE(column.selectorCentreY + selectorHalf, column.find(kErase)->y) << describe(o);
  }
}

// Everything created after `first` in the full column stands shift pixels higher in the
// smaller one, the rest where it was; the page's buttons never move.
void expectMovedUp(const ToolbarColumn& full, const ToolbarColumn& smaller, ToolbarControl first,
                   int shift) {
  for (const ControlSpec& c : smaller.controls) {
    const ControlSpec& was = *full.find(c.which);
    // Enum order is creation order, so controls whose value is below first stay put; the rules
    // page's buttons never move, whatever their value.
    const int up = onThePage(c.which) || c.which < first ? 0 : shift;
    EXPECT_EQ(c.y, was.y - up) << c.label;
    EXPECT_EQ(c.x, was.x) << c.label;
  }
  // The column shrinks by exactly the room the absent controls took.
  EXPECT_EQ(smaller.height, full.height - shift);
}

TEST(ToolbarColumn, AbsentControlsMoveEverythingBelowThemUpByTheRoomTheyTook) {
  const ToolbarColumn full = toolbarColumn(true, 5);
  {
    SCOPED_TRACE("no chronometer");
    const ToolbarColumn noChrono = toolbarColumn(false, 5);
    expectMovedUp(full, noChrono, kChrono, full.find(kChrono)->height);
    // The selector does not move when the chronometer is absent, so the chronometer's room lies
    // below the selector.
    EXPECT_EQ(noChrono.selectorCentreY, full.selectorCentreY);
  }
  {
    SCOPED_TRACE("no grid buttons");
    const ToolbarColumn noGrids = toolbarColumn(true, 1);
    // Five grid buttons, one row each.
    const int rows = 5 * kToolbarRowHeight;
    expectMovedUp(full, noGrids, kGrid1, rows);
    EXPECT_EQ(noGrids.levelTextY, full.levelTextY - rows);
    EXPECT_EQ(noGrids.selectedTextY, full.selectedTextY - rows);
    EXPECT_EQ(noGrids.selectorCentreY, full.selectorCentreY - rows);
  }
}

TEST(ToolbarColumn, APlayerFindsTheColumnWhereItAlwaysWas) {
  const ToolbarColumn column = toolbarColumn(true, 5);
  const ControlSpec& language = *column.find(kLanguage);
  // Fixed pixel positions of the full column, which a player expects to find unchanged.
  EXPECT_EQ(language.x, 30);
  EXPECT_EQ(language.y, 20);
  EXPECT_EQ(column.selectorCentreY, 320);
  EXPECT_EQ(column.height, 485);
  // The return button at 490 lies below the column's end at 485.
  EXPECT_EQ(column.find(kReturn)->y, 490);
  EXPECT_EQ(column.find(kNextPage)->x, 730);
  EXPECT_EQ(column.find(kNextPage)->y, 530);
}

ControlFlags after(const std::vector<ControlChange>& changes, ToolbarControl which) {
  // Starts from enabled and shown, so a control that the changes leave untouched reads as both.
  return flagsAfter(changes, which, {.enabled = true, .shown = true});
}

TEST(ToolbarRefresh, SizeButtonsStopAtTheSmallestAndLargestCell) {
  const ToolbarColumn column = toolbarColumn(true, 5);
  struct Case {
    int size;
    bool bigger, smaller;
  };
  // 40 is the smallest cell size and 70 the largest; 50 lies between them and enables both
  // buttons.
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
  // One refresh object serves all the calls, so each call reports only what changed since the call
  // before.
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
  // Pages 1 and 9 are the first and last, so each hides one of the page buttons; page 5 shows
  // both.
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
  // At 70 the bigger button would be disabled, but without a force the refresh reports no change
  // for it.
  EXPECT_FALSE(
      touchesBigger(refresh.refresh(column, {.screenMode = kPlayingScreen, .cellSize = 70})));
  // After force, the next refresh reports the controls again, so the new size is applied and the
  // bigger button comes back disabled.
  refresh.force();
  const auto changes = refresh.refresh(column, {.screenMode = kPlayingScreen, .cellSize = 70});
  EXPECT_TRUE(touchesBigger(changes));
  EXPECT_FALSE(after(changes, kBigger).enabled);
}

TEST(ShowToolbar, PlayingControlsFollowTheCommandAndPageButtonsAlwaysHide) {
  for (const int grids : {5, 1}) {
    const ToolbarColumn column = toolbarColumn(false, grids);
    for (const bool show : {true, false}) {
      // The starting flags are the opposite of show, so a control passes only if the changes set
      // it explicitly; the exception is the page buttons when showing, which already start hidden.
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
