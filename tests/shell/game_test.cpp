// The game end to end: start-up, clicks, keys and commands on the real main window, with
// the frame's pixels, the shell state, the tones, the boxes and the preferences file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "content/rules_pages.h"
#include "game/game_state.h"
#include "game_fixture.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/form_dialog.h"
#include "platform/menu.h"
#include "platform/window.h"
#include "render/palette.h"
#include "shell/dialogs.h"
#include "shell/generated_games.h"
#include "shell/left_panel.h"
#include "shell/options_menu.h"
#include "shell/shell_figures.h"
#include "shell/toolbar.h"
#include "sys/whole_file.h"
#include "toolkit/drawing_context.h"

namespace qiro {
namespace {

// End-to-end tests of the game that drive the real main window through GameFixture and then check
// what it produced. Each test runs start() or startGame, then settle() to let queued events run.
// Input arrives through command, key and click. The results are read back from frame pixels, the
// state and session, the tone log, the answered boxes and the preferences file. Box answers, menu
// choices and form fillers must be queued before the action that opens them, because each box
// takes the next queued answer in order. The flag sets and tone lists at the top are the exact
// values the assertions expect, and every flag set includes kSystemModal.
constexpr unsigned kBoxFlags = kSystemModal;
// A plain notice: information icon and a single OK button.
constexpr unsigned kNoticeFlags = kBoxFlags | kIconInformation | kBoxOk;
// Used for the information pages, which offer OK to go on and Cancel to stop.
constexpr unsigned kPageFlags = kBoxFlags | kIconInformation | kBoxOkCancel;
// A yes/no question with no default-button flag, used both to reload a grid and to save a solved
// one.
constexpr unsigned kGridQuestionFlags = kBoxFlags | kIconQuestion | kBoxYesNo;
// The quit question differs from other questions by its stop icon and by making the second button
// the default.
constexpr unsigned kQuitFlags = kBoxFlags | kIconStop | kDefaultButton2 | kBoxYesNo;
// Used for questions that undo work, such as the return to the fixed numbers and the pause.
constexpr unsigned kWarningQuestionFlags =
    kBoxFlags | kIconExclamation | kDefaultButton2 | kBoxYesNo;

using Tones = std::vector<std::pair<int, int>>;
// Each pair is (frequency, duration), in the order takeTones builds them from the LoggedTone
// fields. This one sounds when a placement or a command is refused.
const Tones kRefusal{{800, 5}, {1200, 5}};
// Heard when the eraser removes a number the player placed.
const Tones kErase{{250, 80}, {200, 80}, {150, 80}};
// Heard when the eraser clears a cell's pencil marks, with no number in the cell.
const Tones kMarksCleared{{200, 50}};
// Heard when the last cell is filled and the grid is solved.
const Tones kSolved{{800, 80}, {1200, 35}, {1600, 35}};

// Copies the log and then clears it, so each call returns only the tones since the previous call.
// An empty result therefore means that nothing sounded in between.
Tones takeTones() {
  Tones tones;
  for (const LoggedTone& t : toneLog())
    tones.emplace_back(t.frequency, t.duration);
  clearToneLog();
  return tones;
}

class Game : public GameFixture {
 protected:
  // Places the solution's number in cell c by the selector and a click.
  void place(int c) {
    // Command kIdErase + n selects number n, and kIdErase alone is the eraser. The click then
    // lands on the cell's centre point.
    command(kIdErase + solutionOf(c));
    click(cellPoint(c));
  }
  // A number that a peer of c holds, or 0. Peer slots count from 0, packed to the front.
  int peerNumber(int c) {
    // The loop stops at the first zero slot or at kMaxPeers, whichever comes first. It returns the
    // first nonzero value, so placing that number in c must be refused.
    for (int k = 0; k < kMaxPeers && grid().peer(c, k) != 0; ++k) {
      const int v = grid().cellValue(grid().peer(c, k));
      if (v != 0) return v;
    }
    return 0;
  }
  // Stopwatches are kept per grid number, so this one follows currentGridNumber and changes when
  // another grid is loaded.
  Stopwatch& stopwatch() { return session.stopwatches.of(state().currentGridNumber); }
  // "S", Yes, and OK in the information box that follows: that box, a notice.
  ShownBox saveWithANotice() {
    // Both answers are queued before the command because both boxes open inside it: Yes answers
    // the save question and OK closes the notice. The size check also proves that no third box
    // appeared.
    answers.queue(kAnswerYes);
    answers.queue(kAnswerOk);
    command(kIdSave);
    const std::vector<ShownBox> boxes = takeBoxes();
    EXPECT_EQ(boxes.size(), 2U);
    EXPECT_EQ(boxes.back().flags, kNoticeFlags);
    return boxes.back();
  }
  Text message(MessageKind kind, int n = 0) {
    // An n of 0 selects the overload without a number, so a message whose number really is 0
    // cannot be asked for through this helper.
    return n == 0 ? messageOf(state(), kind) : messageOf(state(), kind, n);
  }
};

TEST_F(Game, StartsWithoutAFileOnGridOneInFrench) {
  // Builds the start options by hand instead of calling start(), so the splash can be seen before
  // the first settle().
  StartOptions options;
  options.preferencesPath = pathOf(kPreferences);
  options.canonicalName = false;
  game = startGame(session, options);
  // Before the first paint only the splash shows, beside where the window will be.
  EXPECT_TRUE(game->splash().visible());
  EXPECT_EQ(game->splash().rect(), (Rect{240, 240, 400, 150}));
  // Runs the pending events, which includes the first paint that takes the splash away.
  settle();

  EXPECT_FALSE(game->splash().visible());
  // With no file, the window opens at 60,60, the same position that the first caption-stub case
  // leaves unchanged.
  EXPECT_EQ(window().outerRect().x, 60);
  EXPECT_EQ(window().outerRect().y, 60);
  EXPECT_TRUE(window().isVisible());
  EXPECT_EQ(testing::iconSizes(window()), (std::vector<int>{16, 32, 48, 64}));
  EXPECT_EQ(state().screenMode, kPlayingScreen);
  EXPECT_EQ(state().currentGridNumber, 1);
  EXPECT_FALSE(state().englishUi);
  EXPECT_EQ(state().cellSize, 40);
  EXPECT_TRUE(state().chronoEnabled);
  EXPECT_TRUE(stopwatch().running());
  EXPECT_TRUE(answers.shown().empty());
  // The board's key equals the catalogue key of grid 1, which shows the board was loaded from the
  // collection.
  EXPECT_EQ(session.board.key().view(), session.collection.catalogueKey(1).view());

  // The panel, an empty cell and the board's blank ground, as painted.
  EXPECT_EQ(frame().pixel(35, 100), kPanelColour);
  EXPECT_EQ(frame().pixel(cellPoint(emptyCell()).x, cellPoint(emptyCell()).y),
            displayPalette().cellFill);
  // Three pixels in from the bottom-right corner lies the board's blank ground, beyond any
  // hexagon.
  EXPECT_EQ(frame().pixel(frame().width() - 3, frame().height() - 3), kBlankFill);
  // The chronometer field follows the stopwatch.
  ticks.advance(7000);
  testing::tickTimer(window(), kChronoTimerId);
  EXPECT_EQ(game->controls().field(ToolbarControl::kChrono)->text(), "7s");
  // The selector starts on 1: a first click, before any number is chosen, places a 1.
  int one = 0;
  // emptyCell(c) returns the next empty cell after c, or 0 when there is none. The loop stops at
  // the first cell whose solution is 1.
  for (int c = emptyCell(); c != 0 && one == 0; c = emptyCell(c)) {
    if (solutionOf(c) == 1) one = c;
  }
  ASSERT_NE(one, 0);
  click(cellPoint(one));
  EXPECT_EQ(grid().cellValue(one), 1);
  // Neither starting the game nor placing a number writes the preferences file.
  EXPECT_FALSE(exists(kPreferences));
}

TEST_F(Game, AFileWithGridThreeOpensItWithoutAQuestion) {
  // The lines end in CRLF. gri picks the grid, lng=2 gives English (lng=1 gives French, as a later
  // test shows) and tca sets the cell size.
  writeBytes(kPreferences, "gri=3\r\nlng=2\r\ntca=60\r\n");
  start();
  EXPECT_EQ(state().currentGridNumber, 3);
  EXPECT_EQ(session.board.key().view(), session.collection.catalogueKey(3).view());
  EXPECT_TRUE(state().englishUi);
  EXPECT_EQ(state().cellSize, 60);
  // Starting straight on the saved grid must not ask a yes/no question.
  for (const ShownBox& box : answers.shown())
    EXPECT_NE(box.flags & 0xF, kBoxYesNo) << box.text;
}

TEST_F(Game, APositionOffTheScreenComesBackSoTheCaptionShows) {
  // The saved position is far past the 800-pixel test screen.
  writeBytes(kPreferences, "left=5000\r\ntop=4000\r\n");
  start();
  const Rect outer = window().outerRect();
  // Only the caption stub, not the whole window, has to come back on screen.
  EXPECT_LE(outer.x + kStubRight, 800);
  EXPECT_LE(outer.y + kStubBottom, 800);
  // Staying past 500 shows the window moved back only as far as the stub needs, not to the
  // screen's origin.
  EXPECT_GT(outer.x, 500);  // brought back only as far as needed
}

TEST_F(Game, ClicksPlaceRefuseEraseAndMark) {
  start();
  const int c = emptyCell();
  place(c);
  EXPECT_EQ(grid().cellValue(c), solutionOf(c));
  // More than 10 pixels of the player's colour near the cell show that the number was drawn. No
  // tone sounds on an accepted placement.
  EXPECT_GT(pixelsNear(cellPoint(c), displayPalette().player), 10);
  EXPECT_TRUE(takeTones().empty());

  const int d = emptyCell();
  // A number that a peer already holds is taken, so placing it in d must be refused. The ASSERT
  // stops the test if no peer of d holds a number.
  const int taken = peerNumber(d);
  ASSERT_NE(taken, 0);
  command(kIdErase + taken);
  click(cellPoint(d));
  EXPECT_EQ(grid().cellValue(d), 0);
  EXPECT_EQ(takeTones(), kRefusal);

  // kIdErase + 0 selects the eraser rather than a number.
  command(kIdErase);  // the eraser
  click(cellPoint(c));
  EXPECT_EQ(grid().cellValue(c), 0);
  EXPECT_EQ(takeTones(), kErase);
  EXPECT_EQ(pixelsNear(cellPoint(c), displayPalette().player), 0);

  // Hovering over d fills the hover field with the cell's name, as cellName gives it with a space
  // separator.
  testing::moveMouse(window(), cellPoint(d));
  settle();
  EXPECT_EQ(game->controls().field(ToolbarControl::kHover)->text(),
            grid().cellName(d, true, " ").view());
  // A right click on a cell without marks sets all of them, which is 63, the same value as
  // kAllNumbers in the fixed-numbers test.
  click(cellPoint(d), MouseButton::Right);
  EXPECT_EQ(grid().marksOf(d), 63);
  // markPosition gives the board point of one mark. A right click there clears only that mark's
  // bit, so 63 becomes 63 & ~2.
  const Point spot = grid().markPosition(d, 2);
  click(game->boardToClient(spot.x, spot.y), MouseButton::Right);
  EXPECT_EQ(grid().marksOf(d), 63 & ~2);
  // The five remaining marks are still painted in the mark colour.
  EXPECT_GT(pixelsNear(cellPoint(d), kMarkColour), 5);
  // The eraser is still selected from the step above. On a cell with marks but no number it clears
  // every mark and sounds kMarksCleared.
  click(cellPoint(d));  // the eraser on marks only
  EXPECT_EQ(grid().marksOf(d), 0);
  EXPECT_EQ(takeTones(), kMarksCleared);
}

TEST_F(Game, APressOnACellActsThereWhereverItIsReleased) {
  start();
  const int c = emptyCell();
  const int other = emptyCell(c);
  command(kIdErase + solutionOf(c));
  // The press is on c and the release on another cell. Only c receives the number, so the action
  // is tied to where the press happened.
  testing::pressMouse(window(), MouseButton::Left, cellPoint(c));
  testing::releaseMouse(window(), MouseButton::Left, cellPoint(other));
  settle();
  EXPECT_EQ(grid().cellValue(c), solutionOf(c));
  EXPECT_EQ(grid().cellValue(other), 0);
}

TEST_F(Game, DragsFromAHexagonCentrePanOnlyBeyondTwentyFourPixels) {
  // Near the right edge the board overflows the screen and can be panned.
  writeBytes(kPreferences, "left=640\r\n");
  // The OK is queued for the help notice, which opens during start().
  answers.queue(kAnswerOk);
  start();
  // The help notice comes once, after the first layout with pan arrows.
  ASSERT_EQ(answers.shown().size(), 1U);
  EXPECT_EQ(answers.shown()[0].text, message(MessageKind::kHelpNotice).view());
  EXPECT_EQ(answers.shown()[0].flags, kNoticeFlags);
  ASSERT_TRUE(game->layout().arrows.left.exists || game->layout().arrows.right.exists);

  const Point centre = grid().hexagonCentre(1);
  const DevicePoint from = game->boardToClient(centre.x, centre.y);
  struct Case {
    int dx;
    bool pans;
  };
  // A 20-pixel drag stays below the 24-pixel threshold and must not pan. A 30-pixel drag to the
  // left pans and lowers boardOffsetX.
  for (const Case& k : {Case{-20, false}, Case{-30, true}}) {
    const float before = state().boardOffsetX;
    // The start point is recomputed on each pass because an earlier pan has moved the hexagon on
    // screen.
    const DevicePoint start = game->boardToClient(centre.x, centre.y);
    testing::pressMouse(window(), MouseButton::Left, start);
    testing::releaseMouse(window(), MouseButton::Left, {start.x + k.dx, start.y});
    settle();
    if (k.pans) {
      EXPECT_LT(state().boardOffsetX, before) << k.dx;
      EXPECT_NE(game->boardToClient(centre.x, centre.y).x, from.x);
    } else {
      EXPECT_EQ(state().boardOffsetX, before) << k.dx;
    }
  }
  // The right-pointing arrow shows more of the board's right side.
  const PanArrow& right = game->layout().arrows.right;
  ASSERT_TRUE(right.exists);
  const float before = state().boardOffsetX;
  // A click on the centre of the right arrow's bounds lowers boardOffsetX by exactly 1.
  click(
      {(right.bounds.left + right.bounds.right) / 2, (right.bounds.top + right.bounds.bottom) / 2});
  EXPECT_EQ(state().boardOffsetX, before - 1);
  // The count is still 1 after more layouts with arrows, so the help notice did not come back.
  EXPECT_EQ(answers.shown().size(), 1U) << "the help notice comes once a run";
}

TEST_F(Game, ClickingTheNewestHighlightedHexagonClearsAllThree) {
  start();
  const auto clickHexagon = [&](int h) {
    const Point centre = grid().hexagonCentre(h);
    click(game->boardToClient(centre.x, centre.y));
  };
  // Three clicks fill the oldest, previous and newest selection slots.
  clickHexagon(1);
  clickHexagon(2);
  clickHexagon(3);
  const HexagonSelection s = game->hexagonSelection();
  EXPECT_NE(s.oldest, 0);
  EXPECT_NE(s.previous, 0);
  EXPECT_NE(s.newest, 0);
  const Point newest = grid().hexagonCentre(3);
  const DevicePoint at = game->boardToClient(newest.x, newest.y);
  // The newest hexagon is drawn in kSelectionNewest within a 45-pixel radius of its centre.
  EXPECT_GT(pixelsNear(at, kSelectionNewest, 45), 10);
  // A click on the newest hexagon again clears all three slots and erases their colouring.
  clickHexagon(3);
  EXPECT_EQ(game->hexagonSelection().oldest, 0);
  EXPECT_EQ(game->hexagonSelection().previous, 0);
  EXPECT_EQ(game->hexagonSelection().newest, 0);
  EXPECT_EQ(pixelsNear(at, kSelectionNewest, 45), 0);
}

TEST_F(Game, SixSixesShowTheLinksAndAnotherNumberHidesThem) {
  start();
  // With the links, the hexagons' centre dots turn green.
  const Point centre = grid().hexagonCentre(1);
  const DevicePoint c = game->boardToClient(centre.x, centre.y);
  // Five selections of 6 alternate between the Digit6 key and the command, which shows that both
  // ways count toward the six.
  for (int i = 0; i < 5; ++i)
    i % 2 == 0 ? key(Key::Digit6) : command(kIdErase + 6);
  EXPECT_FALSE(state().linkDisplay);
  // The sixth selection, made from the keypad, turns the links on.
  key(Key::Keypad6);
  EXPECT_TRUE(state().linkDisplay);
  EXPECT_GT(pixelsNear(c, kLinkColour, 4), 0);
  // Selecting any other number, here 2, turns the links off again.
  command(kIdErase + 2);
  EXPECT_FALSE(state().linkDisplay);
  EXPECT_EQ(pixelsNear(c, kLinkColour, 4), 0);
}

TEST_F(Game, KeysSelectNumbersAndTabMovesOnWithSixAndZeroGoingToOne) {
  start();
  struct Case {
    Key first;
    int selected;
    int afterTab;
  };
  // Tab steps to the next number. From 6 it wraps to 1, and from 0, the eraser, it also goes to 1.
  // From 3 it goes to 4.
  for (const Case& k :
       {Case{Key::Digit6, 6, 1}, Case{Key::Digit0, 0, 1}, Case{Key::Keypad3, 3, 4}}) {
    key(k.first);
    EXPECT_EQ(state().selectedNumber, k.selected);
    key(Key::Tab);
    EXPECT_EQ(state().selectedNumber, k.afterTab);
  }
  // Digit9 is ignored, so the selection keeps the 4 that the last Tab gave.
  key(Key::Digit9);  // not a number of the game
  EXPECT_EQ(state().selectedNumber, 4);
}

TEST_F(Game, UndoRedoAndTheReturnToTheFixedNumbers) {
  start();
  const int c = emptyCell();
  place(c);
  // Undo empties the cell and makes a redo available. Redo puts the number back and repaints it.
  command(kIdUndo);
  EXPECT_EQ(grid().cellValue(c), 0);
  EXPECT_TRUE(session.history.canRedo());
  command(kIdRedo);
  EXPECT_EQ(grid().cellValue(c), solutionOf(c));
  EXPECT_GT(pixelsNear(cellPoint(c), displayPalette().player), 0);

  // Time passes first, so that the reset of the stopwatch to 0 can be seen.
  ticks.advance(9000);
  answers.queue(kAnswerYes);
  // kIdFixed asks a warning question. Yes removes the player's numbers, empties the history and
  // resets this grid's stopwatch.
  command(kIdFixed);
  EXPECT_EQ(answers.shown().back().flags, kWarningQuestionFlags);
  EXPECT_EQ(grid().cellValue(c), 0);
  EXPECT_FALSE(session.history.canUndo());
  EXPECT_EQ(stopwatch().elapsedSeconds(), 0);
  EXPECT_EQ(pixelsNear(cellPoint(c), displayPalette().player), 0);
}

// What rules page 4 says of "F" is what it does: the player's numbers go for good, the
// pencil marks stay (those under an erased number show again).
TEST_F(Game, TheReturnToTheFixedNumbersKeepsThePencilMarksAsPageFourSays) {
  start();
  const int c = emptyCell();
  // A right click on an empty cell sets all its marks. The placement that follows then covers
  // them.
  click(cellPoint(c), MouseButton::Right);
  ASSERT_EQ(grid().marksOf(c), kAllNumbers);
  place(c);
  answers.queue(kAnswerYes);
  command(kIdFixed);
  // After "F" the cell is empty again and its marks show once more. The history is empty, so none
  // of this can be undone.
  EXPECT_TRUE(grid().cellIsEmpty(c));
  EXPECT_EQ(grid().marksOf(c), kAllNumbers);
  EXPECT_FALSE(session.history.canUndo());

  // The page's text is checked in both languages. The button's name is looked for first, and each
  // fact must appear after it.
  const struct {
    Language language;
    const char* button;
    std::vector<std::string> says;
  } pages[] = {
      {Language::kEnglish,
       "\"F\"",
       {"erases all your numbers", "cannot be undone", "pencil marks stay"}},
      {Language::kFrench,
       "\xAB F \xBB",
       {"efface tous vos nombres", "ne s'annule pas", "marques au crayon restent"}},
  };
  for (const auto& page : pages) {
    std::string text;
    // The lines of page 4 are joined with spaces, so that a phrase broken across two lines still
    // matches.
    for (const PageLine& line : pageLayout(4, page.language))
      text += std::string(line.text.view()) + " ";
    const std::size_t f = text.find(page.button);
    ASSERT_NE(f, std::string::npos) << text;
    for (const std::string& fact : page.says)
      EXPECT_NE(text.find(fact, f), std::string::npos) << fact << " in " << text;
  }
}

TEST_F(Game, PlusAndMinusResizeTheWindow) {
  start();
  const Rect small = window().outerRect();
  // Each press of "+" adds 10 to the cell size, from 40 to 50. The window grows and the frame is
  // re-created at the new client width.
  command(kIdBigger);
  EXPECT_EQ(state().cellSize, 50);
  EXPECT_GT(window().outerRect().width, small.width);
  EXPECT_EQ(frame().width(), window().clientRect().width);
  // "-" goes back to 40 and to exactly the earlier outer rectangle.
  command(kIdSmaller);
  EXPECT_EQ(state().cellSize, 40);
  EXPECT_EQ(window().outerRect(), small);
}

TEST_F(Game, TheChronometerShowsEvenTheLongestTimesWholeInBothLanguages) {
  start();
  const TextField& field = *game->controls().field(ToolbarControl::kChrono);
  for (const bool english : {false, true}) {
    // Switches the language only when it differs, so both passes start from a known language.
    if (state().englishUi != english) command(kIdLanguage);
    ASSERT_EQ(state().englishUi, english);
    for (const std::int32_t seconds :
         {68, 3599, 35999, 359999, 360000, std::numeric_limits<std::int32_t>::max()}) {
      // The stopwatch is reset before adding, so it holds exactly the value under test, and the
      // timer tick copies it to the field.
      stopwatch().reset();
      stopwatch().addSeconds(seconds);
      testing::tickTimer(window(), kChronoTimerId);
      // Measured in the font the field shows it in.
      EXPECT_LE(field.textWidth(field.text(), field.fontPercent()), field.innerWidth())
          << field.text() << " at " << field.fontPercent() << "%";
      // Up to 99 h 59 mn the time is shown as the stopwatch tells it.
      if (seconds < 100 * 3600) {
        // A fresh stopwatch holding the same seconds gives the expected text in either language.
        Stopwatch same;
        same.addSeconds(seconds);
        EXPECT_EQ(field.text(),
                  (english ? same.englishDurationText() : same.durationText()).view());
      }
    }
  }
}

// "+" goes on past 70 while the window still fits the screen, and no further; "-" comes back
// down to 40. A board already larger than the screen stops at 70.
TEST_F(Game, TheZoomGoesPastSeventyWhileTheWindowFitsTheScreen) {
  // Grid 1 starts at the default size. Grid 5 starts from a saved tca of 150, which its board
  // cannot have on this screen.
  for (const int n : {1, 5}) {
    // Grid 5 starts with a saved zoom its board cannot have on this screen.
    writeBytes(kPreferences, "gri=" + std::to_string(n) + (n == 5 ? "\r\ntca=150\r\n" : "\r\n"));
    start();
    if (n == 5) {
      // The saved 150 is brought down to kMaxCellSize at start.
      EXPECT_EQ(state().cellSize, kMaxCellSize) << "back down to what fits";
    }
    // Twelve presses are more than enough to reach the limit in both cases.
    for (int press = 0; press < 12; ++press)
      command(kIdBigger);
    const Rect outer = window().outerRect();
    const int size = state().cellSize;
    if (n == 1) {
      // For grid 1 the size passes kMaxCellSize but stops at or below kLargestCellSize. The window
      // still fits the 800-pixel screen, and the "+" button ends up disabled.
      EXPECT_GT(size, kMaxCellSize);
      EXPECT_LE(size, kLargestCellSize);
      EXPECT_LE(outer.x + outer.width, 800) << size;
      EXPECT_LE(outer.y + outer.height, 800) << size;
      EXPECT_FALSE(game->controls().button(ToolbarControl::kBigger)->isEnabled()) << size;
    } else {
      EXPECT_EQ(size, kMaxCellSize) << "a board past the screen already";
    }
    // Twelve presses of "-" bring the size down to kMinCellSize from either case.
    for (int press = 0; press < 12; ++press)
      command(kIdSmaller);
    EXPECT_EQ(state().cellSize, kMinCellSize);
    // The game is destroyed and its events processed, so the next pass starts a new game on a
    // rewritten file.
    game.reset();
    testing::processEvents();
  }
}

TEST_F(Game, TheSelectorStaysInsideTheColumnAtEveryZoomPannedOrNot) {
  // Near the right edge the board overflows the screen and can be panned.
  writeBytes(kPreferences, "left=640\r\n");
  answers.queue(kAnswerOk);
  start();
  // The selector's centre is read once, at the first zoom. It serves as the middle of the 81-row
  // band that is compared at every zoom.
  const int centreY = game->column().selectorCentreY;
  const DevicePoint offset = window().clientOffset();
  // Zoom 0 is the start size and each later pass presses "+", so the sizes run 40, 50, 60 and 70,
  // as the last assertion checks.
  for (int zoom = 0; zoom < 4; ++zoom) {
    if (zoom > 0) command(kIdBigger);
    for (const bool panned : {false, true}) {
      SCOPED_TRACE(::testing::Message()
                   << "cell size " << state().cellSize << (panned ? ", panned" : ""));
      if (panned) {
        const PanArrow& right = game->layout().arrows.right;
        ASSERT_TRUE(right.exists);
        click({(right.bounds.left + right.bounds.right) / 2,
               (right.bounds.top + right.bounds.bottom) / 2});
      }
      // The column alone, as the window draws it, on white.
      Layer panel(frame().width(), frame().height(), 0xFFFFFF);
      Canvas canvas(panel);
      drawLeftPanel(
          canvas, game->column(),
          {state().currentGridNumber, grid().levels().shownLevel, state().selectedNumber});
      const WindowRegionShape& region = game->layout().region;
      int mismatched = 0;
      int outside = 0;
      for (int y = centreY - 40; y <= centreY + 40; ++y) {
        for (int x = 0; x < 120; ++x) {
          if (panel.pixel(x, y) == 0xFFFFFF) continue;
          // The column and board regions are in window coordinates, so the client offset is added
          // to each panel point.
          const int wx = x + offset.x;
          const int wy = y + offset.y;
          // A column pixel counts as outside when it falls outside the column region or inside the
          // board region.
          outside += region.column.contains(wx, wy) && !region.board.contains(wx, wy) ? 0 : 1;
          // The frame must show the same pixel, which proves that neither the board nor the pan
          // drew over the column.
          mismatched += frame().pixel(x, y) == panel.pixel(x, y) ? 0 : 1;
        }
      }
      EXPECT_EQ(outside, 0) << "pixels of the column beyond its region or on the board";
      EXPECT_EQ(mismatched, 0) << "pixels of the column covered in the window";
    }
  }
  EXPECT_EQ(state().cellSize, 70);
}

TEST_F(Game, ReloadingTheGridInPlayAsksFirstAndNoKeepsTheGame) {
  writeBytes(kPreferences, "gri=3\r\n");
  start();
  // Clears the boxes from the start, so that only the reload question is counted.
  takeBoxes();
  const int c = emptyCell();
  place(c);
  // No keeps the game: the placed number and its undo history stay.
  answers.queue(kAnswerNo);
  command(kIdGrid3);
  const std::vector<ShownBox> boxes = takeBoxes();
  ASSERT_EQ(boxes.size(), 1U);
  EXPECT_EQ(boxes[0].text, std::string(message(MessageKind::kGridInUseQuestion, 3).view()) +
                               "\n\nLes coups jou\xE9s sur la grille #3 depuis son dernier "
                               "enregistrement seront perdus.");
  EXPECT_EQ(boxes[0].flags, kGridQuestionFlags);
  EXPECT_EQ(grid().cellValue(c), solutionOf(c));
  EXPECT_TRUE(session.history.canUndo());

  // Yes reloads it: as saved, or from its start without a saved game.
  answers.queue(kAnswerYes);
  // Yes saves, with c placed. The later reload must then bring back exactly that state.
  command(kIdSave);
  const int d = emptyCell();
  place(d);
  // d and a set of marks are added after the save, so the reload must drop both.
  click(cellPoint(emptyCell()), MouseButton::Right);
  answers.queue(kAnswerYes);
  command(kIdGrid3);
  EXPECT_EQ(grid().cellValue(c), solutionOf(c));
  EXPECT_EQ(grid().cellValue(d), 0);
  EXPECT_FALSE(session.history.canUndo());
  // With no saved state for the grid, Yes reloads it from its start: c is empty and no cell has
  // marks.
  state().savedGridStates.clear();
  answers.queue(kAnswerYes);
  command(kIdGrid3);
  EXPECT_EQ(grid().cellValue(c), 0);
  for (int cell = 1; cell <= grid().cellCount(); ++cell)
    EXPECT_EQ(grid().marksOf(cell), 0) << cell;
  takeBoxes();

  // Loading another grid asks the load question in place of the in-use one, and also leaves an
  // empty history.
  answers.queue(kAnswerYes);
  command(kIdGrid2);
  EXPECT_EQ(takeBoxes()[0].text, message(MessageKind::kLoadGridQuestion, 2).view());
  EXPECT_EQ(state().currentGridNumber, 2);
  EXPECT_FALSE(session.history.canUndo());
}

// Rules page n in French, drawn off-screen at the page's resolution.
Layer rulesPage(int n) {
  // The page is drawn off-screen at 100 percent, centred on the page's own size, so it can be
  // compared with the window's frame pixel by pixel.
  Layer layer(kRulesPageWidth, kRulesPageHeight);
  Canvas canvas(layer);
  DrawingContext page;
  page.setUpScreenPage(100, kRulesPageWidth, kRulesPageHeight, kRulesPageWidth / 2,
                       kRulesPageHeight / 2, &canvas);
  // The page starts from the text state that the rules screen uses for every page.
  PageTextState text = stateAfterAPage();  // as the rules screen draws every page
  drawRulesPage(page, text, n, Language::kFrench);
  return layer;
}

// Counts pixels that differ, over b's width and height, so a must be at least as large as b.
int differingPixels(const Layer& a, const Layer& b) {
  int count = 0;
  for (int y = 0; y < b.height(); ++y) {
    for (int x = 0; x < b.width(); ++x)
      count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
  }
  return count;
}

TEST_F(Game, TheRulesAndBackKeepBoardHistoryAndChronometer) {
  start();
  const int c = emptyCell();
  const int d = emptyCell(c);
  place(c);
  place(d);
  // Undo after two placements leaves a redo, so the return from the rules can be shown to keep it.
  command(kIdUndo);
  // The board's encoding, the history's records and its cursor are captured to be compared after
  // the return.
  const Text board = encodeState(grid());
  const TextList records = session.history.records();
  const int cursor = session.history.cursor();
  ticks.advance(5000);

  command(kIdRules);
  // The rules screen uses an 800 by 600 client area and stops the stopwatch.
  EXPECT_EQ(state().screenMode, kRulesScreen);
  EXPECT_EQ(window().clientRect().width, 800);
  EXPECT_EQ(window().clientRect().height, 600);
  EXPECT_FALSE(stopwatch().running());
  // The window shows page 1 exactly as rulesPage(1) draws it, with no pixel different.
  EXPECT_EQ(differingPixels(frame(), rulesPage(1)), 0) << "page 1 over its picture";
  command(kIdNextPage);
  EXPECT_EQ(state().rulesPage, 2);
  ticks.advance(5000);

  // The board, the history's cursor and the record count all come back unchanged.
  command(kIdReturn);
  EXPECT_EQ(state().screenMode, kPlayingScreen);
  EXPECT_EQ(encodeState(grid()).view(), board.view());
  EXPECT_EQ(session.history.cursor(), cursor);
  EXPECT_EQ(session.history.records().count(), records.count());
  EXPECT_TRUE(stopwatch().running());
  ticks.advance(3000);
  // 5 s before the rules count, the 5 s spent on the rules do not, and 3 s after the return count,
  // giving 8.
  EXPECT_EQ(stopwatch().elapsedSeconds(), 8);
  // The redo saved before the rules still works.
  command(kIdRedo);
  EXPECT_EQ(grid().cellValue(d), solutionOf(d));
}

// A page button that is not shown (previous on the first page, next on the last) has no
// tooltip either.
TEST_F(Game, APageButtonsTooltipGoesWithTheButton) {
  start();
  command(kIdRules);
  // The reference is kept across later commands, so it reads the live tooltip state after each
  // page change.
  const TooltipState& tips = game->tooltip().state();
  EXPECT_EQ(tips.textOf(kIdPreviousPage), nullptr);
  ASSERT_NE(tips.textOf(kIdNextPage), nullptr);
  // Starting from page 1, this makes kLastRulesPage − 1 presses, which lands on the last page.
  for (int page = 2; page <= kLastRulesPage; ++page)
    command(kIdNextPage);
  EXPECT_EQ(state().rulesPage, kLastRulesPage);
  EXPECT_EQ(tips.textOf(kIdNextPage), nullptr);
  // The tooltip is also not shown when the next button's tooltip goes away.
  EXPECT_FALSE(tips.visible());
  ASSERT_NE(tips.textOf(kIdPreviousPage), nullptr);
  EXPECT_EQ(tips.textOf(kIdPreviousPage)->view(),
            "  Page pr\xE9"
            "c\xE9"
            "dente (Pg pr\xE9"
            "c.)  ");
}

// The rules pages are larger than the board: a window manager pushes their window to fit
// the screen. Back on the board, the window is where the player left it.
TEST_F(Game, AfterTheRulesTheWindowComesBackWhereThePlayerLeftIt) {
  start();
  const Rect before = window().outerRect();
  command(kIdRules);
  // Called directly, as a window manager would, to move the window while the rules are shown.
  game->onMoved(window(), {before.x - 40, before.y - 30});
  command(kIdReturn);
  // The return puts back the position from before the rules, in both the state and the window.
  EXPECT_EQ(state().windowLeft, before.x);
  EXPECT_EQ(state().windowTop, before.y);
  EXPECT_EQ(window().outerRect().x, before.x);
  EXPECT_EQ(window().outerRect().y, before.y);
}

TEST_F(Game, TheInformationPagesStopAtCancel) {
  start();
  const Text cells(std::to_string(grid().cellCount()));
  const std::vector<MessageKind> kinds{MessageKind::kGridFacts, MessageKind::kInfoPage2,
                                       MessageKind::kInfoPage3, MessageKind::kInfoPage4,
                                       MessageKind::kInfoPage5};
  struct Case {
    // Case {1, 2} gives the facts box, one OK, then Cancel on page 2: two boxes. Case {5, 6}
    // confirms all five pages, and the sixth box, the help notice, takes the queued Cancel.
    int confirmed;  // pages answered OK before Cancel; 5 for all
    std::size_t boxes;
  };
  for (const Case& k : {Case{1, 2}, Case{5, 6}}) {
    // Clears the boxes left by earlier steps, so each case counts only its own.
    takeBoxes();
    for (int i = 0; i < k.confirmed; ++i)
      answers.queue(kAnswerOk);
    answers.queue(kAnswerCancel);
    command(kIdInfo);
    const std::vector<ShownBox> boxes = takeBoxes();
    ASSERT_EQ(boxes.size(), k.boxes);
    // The grid's facts, then the grade of each of its levels.
    EXPECT_EQ(
        boxes[0].text,
        std::string(messageOf(state(), MessageKind::kGridFacts, grid().name(), cells).view()) +
            "\nDifficult\xE9 : niveau 1 facile, 2 facile, 3 facile, 4 facile, 5 facile, "
            "6 facile");
    for (std::size_t i = 1; i < boxes.size() && i < kinds.size(); ++i)
      EXPECT_EQ(boxes[i].text, message(kinds[i]).view());
    for (std::size_t i = 0; i < boxes.size() && i < kinds.size(); ++i)
      EXPECT_EQ(boxes[i].flags, kPageFlags);
    // The sixth box joins the help notice and the keys text with a blank line, and it has only an
    // OK button.
    if (k.boxes == 6) {
      EXPECT_EQ(boxes[5].text, std::string(message(MessageKind::kHelpNotice).view()) + "\n\n" +
                                   std::string(keysText(false).view()));
      EXPECT_EQ(boxes[5].flags, kNoticeFlags);
    }
  }
}

TEST_F(Game, PauseMinimisesAndStopsTheChronometerUntilRestored) {
  start();
  // Yes answers the warning question. The stopwatch stops inside the command itself.
  answers.queue(kAnswerYes);
  command(kIdPause);
  ASSERT_EQ(answers.shown().size(), 1U);
  EXPECT_EQ(answers.shown()[0].flags, kWarningQuestionFlags);
  EXPECT_FALSE(stopwatch().running()) << "stopped at once";
  // Minimised once the box has given the keyboard back.
  testing::tickTimer(window(), kMinimiseTimerId);
  settle();
  EXPECT_TRUE(window().isMinimised());
  EXPECT_TRUE(state().minimizedPause);
  EXPECT_FALSE(stopwatch().running());
  // Restoring the window clears minimizedPause and starts the stopwatch again.
  window().restore();
  settle();
  EXPECT_FALSE(state().minimizedPause);
  EXPECT_TRUE(stopwatch().running());
}

TEST_F(Game, CloseAsksAndNoKeepsTheGameRunningYesEndsIt) {
  start();
  // No to the close question leaves the window, the running stopwatch and no exit code.
  answers.queue(kAnswerNo);
  testing::askToClose(window());
  settle();
  ASSERT_EQ(answers.shown().size(), 1U);
  EXPECT_EQ(answers.shown()[0].text, message(MessageKind::kQuitQuestion).view());
  EXPECT_EQ(answers.shown()[0].flags, kQuitFlags);
  ASSERT_NE(game->window(), nullptr);
  EXPECT_TRUE(stopwatch().running());
  EXPECT_FALSE(exitCode.has_value());

  answers.queue(kAnswerYes);
  // Yes to the exit question destroys the window and quits with code 0.
  command(kIdExit);
  EXPECT_EQ(game->window(), nullptr);
  EXPECT_EQ(exitCode, 0);
  EXPECT_FALSE(exists(kPreferences)) << "nothing is written at exit";
}

// The level text opens the grid's levels; the tick beside a grid's button shows the grid solved
// at the level it is played at, and goes and comes back with that level.
TEST_F(Game, TheLevelTextOpensTheLevelsAndTheSolvedTickFollowsTheLevel) {
  start();
  const ToolbarColumn& column = game->column();
  const ControlSpec& gr1 = *column.find(ToolbarControl::kGrid1);
  // The tick's spot lies 5 pixels left of the grid-1 button, at its mid-height. The marker lies
  // lower in the same row.
  const DevicePoint tick{gr1.x - 5, gr1.y + gr1.height / 2};
  const DevicePoint marker{kToolbarCentreX + 20, gr1.y + kToolbarRowHeight - 8};
  const DevicePoint levelText{kToolbarCentreX, column.levelTextY};
  // The marker's ink is counted before solving, so the later check can prove the tick did not
  // paint over it.
  const int markerInk = pixelsNear(marker, kPanelTextColour, 5);
  EXPECT_GT(markerInk, 0);
  EXPECT_EQ(pixelsNear(tick, kSolvedMarkColour, 5), 0);

  // 65 s pass before the grid is filled. OK closes the congratulation box and No declines the
  // save.
  ticks.advance(65000);
  answers.queue(kAnswerOk);
  answers.queue(kAnswerNo);
  for (int c = emptyCell(); c != 0; c = emptyCell())
    place(c);
  ASSERT_EQ(takeBoxes().size(), 2U);
  // The best time is stored for grid 1 at level 2, its own level, as 65 s. The facts show it as
  // "1mn 05s".
  EXPECT_EQ(state().bestTimes.of(1, 2), 65);
  EXPECT_GT(pixelsNear(tick, kSolvedMarkColour, 5), 4);
  EXPECT_EQ(pixelsNear(marker, kPanelTextColour, 5), markerInk) << "the marker stays whole";
  const ControlSpec& gr2 = *column.find(ToolbarControl::kGrid2);
  // Grid 2 was not solved, so no tick appears beside it.
  EXPECT_EQ(pixelsNear({gr2.x - 5, gr2.y + gr2.height / 2}, kSolvedMarkColour, 5), 0);
  // The grid's facts end with its best time.
  answers.queue(kAnswerCancel);
  command(kIdInfo);
  const std::vector<ShownBox> facts = takeBoxes();
  ASSERT_EQ(facts.size(), 1U);
  EXPECT_TRUE(facts[0].text.ends_with("\nMeilleur temps au niveau 2 : 1mn 05s")) << facts[0].text;

  // Level 3 for the solved grid: the menu, then the question, since the grid has moves.
  MenuAnswers menus;
  // Queues the level menu's choice. Yes answers the question that follows, since the grid has
  // moves.
  menus.queue(3);
  answers.queue(kAnswerYes);
  click(levelText);
  ASSERT_EQ(menus.shown().size(), 1U);
  const std::vector<MenuItem>& items = menus.shown()[0].items;
  ASSERT_EQ(items.size(), 6U);
  // The menu lists six levels, with the grid's own level checked.
  EXPECT_EQ(items[1].text, "Niveau 2 : facile (celui de la grille)");
  EXPECT_TRUE(items[1].checked);
  EXPECT_EQ(items[2].text, "Niveau 3 : facile");
  // The menu opens at the column's left edge, half a row below the level text.
  const DevicePoint below = window().clientToScreen(
      {kToolbarCentreX - kToolbarColumnWidth / 2, column.levelTextY + kToolbarRowHeight / 2});
  EXPECT_EQ(menus.shown()[0].screen.x, below.x);
  EXPECT_EQ(menus.shown()[0].screen.y, below.y) << "the menu opens under the level text";
  const std::vector<ShownBox> boxes = takeBoxes();
  ASSERT_EQ(boxes.size(), 1U);
  EXPECT_EQ(boxes[0].text.substr(0, 33), "Jouer la grille #1 au niveau 3 ?\n");
  EXPECT_EQ(grid().levels().shownLevel, 3);
  EXPECT_FALSE(grid().allFilled());
  // The stopwatch restarts from 0 at the new level. The tick goes away, since the grid is not
  // solved at level 3.
  EXPECT_EQ(stopwatch().elapsedSeconds(), 0);
  ticks.advance(2000);
  EXPECT_EQ(stopwatch().elapsedSeconds(), 2) << "the time runs at the new level";
  EXPECT_EQ(pixelsNear(tick, kSolvedMarkColour, 5), 0);

  // Back to its own level from the options menu: no moves, no question; the tick is back.
  menus.queue(kOptionLevel);
  menus.queue(2);
  click({kToolbarCentreX - 22, column.selectorCentreY + 40}, MouseButton::Right);
  ASSERT_EQ(menus.shown().size(), 3U);
  EXPECT_TRUE(menus.shown()[2].items[2].checked);
  EXPECT_TRUE(takeBoxes().empty());
  EXPECT_EQ(grid().levels().shownLevel, 2);
  // Grid 1's entry goes back to 0 and the tick comes back.
  EXPECT_EQ(state().gridLevels[0], 0);
  EXPECT_GT(pixelsNear(tick, kSolvedMarkColour, 5), 4);
}

TEST_F(Game, ACommandDuringAnotherCommandsQuestionIsRefused) {
  start();
  // The callback runs while the question is open and sends a save. That save is refused with a
  // tone and writes no file.
  answers.queue(kAnswerNo, [this] { testing::sendCommand(window(), kIdSave); });
  command(kIdFixed);
  ASSERT_EQ(answers.shown().size(), 1U);
  EXPECT_EQ(answers.shown()[0].text, message(MessageKind::kFixedNumbersQuestion).view());
  EXPECT_EQ(takeTones(), kRefusal);
  EXPECT_FALSE(exists(kPreferences));
}

TEST_F(Game, ACompletedGridIsCelebratedAndSavedOnYes) {
  start();
  std::vector<int> empty;
  // Collects every empty cell first, then fills all but the last without any box appearing.
  for (int c = emptyCell(); c != 0; c = emptyCell(c))
    empty.push_back(c);
  ASSERT_GT(empty.size(), 1U);
  for (std::size_t i = 0; i + 1 < empty.size(); ++i)
    place(empty[i]);
  EXPECT_TRUE(answers.shown().empty());
  // Drops tones from earlier placements, so only the solve's tones remain.
  clearToneLog();

  // OK closes the congratulation box and Yes answers the question about saving the solved grid.
  answers.queue(kAnswerOk);
  answers.queue(kAnswerYes);
  place(empty.back());
  EXPECT_EQ(takeTones(), kSolved);
  const std::vector<ShownBox> boxes = takeBoxes();
  ASSERT_EQ(boxes.size(), 2U);
  EXPECT_TRUE(boxes[0].text.starts_with(message(MessageKind::kCongratulation, 1).view()));
  EXPECT_EQ(boxes[0].flags, kNoticeFlags);
  EXPECT_EQ(boxes[1].text, message(MessageKind::kSaveSolvedQuestion).view());
  EXPECT_EQ(boxes[1].flags, kGridQuestionFlags);
  // Both beside the window, so that the solved board stays in sight; other boxes over it.
  EXPECT_TRUE(boxes[0].setting.beside && boxes[1].setting.beside);
  answers.queue(kAnswerNo);
  command(kIdSave);
  EXPECT_FALSE(takeBoxes().at(0).setting.beside);
  // The Yes to the solve's save question has already written the grid's state.
  const std::string saved = readBytes(kPreferences);
  EXPECT_NE(saved.find("gv1:A=" + std::string(encodeState(grid()).view())), std::string::npos);
  EXPECT_FALSE(stopwatch().running());
  // A pause does not restart the stopwatch of a solved grid.
  command(kIdPause);  // a question and its resume: the time of a solved grid stays final
  EXPECT_FALSE(stopwatch().running());
}

TEST_F(Game, SaveWritesTheGameIntoTheFile) {
  start();
  const int c = emptyCell();
  place(c);
  answers.queue(kAnswerYes);
  command(kIdSave);
  EXPECT_EQ(answers.shown().back().text, message(MessageKind::kSaveQuestion).view());
  const std::string saved = readBytes(kPreferences);
  // The save writes the grid number and the grid's encoded state.
  EXPECT_NE(saved.find("gri=1"), std::string::npos);
  EXPECT_NE(saved.find("gv1:A=" + std::string(encodeState(grid()).view())), std::string::npos);
}

TEST_F(Game, AFailedSaveShowsTheReasonAndKeepsTheGame) {
  // The folder does not exist, so writing the file fails with ENOENT.
  start("missing-folder/prefs.TXT");
  const int c = emptyCell();
  place(c);
  const std::string notice = saveWithANotice().text;
  EXPECT_NE(notice.find("enregistr"), std::string::npos) << notice;
  // The file the player knows, with the system's reason.
  EXPECT_NE(notice.find("missing-folder/prefs.TXT :\n"), std::string::npos) << notice;
  EXPECT_NE(notice.find(std::generic_category().message(ENOENT)), std::string::npos);
  EXPECT_EQ(grid().cellValue(c), solutionOf(c));
  EXPECT_NE(game->window(), nullptr);
}

TEST_F(Game, AnUnreadableFileIsToldAtTheStartAndKeptAsideByTheFirstSave) {
  const std::string earlier =
      "ver=3.6\r\ngri=3\r\nlng=2\r\ngv1:A=AB\r\ngv3:A=CD\r\ntps3=99\r\nusr=mine\r\n";
  writeBytes(kPreferences, earlier);
  // A disk that fails every read of the file, at the start and at the save.
  setReadFaultForTesting([](std::string_view) { return EIO; });
  const std::string reason = std::generic_category().message(EIO);
  // The OK closes the notice that start() shows about the unreadable file. The defaults are used:
  // grid 1 and French.
  answers.queue(kAnswerOk);
  start();
  std::vector<ShownBox> boxes = takeBoxes();
  ASSERT_EQ(boxes.size(), 1U);
  EXPECT_EQ(boxes[0].flags, kNoticeFlags);
  EXPECT_NE(boxes[0].text.find("/Q-I-RO-119.TXT\nn'a pas pu \xEAtre lu : " + reason + "."),
            std::string::npos)
      << boxes[0].text;
  EXPECT_NE(boxes[0].text.find("mettra ce fichier de c\xF4t\xE9"), std::string::npos);
  EXPECT_EQ(state().currentGridNumber, 1) << "the defaults";
  EXPECT_FALSE(state().englishUi);

  place(emptyCell());
  const std::string notice = saveWithANotice().text;
  // The fault is lifted after the save and before the checks read the file and its copy back.
  setReadFaultForTesting({});
  const std::size_t at = notice.find("sous le nom\n");
  ASSERT_NE(at, std::string::npos) << notice;
  // 12 is the length of "sous le nom\n", so the rest of the notice is the path that the old file
  // was moved to.
  const std::filesystem::path aside(notice.substr(at + 12));
  // The copy keeps the file's name with ".unread-" and a suffix added, and holds the old bytes
  // unchanged.
  EXPECT_EQ(aside.filename().string().rfind("Q-I-RO-119.TXT.unread-", 0), 0U) << notice;
  EXPECT_EQ(readBytes(aside.filename().string()), earlier) << "kept byte for byte";
  EXPECT_NE(readBytes(kPreferences).find("gv1:A=" + std::string(encodeState(grid()).view())),
            std::string::npos);
}

// A pipe at the file's name: the start says the game will not save there, and a save is
// refused in the player's language with the reason, the pipe left as it was.
TEST_F(Game, APipeAtTheFilesNameIsToldAndNeverReplaced) {
  // Creates a named pipe where the preferences file would be.
  ASSERT_EQ(::mkfifo(native(kPreferences).c_str(), 0600), 0);
  answers.queue(kAnswerOk);
  start();
  std::vector<ShownBox> boxes = takeBoxes();
  ASSERT_EQ(boxes.size(), 1U);
  EXPECT_NE(boxes[0].text.find("ce n'est pas un fichier ordinaire"), std::string::npos)
      << boxes[0].text;
  EXPECT_NE(boxes[0].text.find("Il ne l'\xE9"
                               "crasera pas et ne le d\xE9placera pas."),
            std::string::npos)
      << boxes[0].text;

  place(emptyCell());
  const std::string notice = saveWithANotice().text;
  // The save is refused with the same reason, and the pipe is still a FIFO afterwards.
  EXPECT_NE(notice.find("/Q-I-RO-119.TXT :\nce n'est pas un fichier ordinaire"), std::string::npos)
      << notice;
  EXPECT_TRUE(std::filesystem::is_fifo(native(kPreferences)));
  EXPECT_NE(game->window(), nullptr);
}

// At a first start the player's locale chooses the language, as the C library reads it.
struct LocaleCase {
  // A null member leaves that variable unset, while an empty string sets it to empty.
  const char* lcAll;
  const char* lcMessages;
  const char* lang;
  bool english;
};

// GoogleTest calls this to print the parameter in failure messages, shown as "unset" where the
// value is null.
void PrintTo(const LocaleCase& c, std::ostream* out) {
  const auto shown = [](const char* value) { return value == nullptr ? "unset" : value; };
  *out << "LC_ALL " << shown(c.lcAll) << ", LC_MESSAGES " << shown(c.lcMessages) << ", LANG "
       << shown(c.lang);
}

class FirstStart : public Game, public ::testing::WithParamInterface<LocaleCase> {};

TEST_P(FirstStart, SpeaksTheLanguageOfTheLocale) {
  const LocaleCase& c = GetParam();
  // Sets the three variables before start(), with no preferences file present.
  locale.set(c.lcAll, c.lcMessages, c.lang);
  start();
  EXPECT_EQ(state().englishUi, c.english);
  // The save tooltip is checked as well, so the text shown agrees with englishUi.
  const Text* tip = game->tooltip().state().textOf(kIdSave);
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->view(), c.english ? "  Save (Ctrl+S)  " : "  Enregistrer (Ctrl+S)  ");
}

INSTANTIATE_TEST_SUITE_P(
    Locales, FirstStart,
    ::testing::Values(LocaleCase{nullptr, nullptr, "fr_FR.UTF-8", false},
                      LocaleCase{nullptr, nullptr, "fr_CA.ISO-8859-1", false},
                      LocaleCase{nullptr, nullptr, "fr", false},
                      LocaleCase{nullptr, nullptr, "en_GB.UTF-8", true},
                      LocaleCase{nullptr, nullptr, "de_DE.UTF-8", true},
                      LocaleCase{nullptr, nullptr, "C.UTF-8", true},
                      LocaleCase{nullptr, nullptr, "POSIX", true},
                      LocaleCase{nullptr, nullptr, "", true},
                      LocaleCase{nullptr, nullptr, nullptr, true},
                      // LC_ALL before LC_MESSAGES before LANG; an empty one is not set.
                      LocaleCase{"en_US.UTF-8", "fr_FR.UTF-8", "fr_FR.UTF-8", true},
                      LocaleCase{"fr_BE.UTF-8", nullptr, "en_US.UTF-8", false},
                      LocaleCase{nullptr, "fr_CH.UTF-8", "en_US.UTF-8", false},
                      LocaleCase{"", "en_US.UTF-8", "fr_FR.UTF-8", true},
                      LocaleCase{"", "", "fr_FR.UTF-8", false}));

TEST_F(Game, AFilesLanguageLineDecidesWhateverTheLocale) {
  // An English locale with lng=1 still gives French, because the file's line decides.
  locale.set(nullptr, nullptr, "en_US.UTF-8");
  writeBytes(kPreferences, "gri=2\r\nlng=1\r\n");
  start();
  EXPECT_FALSE(state().englishUi);
}

TEST_F(Game, AFileWithoutALanguageLineIsFrenchAsItAlwaysWas) {
  // A file with no lng line also gives French, whatever the locale.
  locale.set(nullptr, nullptr, "en_US.UTF-8");
  writeBytes(kPreferences, "gri=2\r\n");
  start();
  EXPECT_FALSE(state().englishUi);
}

TEST_F(Game, AFileThatCannotBeReadLeavesTheLanguageToTheLocale) {
  locale.set(nullptr, nullptr, "en_US.UTF-8");
  writeBytes(kPreferences, "ver=3.6\r\nlng=1\r\n");
  // A file that cannot be read is ignored, so the English locale decides and the notice comes in
  // English.
  setReadFaultForTesting([](std::string_view) { return EIO; });
  answers.queue(kAnswerOk);
  start();
  EXPECT_TRUE(state().englishUi);
  const std::vector<ShownBox> boxes = takeBoxes();
  ASSERT_EQ(boxes.size(), 1U);
  EXPECT_NE(boxes[0].text.find("could not be read: "), std::string::npos) << boxes[0].text;
}

TEST_F(Game, ASaveKeepsAnotherGamesGridAndNamesTheGridItReplaces) {
  start();
  place(emptyCell());
  // Meanwhile another game in the same folder saves grid 1 and grid 2.
  writeBytes(kPreferences, "ver=3.6\r\ngri=2\r\ngv1:A=HHK\r\ngv2:A=QQ\r\ntps2=40\r\n");
  const std::string notice = saveWithANotice().text;
  // The notice says that grid 1 from the other game is replaced by this one.
  EXPECT_NE(notice.find("La grille #1, enregistr\xE9"
                        "e entre-temps par une autre partie, est remplac\xE9"
                        "e par celle-ci."),
            std::string::npos)
      << notice;
  const std::string saved = readBytes(kPreferences);
  EXPECT_NE(saved.find("gv1:A=" + std::string(encodeState(grid()).view())), std::string::npos);
  // Grid 2 and its time line are kept in the file as they were, and are now part of this game's
  // saved states too.
  EXPECT_NE(saved.find("gv2:A=QQ\r\ntps2=40\r\n"), std::string::npos) << saved;
  EXPECT_EQ(TextView(state().savedGridStates.item(2)).view(), "QQ") << "now this game's too";

  // An ordinary save says nothing more.
  answers.queue(kAnswerYes);
  command(kIdSave);
  EXPECT_EQ(takeBoxes().size(), 1U);
}

TEST_F(Game, TheLanguageSwitchChangesTheNextQuestion) {
  start();
  // The tooltips first, beside the mouse.
  const ControlSpec* grid2 = game->column().find(ToolbarControl::kGrid2);
  // Moving over the grid-2 button shows its tooltip 25 pixels to the right of the pointer, in
  // screen coordinates.
  const DevicePoint over{grid2->x + 5, grid2->y + 5};
  testing::moveMouse(window(), over);
  settle();
  ASSERT_TRUE(game->tooltip().visible());
  const DevicePoint screen = window().clientToScreen(over);
  EXPECT_EQ(game->tooltip().popup()->rect().x, screen.x + 25);
  EXPECT_EQ(game->tooltip().popup()->rect().y, screen.y);
  EXPECT_EQ(game->tooltip().state().text().view(), "  S\xE9lec. grille 2  ");
  command(kIdLanguage);
  // A one-pixel move after the switch brings the tooltip back in the new language.
  testing::moveMouse(window(), {over.x + 1, over.y});
  settle();
  EXPECT_EQ(game->tooltip().state().text().view(), "  Select grid #2  ");
  // takeBoxes clears the list of boxes to be taken, but answers.shown() still holds every box. Its
  // first entry is the box that names the new language.
  takeBoxes();
  EXPECT_TRUE(state().englishUi);
  EXPECT_EQ(answers.shown()[0].text, "English");
  answers.queue(kAnswerNo);
  testing::askToClose(window());
  settle();
  EXPECT_EQ(
      takeBoxes()[0].text,
      composeMessage(MessageKind::kQuitQuestion, nullptr, nullptr, Language::kEnglish).view());
  command(kIdLanguage);
  EXPECT_EQ(takeBoxes()[0].text,
            "Fran\xE7"
            "ais");
  // The buttons speak the language of the moment, and every box opens over the window.
  answers.queue(kAnswerNo);
  command(kIdExit);
  // The four boxes are the "English" box, the quit question, the "Français" box and the exit
  // question. The buttons follow the language at the moment each box opens, and all four are owned
  // by the main window.
  const std::vector<BoxLanguage> spoken{BoxLanguage::kEnglish, BoxLanguage::kEnglish,
                                        BoxLanguage::kFrench, BoxLanguage::kFrench};
  ASSERT_EQ(answers.shown().size(), spoken.size());
  for (std::size_t i = 0; i < spoken.size(); ++i) {
    EXPECT_EQ(answers.shown()[i].setting.language, spoken[i]) << answers.shown()[i].text;
    EXPECT_EQ(answers.shown()[i].setting.owner, &window()) << answers.shown()[i].text;
  }
}

// A tooltip belongs to the pointer over its control: it goes whichever way the pointer
// leaves, and when the window moves, is minimised or opens a box.
TEST_F(Game, ATooltipGoesWithThePointerTheWindowsMoveAndEveryBox) {
  start();
  const ControlSpec* grid2 = game->column().find(ToolbarControl::kGrid2);
  // Moves twice over the grid-2 button, settles, and reports whether the tooltip is shown.
  const auto overGrid2 = [&] {
    testing::moveMouse(window(), {grid2->x + 5, grid2->y + 5});
    testing::moveMouse(window(), {grid2->x + 6, grid2->y + 5});
    settle();
    return game->tooltip().visible();
  };

  // Onto another window, as through a part the window's shape leaves out.
  WindowEvents nothing;
  // A second window where the pointer can go, outside the game's window.
  Window other(nothing, "other", {700, 600, 100, 100});
  other.show();
  ASSERT_TRUE(overGrid2());
  testing::moveMouse(other, {20, 20});
  settle();
  EXPECT_FALSE(game->tooltip().visible()) << "the pointer left";

  ASSERT_TRUE(overGrid2());
  const Rect outer = window().outerRect();
  window().place({outer.x + 40, outer.y + 30, outer.width, outer.height});
  settle();
  EXPECT_FALSE(game->tooltip().visible()) << "the window moved";

  ASSERT_TRUE(overGrid2());
  bool shownWithTheBox = true;
  // The callback records, while the save question is open, whether the tooltip is still visible.
  answers.queue(kAnswerNo, [&] { shownWithTheBox = game->tooltip().visible(); });
  command(kIdSave);
  EXPECT_FALSE(shownWithTheBox) << "a box opened";
  takeBoxes();

  ASSERT_TRUE(overGrid2());
  window().minimise();
  settle();
  EXPECT_FALSE(game->tooltip().visible()) << "the window was minimised";
}

TEST_F(Game, TheLevelTheCellFieldAndTheChronometerHaveTooltipsInBothLanguages) {
  start();
  const ToolbarColumn& column = game->column();
  const ControlSpec* hover = column.find(ToolbarControl::kHover);
  const ControlSpec* chrono = column.find(ToolbarControl::kChrono);
  ASSERT_NE(chrono, nullptr);
  struct Place {
    DevicePoint point;
    std::string_view french;
    std::string_view english;
  };
  // The hover and chrono points lie inside their fields. The level point sits on the level text.
  const Place places[] = {
      {{kToolbarCentreX, column.levelTextY},
       "  Niveau de cette grille : cliquer pour en choisir un autre  ",
       "  Level of this grid: click to choose another  "},
      {{hover->x + 25, hover->y + 7},
       "  Ligne L et colonne C de la case sous la souris  ",
       "  Row R and column C of the cell under the mouse  "},
      {{chrono->x + 25, chrono->y + 7},
       "  Temps pass\xE9 sur cette grille  ",
       "  Time spent on this grid  "},
  };
  for (const bool english : {false, true}) {
    // The first pass is French. The second switches once and stays in English.
    if (english) command(kIdLanguage);
    for (const Place& place : places) {
      testing::moveMouse(window(), place.point);
      settle();
      EXPECT_TRUE(game->tooltip().visible()) << place.english;
      EXPECT_EQ(game->tooltip().state().text().view(), english ? place.english : place.french);
    }
  }
}

TEST(CaptionStub, ComesBackOnlyAsFarAsTheScreenNeeds) {
  struct Case {
    int left, top, width, height, wantLeft, wantTop;
  };
  // The first case shows that a window wider than the 800-pixel screen stays where it is, since
  // only the stub has to show. Left 2000 comes back to 884 and top 900 to 738. Negative values go
  // to 0, and a zero-size window at 3000,3000 is left where it is.
  for (const Case& k : {Case{60, 60, 1024, 768, 60, 60}, Case{2000, 60, 1024, 768, 884, 60},
                        Case{60, 900, 1024, 768, 60, 738}, Case{-50, -10, 1024, 768, 0, 0},
                        Case{3000, 3000, 0, 0, 3000, 3000}}) {
    int left = k.left;
    int top = k.top;
    keepCaptionStubOnScreen(left, top, k.width, k.height);
    EXPECT_EQ(left, k.wantLeft) << k.left;
    EXPECT_EQ(top, k.wantTop) << k.top;
  }
}

// Ctrl+N: the dialog of shape, size and difficulty, a new board made while a box waits, a
// move, a save and a restart: the same generated grid comes back with its move. Its ID goes
// to the clipboard, and comes back through "Enter a grid ID...".
TEST_F(Game, ANewGridIsMadePlayedSavedAndFoundAgainAfterARestart) {
  start();
  takeBoxes();
  FormAnswers forms;
  // The dialog has four fields. Field 0 is the shape, 1 the size, 3 the difficulty, and 2 is left
  // as it is. The shape is set first, because the size's range follows it.
  forms.queue([](const std::vector<FormField>& fields, const FormAnswers::Set& set) {
    EXPECT_EQ(fields.size(), 4U);
    set(0, static_cast<int>(BoardShape::kTriangle), "");  // the size's range follows
    set(1, 4, "");
    set(3, static_cast<int>(Difficulty::kEasy), "");
    return true;
  });
  ProgressAnswers progress;
  // Ctrl+N opens the dialog. A progress box shows once while the board is made.
  key(Key::N, {.control = true});
  ASSERT_EQ(forms.shown().size(), 1U);
  EXPECT_EQ(progress.shown().size(), 1U);
  ASSERT_EQ(state().currentGridNumber, kGeneratedGridNumber);
  // A triangle of side 4 has 1+2+3+4 = 10 hexagons.
  EXPECT_EQ(grid().hexagonList().count(), 10) << "a triangle of side 4";
  const GeneratedGame made = state().generatedGames.front();
  EXPECT_EQ(made.board, "triangle 4");
  // The column's level says what the grid is.
  const Text* tip = game->tooltip().state().textOf(kTipLevel);
  ASSERT_NE(tip, nullptr);
  EXPECT_NE(tip->view().find("triangle 4, facile"), std::string_view::npos) << tip->view();
  const int c = emptyCell();
  // Sets the number directly rather than through a selector command, then places it with a click.
  state().selectedNumber = solutionOf(c);
  click(cellPoint(c));
  ASSERT_EQ(grid().cellValue(c), solutionOf(c));
  answers.queue(kAnswerYes);
  command(kIdSave);
  takeBoxes();

  MenuAnswers menus;
  menus.queue(kOptionCopyGridId);
  // F10 opens the options menu. Copying the grid ID puts the generated game's ID on the clipboard.
  key(Key::F10);
  EXPECT_EQ(clipboardText(), made.id);
  // A bad ID is refused in the player's language; the grid stays.
  forms.queue([](const std::vector<FormField>&, const FormAnswers::Set& set) {
    set(0, 0, "Q1abc");
    return true;
  });
  menus.queue(kOptionEnterGridId);
  key(Key::F10);
  const std::vector<ShownBox> refused = takeBoxes();
  ASSERT_EQ(refused.size(), 1U);
  EXPECT_EQ(refused[0].text, gridIdErrorText(GridIdError::kCut, false));
  EXPECT_EQ(state().generatedGames.front().id, made.id);

  // The program again, on the same file.
  game.reset();
  settle();
  GameSession again;
  StartOptions options;
  options.preferencesPath = pathOf(kPreferences);
  options.canonicalName = false;
  options.quit = [](int) {};
  const std::unique_ptr<MainWindow> restarted = startGame(again, options);
  settle();
  ASSERT_EQ(again.state.currentGridNumber, kGeneratedGridNumber);
  EXPECT_EQ(again.state.generatedGames.front().id, made.id);
  EXPECT_EQ(again.grid.cellValue(c), solutionOf(c)) << "the move came back";
  // The dialog's answer too, for its next opening.
  EXPECT_NE(readBytes(kPreferences).find("\r\ngnew=triangle 4;0\r\n"), std::string::npos);
  const NewGridChoice asked{.board = {BoardShape::kTriangle, 4}, .difficulty = Difficulty::kEasy};
  EXPECT_EQ(again.state.newGridChoice, asked);
}

// "Recent grids..." lists the generated grids played, the one in play ticked and the
// solved ones said so, and plays the one chosen, as it was left.
TEST_F(Game, RecentGridsListsThePlayedGridsAndPlaysTheOneChosen) {
  start();
  takeBoxes();
  // A second grid is made directly from a fixed seed, and is then entered through its ID as a
  // shared grid.
  const std::optional<GeneratedGrid> shared = generateGrid(
      {.board = {BoardShape::kTriangle, 2}, .difficulty = Difficulty::kEasy, .seed = 4});
  ASSERT_TRUE(shared.has_value());
  FormAnswers forms;
  MenuAnswers menus;
  forms.queue([&shared](const std::vector<FormField>&, const FormAnswers::Set& set) {
    set(0, 0, shared->id);
    return true;
  });
  menus.queue(kOptionEnterGridId);
  key(Key::F10);
  ASSERT_EQ(state().generatedGames.front().id, shared->id);
  std::vector<int> empty;
  for (int c = emptyCell(); c != 0; c = emptyCell(c))
    empty.push_back(c);
  // Filling every cell solves it. OK closes the congratulation box and Yes saves the solved grid.
  answers.queue(kAnswerOk);
  answers.queue(kAnswerYes);  // saved
  for (const int c : empty)
    place(c);
  ASSERT_EQ(takeBoxes().size(), 2U);
  ASSERT_TRUE(state().generatedGames.front().solved);

  // Makes a second grid from the dialog, which becomes the first in generatedGames.
  forms.queue([](const std::vector<FormField>&, const FormAnswers::Set& set) {
    set(0, static_cast<int>(BoardShape::kHexagon), "");
    set(1, 1, "");
    set(3, static_cast<int>(Difficulty::kMedium), "");
    return true;
  });
  const ProgressAnswers progress;
  menus.queue(kOptionNewGrid);
  key(Key::F10);
  ASSERT_EQ(state().generatedGames.size(), 2U);
  const std::string made = state().generatedGames.front().id;

  menus.queue(kOptionRecentGrids);
  menus.queue(2);
  key(Key::F10);
  // Four menus in all: the options menu for the ID, the options menu for the new grid, then the
  // options menu and the recent list.
  ASSERT_EQ(menus.shown().size(), 4U);
  const std::vector<MenuItem>& items = menus.shown().back().items;
  // The grid in play comes first and is checked. The shared grid is marked as solved. Choosing
  // item 2 moves it to the front and plays it with its cells as they were left.
  ASSERT_EQ(items.size(), 2U);
  EXPECT_EQ(items[0].text, "hexagone 1, moyen");
  EXPECT_TRUE(items[0].checked) << "the grid in play";
  EXPECT_EQ(items[1].text,
            "grille partag\xE9"
            "e, facile (r\xE9solue)");
  EXPECT_FALSE(items[1].checked);
  EXPECT_EQ(state().generatedGames.front().id, shared->id) << "the chosen grid comes first";
  EXPECT_EQ(state().generatedGames[1].id, made);
  for (const int c : empty)
    EXPECT_EQ(grid().cellValue(c), solutionOf(c)) << "solved as it was left";
}

}  // namespace
}  // namespace qiro
