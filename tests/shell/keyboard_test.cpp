// The game from the keyboard and its options menu, on the real main window: the cell cursor,
// the keys that act on its cell, and the options turned on and off.
#include <gtest/gtest.h>

#include <vector>

#include "cursor_path.h"
#include "game_fixture.h"
#include "platform/menu.h"
#include "shell/cell_cursor.h"
#include "shell/options_menu.h"
#include "shell/toolbar.h"

namespace qiro {
namespace {

class Keyboard : public GameFixture {
 protected:
  void goTo(int c) {
    for (const Key k : arrowsBetween(grid(), game->cursorCell(), c))
      key(k);
    ASSERT_EQ(game->cursorCell(), c);
  }
  std::string rowAndColumn() {
    return std::string(game->controls().field(ToolbarControl::kHover)->text());
  }
};

TEST_F(Keyboard, ArrowsSpaceDeleteAndMPlayAWholeGridWithoutAClick) {
  start();
  ASSERT_EQ(game->cursorCell(), 0);
  // The pointer is on no cell: the first arrow puts the cursor in the board's middle.
  key(Key::Left);
  ASSERT_EQ(game->cursorCell(), centralCell(grid()));
  EXPECT_EQ(rowAndColumn(), grid().cellName(game->cursorCell(), true, " ").view());

  // "M" does what a right click does: an empty cell without marks gets all six.
  const int first = emptyCell();
  goTo(first);
  EXPECT_EQ(rowAndColumn(), grid().cellName(first, true, " ").view());
  key(Key::M);
  EXPECT_EQ(grid().marksOf(first), kAllNumbers);
  // Space places the current number; Delete and Backspace take the player's number out and
  // leave the current number as it was.
  key(digitKey(solutionOf(first)));
  key(Key::Space);
  EXPECT_EQ(grid().cellValue(first), solutionOf(first));
  key(Key::Delete);
  EXPECT_TRUE(grid().cellIsEmpty(first));
  EXPECT_EQ(state().selectedNumber, solutionOf(first));
  key(Key::Enter);
  key(Key::Backspace);
  EXPECT_TRUE(grid().cellIsEmpty(first));

  // Every empty cell, from the keyboard alone, to the solved grid's boxes.
  answers.queue(kAnswerOk);
  answers.queue(kAnswerNo);
  for (int c = emptyCell(); c != 0; c = emptyCell()) {
    goTo(c);
    key(digitKey(solutionOf(c)));
    key(Key::Space);
    ASSERT_EQ(grid().cellValue(c), solutionOf(c)) << c;
  }
  settle();
  EXPECT_TRUE(grid().allFilled());
  const std::vector<ShownBox> boxes = takeBoxes();
  ASSERT_EQ(boxes.size(), 2U);
  EXPECT_EQ(boxes[0].text, messageOf(state(), MessageKind::kCongratulation, 1).view());
}

TEST_F(Keyboard, TheOptionsMenuOpensFromTheCaptionTheColumnAndTheKeysAndTurnsAnOptionOver) {
  start();
  MenuAnswers menus;
  menus.queue(kOptionTint);
  testing::pressMouse(window(), MouseButton::Right, {40, -10});  // the caption strip
  settle();
  ASSERT_EQ(menus.shown().size(), 1U);
  EXPECT_FALSE(state().tintHexagons);
  const std::vector<MenuItem>& items = menus.shown()[0].items;
  ASSERT_EQ(items.size(), 4U);
  EXPECT_EQ(items[0].text, "Teinter les hexagones de la case");
  EXPECT_TRUE(items[0].checked);
  EXPECT_FALSE(items[2].checked);

  // The column's background, between its controls.
  menus.queue(kOptionCandidates);
  click({kToolbarCentreX - 22, game->column().selectorCentreY + 40}, MouseButton::Right);
  ASSERT_EQ(menus.shown().size(), 2U);
  EXPECT_TRUE(state().candidatesOnly);
  EXPECT_FALSE(menus.shown()[1].items[0].checked);

  // The menu key and F10, in English once the language is; closed without a choice.
  command(kIdLanguage);
  takeBoxes();
  key(Key::F10);
  key(Key::Menu);
  ASSERT_EQ(menus.shown().size(), 4U);
  EXPECT_EQ(menus.shown()[3].items[0].text, "Tint the hexagons of the cell");
  EXPECT_FALSE(state().tintHexagons);
  EXPECT_TRUE(state().candidatesOnly);
}

}  // namespace
}  // namespace qiro
