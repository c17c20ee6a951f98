// Hints on the real window, offscreen: "H" shows the next step beside the board with its cell,
// hexagons and proof drawn; a second "H" or a click on the cell places it as an ordinary move,
// or sets an elimination's marks; any other action takes it away; wrong numbers are ringed
// instead; the solution path shows each step without playing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/hints.h"
#include "game/move_history.h"
#include "game/moves.h"
#include "game_fixture.h"
#include "platform/list_dialog.h"
#include "platform/menu.h"
#include "render/palette.h"
#include "shell/hint_text.h"
#include "shell/options_menu.h"
#include "shell/toolbar.h"

namespace qiro {
namespace {

class Hints : public GameFixture {
 protected:
  const Hint& shown() { return *game->shownHint(); }
  Stopwatch& stopwatch() { return session.stopwatches.of(state().currentGridNumber); }
  // A cell of one of the hint's hexagons other than its own, empty: tinted while it shows.
  int tintedCell(const Hint& hint) {
    for (int c = emptyCell(); c != 0; c = emptyCell(c)) {
      if (c == hint.cell) continue;
      for (int k = 0; k < kMaxPeers; ++k) {
        if (grid().peer(hint.cell, k) == c) return c;
      }
    }
    return 0;
  }
};

// A little at a time: the first "H" names the technique and tints its hexagons, the second
// shows the cell, the number and the proof, the third places it.
TEST_F(Hints, HShowsWhereToLookThenTheStepAndAThirdHPlacesIt) {
  start();
  ticks.advance(1000);
  key(Key::H);
  ASSERT_TRUE(game->shownHint().has_value());
  const Hint hint = shown();
  ASSERT_EQ(hint.kind, HintKind::kStep);
  EXPECT_TRUE(grid().cellIsEmpty(hint.cell));
  EXPECT_EQ(hint.number, solutionOf(hint.cell));
  ASSERT_TRUE(game->hintBubble().visible());
  EXPECT_EQ(game->hintBubble().text(), hintOutline(hint, false).view());
  EXPECT_EQ(game->hintBubble().text().find(std::to_string(hint.number)), std::string::npos);
  EXPECT_EQ(pixelsNear(cellPoint(hint.cell), kHintColour, 14), 0) << "no cell yet";
  if (const int peer = tintedCell(hint); peer != 0) {
    EXPECT_GT(pixelsNear(cellPoint(peer), kHintFill, 6), 20) << "where to look";
  }
  // A click on the bubble tells what the technique is; the hint stays.
  takeBoxes();
  answers.queue(kAnswerOk);
  testing::clickPopup(*game->hintBubble().popup());
  settle();
  const std::vector<ShownBox> told = takeBoxes();
  ASSERT_EQ(told.size(), 1U);
  EXPECT_EQ(told[0].text, techniqueExplanation(hint.technique, false).view());
  EXPECT_TRUE(told[0].text.starts_with("Seul nombre\n\n")) << told[0].text;
  ASSERT_TRUE(game->shownHint().has_value());
  key(Key::H);
  EXPECT_EQ(game->hintBubble().text(), hintSentence(hint, false).view());
  // Beside the board, not over it.
  const Rect bubble = game->hintBubble().popup()->rect();
  const DevicePoint boardRight =
      window().clientToScreen({game->layout().originX + game->layout().extentRight, 0});
  EXPECT_GE(bubble.x, boardRight.x);
  // The cell outlined, its hexagons tinted in the hint's green.
  EXPECT_GT(pixelsNear(cellPoint(hint.cell), kHintColour, 14), 20);
  EXPECT_FALSE(hint.hexagons.empty());
  if (const int peer = tintedCell(hint); peer != 0 && !hint.hexagons.empty()) {
    EXPECT_GT(pixelsNear(cellPoint(peer), kHintFill, 6), 20) << "the hexagons that force it";
  }
  // The chronometer runs on.
  ticks.advance(3000);
  EXPECT_TRUE(stopwatch().running());
  EXPECT_EQ(stopwatch().elapsedSeconds(), 4);

  const int selected = state().selectedNumber;
  key(Key::H);
  EXPECT_EQ(grid().cellValue(hint.cell), hint.number);
  EXPECT_FALSE(grid().isGiven(hint.cell));
  EXPECT_EQ(state().selectedNumber, selected) << "the selected number stays";
  EXPECT_FALSE(game->shownHint().has_value());
  EXPECT_FALSE(game->hintBubble().visible());
  EXPECT_EQ(pixelsNear(cellPoint(hint.cell), kHintColour, 14), 0);
  // An ordinary move: undo takes it back.
  command(kIdUndo);
  EXPECT_TRUE(grid().cellIsEmpty(hint.cell));
}

// An elimination: the numbers ruled out crossed in the hint's colour where their marks go; a
// second "H" gives those cells their candidates less those numbers as marks, one move that
// undo takes back.
TEST_F(Hints, AnEliminationIsShownCrossedOutAndAppliedAsMarks) {
  writeBytes(kPreferences, "gri=4\r\n");
  start();
  takeBoxes();
  // The hints of this grid place seven numbers before their first elimination.
  for (int placed = 0; placed < 7; ++placed) {
    key(Key::H);
    ASSERT_EQ(shown().kind, HintKind::kStep) << placed;
    key(Key::H);
    key(Key::H);
  }
  key(Key::H);
  key(Key::H);
  ASSERT_TRUE(game->shownHint().has_value());
  const Hint hint = shown();
  ASSERT_EQ(hint.kind, HintKind::kElimination);
  ASSERT_FALSE(hint.ruledOut.empty());
  EXPECT_EQ(game->hintBubble().text(), hintSentence(hint, false).view());
  if (const char* shot = std::getenv("QIRO_HINT_SHOT")) frame().savePng(shot);
  for (const RuledOut& r : hint.ruledOut) {
    EXPECT_TRUE(grid().marksOf(r.cell) == 0);
    for (int n = 1; n <= 6; ++n) {
      if (!hasNumber(r.numbers, n)) continue;
      const Point at = grid().markPosition(r.cell, n);
      EXPECT_GT(pixelsNear(game->boardToClient(at.x, at.y), kHintColour, 6), 5)
          << "cell " << r.cell << " number " << n;
    }
  }
  key(Key::H);
  EXPECT_FALSE(game->shownHint().has_value());
  for (const RuledOut& r : hint.ruledOut) {
    EXPECT_EQ(grid().marksOf(r.cell), candidatesOf(grid(), r.cell) & ~r.numbers) << r.cell;
    EXPECT_EQ(grid().marksOf(r.cell) & r.numbers, 0) << r.cell;
  }
  // The next hint goes on from those marks: never the same elimination again.
  key(Key::H);
  EXPECT_NE(shown().ruledOut, hint.ruledOut);
  key(Key::Escape);
  command(kIdUndo);
  for (const RuledOut& r : hint.ruledOut)
    EXPECT_EQ(grid().marksOf(r.cell), 0) << r.cell;
  command(kIdRedo);
  for (const RuledOut& r : hint.ruledOut)
    EXPECT_EQ(grid().marksOf(r.cell) & r.numbers, 0) << r.cell;
}

TEST_F(Hints, AClickOnTheCellPlacesItAndAnyOtherActionTakesItAway) {
  start();
  key(Key::H);
  key(Key::H);
  const Hint hint = shown();
  click(cellPoint(hint.cell));
  EXPECT_EQ(grid().cellValue(hint.cell), hint.number);
  EXPECT_FALSE(game->hintBubble().visible());

  // Escape, another key, a click elsewhere, a command, the options menu: each dismisses.
  struct Action {
    const char* name;
    std::function<void()> act;
  };
  const int elsewhere = [&] {
    key(Key::H);
    const int target = shown().cell;
    key(Key::Escape);
    for (int c = emptyCell(); c != 0; c = emptyCell(c)) {
      if (c != target) return c;
    }
    return 0;
  }();
  ASSERT_NE(elsewhere, 0);
  const std::vector<Action> actions = {
      {"Escape", [&] { key(Key::Escape); }},
      {"a digit", [&] { key(digitKey(0)); }},
      {"a right click elsewhere", [&] { click(cellPoint(elsewhere), MouseButton::Right); }},
      {"a command", [&] { command(kIdInfo); }},
  };
  for (const Action& action : actions) {
    key(Key::H);
    ASSERT_TRUE(game->shownHint().has_value()) << action.name;
    answers.queue(kAnswerCancel);
    action.act();
    takeBoxes();
    EXPECT_FALSE(game->shownHint().has_value()) << action.name;
    EXPECT_FALSE(game->hintBubble().visible()) << action.name;
  }

  // From the options menu, in English; with the option, the whole hint at once.
  command(kIdLanguage);
  takeBoxes();
  MenuAnswers menus;
  menus.queue(kOptionHint);
  key(Key::F10);
  ASSERT_TRUE(game->shownHint().has_value());
  EXPECT_EQ(game->hintBubble().text(), hintOutline(shown(), true).view());
  key(Key::Escape);
  menus.queue(kOptionWholeHint);
  key(Key::F10);
  EXPECT_TRUE(state().wholeHint);
  key(Key::H);
  EXPECT_EQ(game->hintBubble().text(), hintSentence(shown(), true).view());
  EXPECT_GT(pixelsNear(cellPoint(shown().cell), kHintColour, 14), 20);
  const Hint whole = shown();
  key(Key::H);
  EXPECT_EQ(grid().cellValue(whole.cell), whole.number);
}

TEST_F(Hints, WrongNumbersAreRingedInsteadOfAStep) {
  start();
  // A number its peers allow but the solution does not have.
  int wrong = 0;
  int number = 0;
  recomputeAllowed(grid());
  for (int c = emptyCell(); c != 0 && wrong == 0; c = emptyCell(c)) {
    for (int n = 1; n <= 6; ++n) {
      if (n != solutionOf(c) && isAllowed(grid(), c, n)) {
        wrong = c;
        number = n;
        break;
      }
    }
  }
  ASSERT_NE(wrong, 0);
  command(kIdErase + number);
  click(cellPoint(wrong));
  ASSERT_EQ(grid().cellValue(wrong), number);

  key(Key::H);
  ASSERT_TRUE(game->shownHint().has_value());
  EXPECT_EQ(shown().kind, HintKind::kWrong);
  EXPECT_EQ(shown().wrong, std::vector<int>{wrong});
  EXPECT_EQ(game->hintBubble().text(),
            "Un de vos nombres diff\xE8re de la solution : il est entour\xE9.");
  EXPECT_GT(pixelsNear(cellPoint(wrong), kClashColour, 14), 10);
  // A second "H" places nothing: it only takes the hint away.
  key(Key::H);
  EXPECT_FALSE(game->shownHint().has_value());
  EXPECT_EQ(grid().cellValue(wrong), number);
}

// While another command's question is open, neither a hint nor the level menu may start:
// the grid could change under them.
TEST_F(Hints, NeitherAHintNorTheLevelMenuStartsDuringAnotherCommandsQuestion) {
  start();
  MenuAnswers menus;
  const DevicePoint levelText{kToolbarCentreX, game->column().levelTextY};
  answers.queue(kAnswerNo, [&] {
    testing::pressKey(window(), Key::H);
    testing::clickMouse(window(), MouseButton::Left, levelText);
  });
  clearToneLog();
  command(kIdFixed);
  EXPECT_FALSE(game->shownHint().has_value());
  EXPECT_TRUE(menus.shown().empty());
  EXPECT_EQ(toneLog().size(), 4U) << "two refusals of two tones";
  key(Key::H);
  EXPECT_TRUE(game->shownHint().has_value()) << "once the question is answered";
}

TEST_F(Hints, ARevealedNumberIsAnOrdinaryMoveThatKeepsItsRing) {
  start();
  const int c = emptyCell();
  Hint reveal;
  reveal.kind = HintKind::kReveal;
  reveal.cell = c;
  reveal.number = solutionOf(c);
  EXPECT_EQ(session.playHint(reveal).outcome, PlayOutcome::kPlaced);
  EXPECT_EQ(session.revealedCells, std::vector<int>{c});
  command(kIdUndo);
  EXPECT_TRUE(grid().cellIsEmpty(c));
  command(kIdRedo);
  EXPECT_GT(pixelsNear(cellPoint(c), kHintColour, 14), 5) << "the revealed number's ring";
  // Taken back, then played by the player: the number is theirs, without the ring.
  command(kIdUndo);
  session.playCell(c, solutionOf(c));
  EXPECT_TRUE(session.revealedCells.empty());
  command(kIdUndo);
  command(kIdRedo);
  // Gone with the given numbers.
  answers.queue(kAnswerYes);
  command(kIdFixed);
  EXPECT_TRUE(session.revealedCells.empty());
}

// "Solution path..." lists every step from the position in play; each line chosen shows its
// step on the board, on the position it is found in, while the game stays as it was.
TEST_F(Hints, TheSolutionPathListsEveryStepAndShowsTheOneChosenWithoutPlayingIt) {
  writeBytes(kPreferences, "gri=4\r\n");
  start();
  takeBoxes();
  key(Key::H);
  key(Key::H);
  key(Key::H);  // one number placed: the path starts from the position in play
  const std::string before(encodeState(grid()).view());
  const int hintsBefore = session.hintsTaken;
  const SolutionPath expected = solutionPath(grid());
  const auto elimination = std::ranges::find_if(
      expected.steps, [](const PathStep& s) { return s.hint.kind == HintKind::kElimination; });
  ASSERT_NE(elimination, expected.steps.end());
  const int eliminationLine = static_cast<int>(elimination - expected.steps.begin());

  MenuAnswers menus;
  menus.queue(kOptionPath);
  ListDialogAnswers lists;
  lists.choose(0, [&] {
    settle();
    ASSERT_NE(game->pathPreview(), nullptr);
    const Hint& first = game->pathPreview()->hint;
    EXPECT_EQ(first.cell, expected.steps[0].hint.cell);
    EXPECT_GT(pixelsNear(cellPoint(first.cell), kHintColour, 14), 20);
    // A click on the board while a step shows plays nothing.
    clearToneLog();
    click(cellPoint(emptyCell()));
    EXPECT_EQ(encodeState(grid()).view(), before);
    EXPECT_FALSE(toneLog().empty()) << "refused";
  });
  lists.choose(eliminationLine, [&] {
    settle();
    const PathPreview& shown = *game->pathPreview();
    EXPECT_EQ(shown.grid.position(), elimination->before);
    for (const RuledOut& r : elimination->hint.ruledOut) {
      for (int n = 1; n <= 6; ++n) {
        if (!hasNumber(r.numbers, n)) continue;
        const Point at = grid().markPosition(r.cell, n);
        EXPECT_GT(pixelsNear(game->boardToClient(at.x, at.y), kHintColour, 6), 5) << r.cell;
      }
    }
  });
  key(Key::F10);

  ASSERT_EQ(lists.shown().size(), 1U);
  const ListDialogAnswers::Shown& dialog = lists.shown()[0];
  EXPECT_EQ(dialog.dialog.caption, "Chemin de solution");
  EXPECT_TRUE(dialog.dialog.setting.beside);
  ASSERT_EQ(dialog.dialog.lines.size(), expected.steps.size());
  EXPECT_EQ(
      dialog.dialog.lines[0].rfind(
          "1. " + std::string(techniqueTitle(expected.steps[0].hint.technique, false).view()), 0),
      0U)
      << dialog.dialog.lines[0];
  EXPECT_NE(dialog.dialog.footer.find("Score : " + std::to_string(expected.run.score)),
            std::string::npos)
      << dialog.dialog.footer;
  EXPECT_EQ(dialog.told[0], hintSentence(expected.steps[0].hint, false).view());
  EXPECT_EQ(game->pathPreview(), nullptr) << "closed: the board shows the game again";
  EXPECT_EQ(encodeState(grid()).view(), before);
  EXPECT_EQ(session.hintsTaken, hintsBefore + 1) << "the whole path counts as a hint";
}

}  // namespace
}  // namespace qiro
