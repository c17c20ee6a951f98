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
  EXPECT_EQ(ids, (std::vector<int>{8,  10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                   22, 9,  24, 27, 29, 30, 31, 32, 33, 34, 36}));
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
            "faire  ");
  EXPECT_EQ(textOf(tooltip, 19), "  S\xE9lec. chiffre 6  ");
  EXPECT_EQ(textOf(tooltip, 23), "<none>");
  tooltip.registerTexts(true, true);
  EXPECT_EQ(textOf(tooltip, 25), "  Previous page  ");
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

  // Off every control: hidden, and nothing to show. The text fields have no tooltip.
  EXPECT_FALSE(hover(200, 10));
  EXPECT_FALSE(tooltip.visible());
  EXPECT_EQ(tooltip.currentId(), 0);
  EXPECT_FALSE(hover(32, 235));
  EXPECT_EQ(tooltip.hotRects().size(), 20U);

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
