// The tooltip texts and the tooltip's reaction to the mouse.
#include "shell/tooltips.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/number_selector.h"
#include "shell/toolbar.h"

namespace qiro {
namespace {

std::string textOf(const TooltipState& tooltip, int id) {
  const Text* text = tooltip.textOf(id);
  return text == nullptr ? "<none>" : std::string(text->view());
}

TEST(TooltipTexts, EachScreenRegistersItsOwnIdsPaddedInBothLanguages) {
  std::vector<int> ids;
  for (const TooltipText& t : tooltipTexts(false, true))
    ids.push_back(t.id);
  EXPECT_EQ(ids, (std::vector<int>{8, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                                   9, 24, 27, 29, 30, 31, 32, 33, 34, 36, 40, 41, 42}));
  ids.clear();
  for (const TooltipText& t : tooltipTexts(true, false))
    ids.push_back(t.id);
  EXPECT_EQ(ids, (std::vector<int>{23, 25, 26}));

  TooltipState tooltip;
  tooltip.registerTexts(false, false);
  EXPECT_EQ(textOf(tooltip, 34), "  S\xE9lec. grille 1  ");
  EXPECT_EQ(textOf(tooltip, 30), "  S\xE9lec. grille 5  ");
  EXPECT_EQ(textOf(tooltip, 8),
            "  D\xE9"
            "faire (Ctrl+Z)  ");
  EXPECT_EQ(textOf(tooltip, 19), "  S\xE9lec. chiffre 6  ");
  EXPECT_EQ(textOf(tooltip, 23), "<none>");
  tooltip.registerTexts(true, true);
  EXPECT_EQ(textOf(tooltip, 25), "  Previous page (Page Up)  ");
  EXPECT_EQ(textOf(tooltip, 8), "<none>");
  EXPECT_EQ(tooltip.numberBase(), kNumberBase);
}

// The column's buttons registered as the toolbar registers them, English texts.
class TooltipFixture : public ::testing::Test {
 protected:
  TooltipFixture() {
    registerHotRects(tooltip, column);
    tooltip.setOffset(25, 0);
    tooltip.registerTexts(false, true);
  }

  // The mouse at a client point, the screen being the client area moved by (100, 200).
  bool hover(int x, int y) {
    const int digit = selectorHit(kToolbarCentreX, column.selectorCentreY, x, y);
    if (!tooltip.checkPoint(x, y, digit)) return false;
    return tooltip.showAt(x + 100, y + 200, [](TextView t) { return 6 * t.size(); });
  }

