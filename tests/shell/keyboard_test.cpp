// The game from the keyboard and its options menu, on the real main window: the cell cursor,
// the keys that act on its cell, and the options turned on and off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cursor_path.h"
#include "game/number_set.h"
#include "game_fixture.h"
#include "platform/menu.h"
#include "platform/tone.h"
#include "platform/window.h"
#include "render/palette.h"
#include "shell/cell_cursor.h"
#include "shell/dialogs.h"
#include "shell/options_menu.h"
#include "shell/shell_figures.h"
#include "shell/toolbar.h"

namespace qiro {
namespace {

class Keyboard : public GameFixture {
 protected:
  std::vector<int> peersOf(int c) {
    std::vector<int> peers;
    for (int k = 0; k < kMaxPeers && grid().peer(c, k) != 0; ++k)
      peers.push_back(grid().peer(c, k));
    return peers;
  }
  // An empty cell with a peer holding a number, that peer, and the number.
  struct Clash {
    int cell = 0;
    int peer = 0;
    int number = 0;
  };
  Clash aClash() {
    for (int c = emptyCell(); c != 0; c = emptyCell(c)) {
      for (const int p : peersOf(c)) {
        if (grid().cellValue(p) != 0) return {c, p, grid().cellValue(p)};
      }
    }
    return {};
  }
  // Pixels of a colour near the middle of cell c, within r.
  int near(int c, unsigned colour, int r) { return pixelsNear(cellPoint(c), colour, r); }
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
  EXPECT_TRUE(
      boxes[0].text.starts_with(messageOf(state(), MessageKind::kCongratulation, 1).view()));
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
  ASSERT_EQ(items.size(), 17U);
  EXPECT_EQ(items[0].text, "Teinter les hexagones de la case");
  EXPECT_EQ(items[4].text, "Montrer tout l'indice d'un coup");
  EXPECT_FALSE(items[4].checked) << "off by default";
  EXPECT_EQ(items[5].text, "Grandes marques au crayon");
  EXPECT_FALSE(items[5].checked) << "off by default";
  EXPECT_EQ(items[6].text, "Th\xE8me classique");
  EXPECT_TRUE(items[6].checked && items[6].choice) << "the theme by default";
  EXPECT_FALSE(items[7].checked || items[8].checked || items[9].checked);
  EXPECT_FALSE(items[10].checkable) << "the way to the levels";
  EXPECT_EQ(items[12].text, "Chemin de solution...");
  EXPECT_EQ(items[13].text, "Nouvelle grille... (Ctrl+N)");
  EXPECT_EQ(items[16].text, "Touches du jeu...");
  EXPECT_FALSE(items[16].checkable);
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

// The pointer on a cell tints the hexagons it is a corner of: that cell and its peers, and
// no other; the tint goes with the pointer and with the option.
TEST_F(Keyboard, APointerOnACellTintsExactlyItsHexagons) {
  start();
  const int c = aClash().cell;
  ASSERT_NE(c, 0);
  testing::moveMouse(window(), cellPoint(c));
  settle();
  std::vector<bool> tinted(static_cast<std::size_t>(grid().cellCount()) + 1, false);
  tinted[static_cast<std::size_t>(c)] = true;
  for (const int p : peersOf(c))
    tinted[static_cast<std::size_t>(p)] = true;
  EXPECT_GT(near(c, kTargetFill, 6), 0) << "the cell itself, apart from its peers";
  EXPECT_EQ(near(c, kTintFill, 4), 0);
  tinted[static_cast<std::size_t>(c)] = false;
  for (int d = 1; d <= grid().cellCount(); ++d) {
    if (d == c) continue;
    if (tinted[static_cast<std::size_t>(d)]) {
      EXPECT_GT(near(d, kTintFill, 6), 0) << d;
    } else {
      EXPECT_EQ(near(d, kTintFill, 4), 0) << d;
    }
  }

  WindowEvents nothing;
  Window other(nothing, "other", {700, 600, 100, 100});
  other.show();
  testing::moveMouse(other, {20, 20});
  settle();
  EXPECT_EQ(near(c, kTargetFill, 6), 0) << "the pointer left";

  MenuAnswers menus;
  menus.queue(kOptionTint);
  key(Key::F10);
  testing::moveMouse(window(), cellPoint(c));
  settle();
  EXPECT_EQ(near(c, kTargetFill, 6), 0) << "the option is off";
}

// A refused number rings the peer that holds it and outlines the hexagon they share, until
// the moment is over; the tones stay, and the option takes the display away.
TEST_F(Keyboard, ARefusedNumberShowsThePeerThatBlocksItForAMoment) {
  start();
  const Clash clash = aClash();
  ASSERT_NE(clash.cell, 0);
  command(kIdErase + clash.number);
  clearToneLog();
  click(cellPoint(clash.cell));
  EXPECT_TRUE(grid().cellIsEmpty(clash.cell));
  EXPECT_FALSE(toneLog().empty()) << "the refusal tones";
  EXPECT_GT(near(clash.peer, kClashColour, 22), 20) << "the ring round the peer's number";
  const auto clashPixels = [&] {
    int count = 0;
    for (int y = 0; y < frame().height(); ++y) {
      for (int x = 0; x < frame().width(); ++x)
        count += frame().pixel(x, y) == kClashColour ? 1 : 0;
    }
    return count;
  };
  EXPECT_GT(clashPixels(), 2 * near(clash.peer, kClashColour, 22)) << "and the hexagon";
  testing::tickTimer(window(), kClashTimerId);
  settle();
  EXPECT_EQ(clashPixels(), 0) << "gone after the moment";

  // The next action ends it too.
  click(cellPoint(clash.cell));
  ASSERT_GT(clashPixels(), 0);
  key(Key::Tab);
  EXPECT_EQ(clashPixels(), 0);

  MenuAnswers menus;
  menus.queue(kOptionClash);
  key(Key::F10);
  command(kIdErase + clash.number);
  click(cellPoint(clash.cell));
  EXPECT_EQ(clashPixels(), 0) << "the option is off";
}

// The two options of the pencil marks, turned on in the menu: a right click gives the
// candidates, a placed number leaves its peers' marks, undo and redo put them back and take
// them again; the options are in the file after a save and in the next game that reads it.
TEST_F(Keyboard, TheMarksOptionsWorkWithUndoAndOutliveASave) {
  start();
  MenuAnswers menus;
  menus.queue(kOptionCandidates);
  menus.queue(kOptionCleanMarks);
  key(Key::F10);
  key(Key::F10);
  ASSERT_TRUE(state().candidatesOnly && state().cleanMarks);

  const Clash clash = aClash();
  ASSERT_NE(clash.cell, 0);
  // A right click away from every mark's place: the numbers no peer holds.
  key(Key::Left);
  for (const Key k : arrowsBetween(grid(), game->cursorCell(), clash.cell))
    key(k);
  key(Key::M);
  NumberSet held = 0;
  for (const int p : peersOf(clash.cell))
    held |= singleNumberSet(grid().cellValue(p));
  EXPECT_EQ(grid().marksOf(clash.cell), kAllNumbers & ~held);

  // A peer with marks loses the number placed beside it; undo gives it back, redo takes it.
  int placed = 0;
  int marked = 0;
  for (const int p : peersOf(clash.cell)) {
    if (grid().cellIsEmpty(p) && !grid().isGiven(p)) marked = p;
  }
  ASSERT_NE(marked, 0);
  for (int n = 1; n <= 6 && placed == 0; ++n) {
    if ((grid().marksOf(clash.cell) & singleNumberSet(n)) != 0) placed = n;
  }
  ASSERT_NE(placed, 0);
  grid().setMarks(marked, kAllNumbers);
  command(kIdErase + placed);
  key(Key::Space);
  ASSERT_EQ(grid().cellValue(clash.cell), placed);
  EXPECT_EQ(grid().marksOf(marked), allButNumberSet(placed));
  command(kIdUndo);
  EXPECT_TRUE(grid().cellIsEmpty(clash.cell));
  EXPECT_EQ(grid().marksOf(marked), kAllNumbers);
  command(kIdRedo);
  EXPECT_EQ(grid().marksOf(marked), allButNumberSet(placed));

  answers.queue(kAnswerYes);
  command(kIdSave);
  const std::string file = readBytes(kPreferences);
  EXPECT_NE(file.find("cand=1"), std::string::npos);
  EXPECT_NE(file.find("clmk=1"), std::string::npos);
  EXPECT_EQ(file.find("htnt"), std::string::npos) << "an option at its default writes nothing";
  GameSession next;
  next.collection.fillCatalogue();
  next.readPreferences(pathOf(kPreferences));
  EXPECT_TRUE(next.state.candidatesOnly);
  EXPECT_TRUE(next.state.cleanMarks);
  EXPECT_TRUE(next.state.tintHexagons);
  EXPECT_TRUE(next.state.showClash);
}

// The commands of the column from the keyboard: undo and redo, save and quit (their
// questions), zoom, the rules pages and their keys.
TEST_F(Keyboard, TheShortcutsDoWhatTheColumnsButtonsDo) {
  start();
  const KeyModifiers ctrl{.control = true};
  const KeyModifiers ctrlShift{.control = true, .shift = true};
  const int c = emptyCell();
  command(kIdErase + solutionOf(c));
  click(cellPoint(c));
  key(Key::Z, ctrl);
  EXPECT_TRUE(grid().cellIsEmpty(c)) << "Ctrl+Z";
  key(Key::Y, ctrl);
  EXPECT_EQ(grid().cellValue(c), solutionOf(c)) << "Ctrl+Y";
  key(Key::Z, ctrl);
  key(Key::Z, ctrlShift);
  EXPECT_EQ(grid().cellValue(c), solutionOf(c)) << "Ctrl+Shift+Z";

  answers.queue(kAnswerNo);
  key(Key::S, ctrl);
  answers.queue(kAnswerNo);
  key(Key::Q, ctrl);
  std::vector<ShownBox> boxes = takeBoxes();
  ASSERT_EQ(boxes.size(), 2U);
  EXPECT_EQ(boxes[0].text, messageOf(state(), MessageKind::kSaveQuestion).view());
  EXPECT_EQ(boxes[1].text, messageOf(state(), MessageKind::kQuitQuestion).view());
  EXPECT_FALSE(exists(kPreferences)) << "No saves nothing";

  const int size = state().cellSize;
  key(Key::Plus);
  EXPECT_EQ(state().cellSize, size + kCellSizeStep);
  key(Key::Minus);
  EXPECT_EQ(state().cellSize, size);

  key(Key::F1);
  ASSERT_EQ(state().screenMode, kRulesScreen);
  const std::pair<Key, int> pages[] = {
      {Key::Right, 2},  {Key::PageDown, 3},         {Key::Left, 2},
      {Key::PageUp, 1}, {Key::End, kLastRulesPage}, {Key::Home, kFirstRulesPage},
  };
  for (const auto& [k, page] : pages) {
    key(k);
    EXPECT_EQ(state().rulesPage, page) << static_cast<int>(k);
  }
  key(Key::Escape);
  EXPECT_EQ(state().screenMode, kPlayingScreen);
  EXPECT_EQ(grid().cellValue(c), solutionOf(c)) << "the game kept";
}

// Shift and a digit of the main keyboard turn that one pencil mark over on the cursor's
// cell, or without a cursor on the cell under the pointer; the selected number stays.
TEST_F(Keyboard, ShiftAndADigitTurnOnePencilMarkOver) {
  start();
  const int first = emptyCell();
  const int second = emptyCell(first);
  const int selected = state().selectedNumber;
  testing::moveMouse(window(), cellPoint(second));
  settle();
  key(digitKey(3), {.shift = true});
  EXPECT_EQ(grid().marksOf(second), NumberSet{1 << 2}) << "the cell under the pointer";
  key(Key::Left);
  goTo(first);
  key(digitKey(3), {.shift = true});
  key(digitKey(5), {.shift = true});
  EXPECT_EQ(grid().marksOf(first), NumberSet{(1 << 2) | (1 << 4)});
  key(digitKey(3), {.shift = true});
  EXPECT_EQ(grid().marksOf(first), NumberSet{1 << 4}) << "turned off again";
  EXPECT_EQ(state().selectedNumber, selected);
}

// A first start tells in one line, beside the board, that H gives a hint and F10 opens the
// options; the first key takes it away. The options menu lists every key.
TEST_F(Keyboard, ANewPlayerIsToldOfTheHintAndTheOptionsAndTheMenuListsTheKeys) {
  start();
  ASSERT_TRUE(game->hintBubble().visible());
  EXPECT_EQ(game->hintBubble().text(), "H donne un indice, F10 ouvre les options.");
  key(Key::Tab);
  EXPECT_FALSE(game->hintBubble().visible());

  MenuAnswers menus;
  menus.queue(kOptionKeys);
  answers.queue(kAnswerOk);
  key(Key::F10);
  const std::vector<ShownBox> boxes = takeBoxes();
  ASSERT_EQ(boxes.size(), 1U);
  EXPECT_EQ(boxes[0].text, keysText(false).view());
}

TEST_F(Keyboard, AStartWithAFileShowsNoWelcome) {
  writeBytes(kPreferences, "gri=2\r\n");
  start();
  EXPECT_FALSE(game->hintBubble().visible());
}

// The mouse on another cell hides the cursor's outline, so that it does not pile up with the
// pointer's; the next key of the cursor brings it back where it was, without acting.
TEST_F(Keyboard, ThePointerHidesTheCursorAndItsNextKeyBringsItBack) {
  start();
  key(Key::Left);
  const int c = game->cursorCell();
  ASSERT_NE(c, 0);
  const int withCursor = pixelsNear(cellPoint(c), kCursorColour, 30);
  int other = emptyCell();
  if (other == c) other = emptyCell(other);
  // From beside the board, so that the move is one wherever an earlier test left the pointer.
  testing::moveMouse(window(), {1, 1});
  testing::moveMouse(window(), cellPoint(other));
  settle();
  EXPECT_EQ(game->shownCursorCell(), 0);
  EXPECT_LT(pixelsNear(cellPoint(c), kCursorColour, 30), withCursor) << "the outline hidden";

  key(Key::Space);
  EXPECT_EQ(game->shownCursorCell(), c);
  EXPECT_EQ(grid().cellValue(c) == 0, grid().isGiven(c) ? false : true) << "shown, not played";
  EXPECT_EQ(pixelsNear(cellPoint(c), kCursorColour, 30), withCursor);
}

}  // namespace
}  // namespace qiro