  static constexpr int kToolbarCentreX = 55;
  ToolbarColumn column = toolbarColumn(true, 5);
  TooltipState tooltip;
};

TEST_F(TooltipFixture, TheSelectorAndTheGridButtonsShowTheirNumbers) {
  // The upper right sector of the selector.
  ASSERT_TRUE(hover(55 + 15, column.selectorCentreY - 8));
  EXPECT_EQ(std::string(tooltip.text().view()), "  Select number 1  ");
  EXPECT_EQ(tooltip.currentId(), kNumberBase + 1);

  const ControlSpec& grid2 = *column.find(ToolbarControl::kGrid2);
  ASSERT_TRUE(hover(grid2.x + 3, grid2.y + 3));
  EXPECT_EQ(std::string(tooltip.text().view()), "  Select grid #2  ");
  // 18 characters at 6 pixels, less 10, inside a one-pixel frame.
  EXPECT_EQ(tooltip.window(), (TooltipRect{grid2.x + 3 + 100 + 25, grid2.y + 3 + 200, 100, 20}));
  EXPECT_EQ(tooltip.field(), (TooltipRect{1, 1, 98, 18}));
}

TEST_F(TooltipFixture, StaysPutWithinOneRectangleAndHidesOnEveryChange) {
  const ControlSpec& undo = *column.find(ToolbarControl::kUndo);
  ASSERT_TRUE(hover(undo.x, undo.y));
  const TooltipRect first = tooltip.window();
  EXPECT_FALSE(hover(undo.x + 5, undo.y + 5));
  EXPECT_TRUE(tooltip.visible());
  EXPECT_EQ(tooltip.window(), first);

  // Off every control: hidden, and nothing to show.
  EXPECT_FALSE(hover(200, 10));
  EXPECT_FALSE(tooltip.visible());
  EXPECT_EQ(tooltip.currentId(), 0);

  // Back on a control, then a press hides it until the mouse moves again.
  ASSERT_TRUE(hover(undo.x, undo.y));
  tooltip.hide();
  EXPECT_TRUE(hover(undo.x + 1, undo.y));

  // A registration hides it and forgets what was shown.
  tooltip.registerTexts(true, true);
  EXPECT_FALSE(tooltip.visible());
  EXPECT_EQ(tooltip.shownId(), 0);
  // The undo button has no text on the rules screen: nothing shows there.
  EXPECT_FALSE(hover(undo.x, undo.y));
  EXPECT_FALSE(tooltip.visible());
}

// The level text and the two fields show a value; their tooltips say which, in both
// languages, with and without the grid buttons and the chronometer field.
TEST(TooltipPlaces, TheLevelAndTheFieldsSayWhatTheyShow) {
  struct Case {
    bool chrono;
    int grids;
  };
  for (const Case c : {Case{true, 5}, Case{false, 1}}) {
    const ToolbarColumn column = toolbarColumn(c.chrono, c.grids);
    TooltipState tooltip;
    registerHotRects(tooltip, column);
    const auto idAt = [&](int x, int y) {
      tooltip.checkPoint(x, y, 0);
      return tooltip.currentId();
    };
    const ControlSpec& hover = *column.find(ToolbarControl::kHover);
    // The level text across the panel, and the buttons around it keep their edges.
    EXPECT_EQ(idAt(31, column.levelTextY), kTipLevel);
    EXPECT_EQ(idAt(79, column.levelTextY + 5), kTipLevel);
    const ControlSpec& above =
        *column.find(c.grids > 1 ? ToolbarControl::kGrid5 : ToolbarControl::kLanguage);
    EXPECT_EQ(idAt(above.x + 1, above.y + above.height), above.id);
    const ControlSpec& smaller = *column.find(ToolbarControl::kSmaller);
    EXPECT_EQ(idAt(smaller.x + 1, smaller.y), kIdSmaller);
    EXPECT_EQ(idAt(hover.x + 2, hover.y + 2), kTipHover);
    if (const ControlSpec* chrono = column.find(ToolbarControl::kChrono)) {
      EXPECT_EQ(idAt(chrono->x + 40, chrono->y + 10), kTipChrono);
    }
    EXPECT_EQ(tooltip.hotRects().size(), column.controls.size() + 1) << "the level text";

    for (const bool english : {true, false}) {
      tooltip.registerTexts(false, english);
      const std::string level = textOf(tooltip, kTipLevel);
      const std::string row = textOf(tooltip, kTipHover);
      const std::string time = textOf(tooltip, kTipChrono);
      EXPECT_EQ(level, english ? "  Level of this grid: click to choose another  "
                               : "  Niveau de cette grille : cliquer pour en choisir un autre  ");
      EXPECT_EQ(row, english ? "  Row R and column C of the cell under the mouse  "
                             : "  Ligne L et colonne C de la case sous la souris  ");
      EXPECT_EQ(time,
                english ? "  Time spent on this grid  " : "  Temps pass\xE9 sur cette grille  ");
    }
  }
}

TEST(TooltipState, BeforeTheFirstRegistrationTheSelectorHasNoTooltip) {
  TooltipState tooltip;
  tooltip.addText(kNumberBase + 1, "one");
  ASSERT_TRUE(tooltip.checkPoint(70, 312, 1));
  EXPECT_EQ(tooltip.currentId(), kUnregisteredNumberBase + 1);
  EXPECT_FALSE(tooltip.showAt(0, 0, [](TextView t) { return t.size(); }));
  EXPECT_EQ(tooltip.currentId(), 0);
}

TEST(TooltipState, OverlappingRectanglesGoToTheFirstRegistered) {
  TooltipState tooltip;
  tooltip.addHotRect({5, 0, 10, 0, 10});
  tooltip.addHotRect({6, 0, 20, 0, 20});
  tooltip.checkPoint(10, 10, 0);
  EXPECT_EQ(tooltip.currentId(), 5);
  tooltip.checkPoint(11, 10, 0);
  EXPECT_EQ(tooltip.currentId(), 6);
}

}  // namespace
}  // namespace qiro
