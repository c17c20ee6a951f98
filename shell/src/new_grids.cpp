// New grids in the main window: the dialog of shape, size and difficulty, the grid of the
// day, an ID typed in or copied, and the generated grids played before.
#include <algorithm>
#include <atomic>
#include <ctime>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "generator/generator.h"
#include "platform/clock.h"
#include "platform/form_dialog.h"
#include "platform/menu.h"
#include "shell/generated_games.h"
#include "shell/main_window.h"
#include "shell/options_menu.h"

namespace qiro {

namespace {

// Positions of the new-grid form's fields. The form's field list is built in this order, and
// fitSizes and the answer reading index into it by these values.
enum NewGridField { kShapeField, kSizeField, kSecondSideField, kDifficultyField };

// One word per BoardShape value from 0 up to kBoardShapeCount - 1, in that order. A chosen
// option's index therefore casts straight back to BoardShape.
std::vector<std::string> shapeWords(bool english) {
  std::vector<std::string> words;
  words.reserve(kBoardShapeCount);
  for (int s = 0; s < kBoardShapeCount; ++s)
    words.push_back(shapeWord(static_cast<BoardShape>(s), english));
  return words;
}

// The chosen index is cast straight to Difficulty in newGridDialog, and the field starts at the
// difficulty's integer value. So this list's order stands for the enum's values.
std::vector<std::string> gradeWords(bool english) {
  std::vector<std::string> words;
  for (const Difficulty d :
       {Difficulty::kEasy, Difficulty::kMedium, Difficulty::kHard, Difficulty::kExpert})
    words.push_back(gradeWordOf(d, english));
  return words;
}

// The size fields as the shape allows them.
void fitSizes(std::vector<FormField>& fields) {
  // The shape field must already hold a valid shape index, because the ranges of both size fields
  // follow from it.
  const auto shape = static_cast<BoardShape>(fields[kShapeField].value);
  const SizeRange range = sizeRange(shape);
  for (const int f : {kSizeField, kSecondSideField}) {
    fields[static_cast<std::size_t>(f)].low = range.low;
    fields[static_cast<std::size_t>(f)].high = range.high;
    int& value = fields[static_cast<std::size_t>(f)].value;
    // Clamps a value that is out of range for the new shape. For example, with a range of 3 to 9,
    // a size of 12 becomes 9 and a size of 2 becomes 3.
    value = std::clamp(value, range.low, range.high);
  }
  // Only the parallelogram takes a second side. Otherwise the field is greyed out, but its range
  // and value are still fitted.
  fields[kSecondSideField].enabled = shape == BoardShape::kParallelogram;
}

}  // namespace

// Leaving a grid needs no question unless moves are unsaved and a grid is on screen. The session
// is paused only around the question box and resumed whatever the answer.
bool MainWindow::mayLeaveGridInPlay() {
  if (!session_.hasUnsavedMoves() || state_.screenMode != kPlayingScreen) return true;
  session_.pauseForDialog();
  const bool yes =
      boxes_.ask(Question::kLoadGrid, unsavedMovesText(state_.englishUi, state_.currentGridNumber));
  session_.resumeAfterDialog();
  return yes;
}

void MainWindow::newGridDialog() {
  const bool english = state_.englishUi;
  // Before any choice has been made, the dialog opens on a default-constructed choice.
  const NewGridChoice last = state_.newGridChoice.value_or(NewGridChoice{});
  const BoardSpec& board = last.board;
  // The fields here must follow NewGridField's order. A board that is not a parallelogram stores
  // size2 as 0, so "By" then starts equal to the size.
  Form form{.caption = english ? "New grid" : "Nouvelle grille",
            .fields = {{.kind = FormField::Kind::kChoice,
                        .label = english ? "Shape" : "Forme",
                        .options = shapeWords(english),
                        .value = static_cast<int>(board.shape)},
                       {.kind = FormField::Kind::kNumber,
                        .label = english ? "Size" : "Taille",
                        .value = board.size},
                       {.kind = FormField::Kind::kNumber,
                        .label = english ? "By" : "Par",
                        .value = board.size2 == 0 ? board.size : board.size2},
                       {.kind = FormField::Kind::kChoice,
                        .label = english ? "Difficulty" : "Difficult\xE9",
                        .options = gradeWords(english),
                        .value = static_cast<int>(last.difficulty)}}};
  // Fitted before showing, so that a remembered size outside the shape's range is clamped and the
  // second side's enabled state matches the shape.
  fitSizes(form.fields);
  session_.pauseForDialog();
  const std::optional<std::vector<FormField>> answer =
      boxes_.form(std::move(form), [](std::vector<FormField>& fields, int changed) {
        // Only a shape change refits. Editing a size leaves the other fields alone.
        if (changed == kShapeField) fitSizes(fields);
      });
  session_.resumeAfterDialog();
  // On cancel, no choice is stored and no grid is made.
  if (!answer) return;
  const auto shape = static_cast<BoardShape>((*answer)[kShapeField].value);
  // The choice is stored before generating. The dialog therefore reopens on it even when
  // generation is cancelled or finds nothing. size2 is 0 for every shape but the parallelogram.
  const NewGridChoice& choice = state_.newGridChoice.emplace(NewGridChoice{
      .board = {.shape = shape,
                .size = (*answer)[kSizeField].value,
                .size2 =
                    shape == BoardShape::kParallelogram ? (*answer)[kSecondSideField].value : 0},
      .difficulty = static_cast<Difficulty>((*answer)[kDifficultyField].value)});
  // A new seed each time: the time of day, and how many grids this run asked for.
  generateAndPlay({.board = choice.board,
                   .difficulty = choice.difficulty,
                   .seed = static_cast<std::uint64_t>(std::time(nullptr)) * 1000 + ++newGrids_});
}

// The request is whatever gridOfTheDay builds from today's year, month and day. It then goes
// through the same ask, generate and play path as a new grid.
void MainWindow::playGridOfTheDay() {
  const CalendarDate date = today();
  generateAndPlay(gridOfTheDay(date.year, date.month, date.day));
}

// The session stays paused from here until a cancel, a failed search, or playGenerated resumes it.
void MainWindow::generateAndPlay(const GenerateRequest& request) {
  if (!mayLeaveGridInPlay()) return;
  std::optional<GeneratedGrid> made;
  // Atomic because the worker writes it while the wait box's predicate reads it on the window's
  // thread.
  std::atomic<bool> done = false;
  session_.pauseForDialog();
  {
    // Off the window's thread, so that the window keeps painting and the box can cancel.
    std::jthread worker([&](const std::stop_token& stop) {
      // The generator polls this predicate, so a stop request is seen at its next check.
      made = generateGrid(request, [&stop] { return stop.stop_requested(); });
      done = true;
    });
    const bool english = state_.englishUi;
    // A false result from the wait box is handled as a cancel.
    if (!boxes_.waitFor(english ? "Making a grid..." : "Je fabrique une grille...",
                        [&done] { return done.load(); })) {
      worker.request_stop();  // it stops between two boards; the join waits for that
      // A busy cursor is set up for the join, which can take as long as the worker needs to reach
      // its next stop check.
      if (busyBegin(state_.busyDepth)) chooseCursor(false);
      worker.join();
      if (busyEnd(state_.busyDepth)) chooseCursor(false);
      session_.resumeAfterDialog();
      return;
    }
  }
  // The jthread was joined when its block ended, so made is read only after the worker has
  // finished writing it. An empty result means the search found no grid.
  if (!made) {
    boxes_.tell(Text(state_.englishUi
                         ? "No grid of that difficulty was found on this board: try another "
                           "size or difficulty."
                         : "Aucune grille de cette difficult\xE9 n'a \xE9t\xE9 trouv\xE9"
                           "e sur ce plateau : essayez une autre taille ou difficult\xE9."));
    session_.resumeAfterDialog();
    return;
  }
  playGenerated(newGeneratedGame(*made, request));
}

void MainWindow::playGenerated(GeneratedGame game) {
  setScreenMode(kPlayingScreen);
  dropAllBuffers();
  const GridLoad loaded = session_.loadGenerated(std::move(game));
  if (loaded == GridLoad::kNoSuchGrid) return;
  forgetCellsOfGrid();
  // A saved game that had to be mended is reported through a queued notice rather than a box.
  if (loaded == GridLoad::kSavedGameMended)
    notices_.push_back(mendedGameText(state_.englishUi, kGeneratedGridNumber));
  // Generated grids are always drawn with the triangle cell style.
  session_.board.setCellStyle(kTriangleCellStyle);
  session_.resumeAfterDialog();
  registerTooltipTexts();
  requestRedraw();
}

void MainWindow::enterGridId() {
  const bool english = state_.englishUi;
  session_.pauseForDialog();
  const std::optional<std::vector<FormField>> answer = boxes_.form(
      {.caption = english ? "Grid ID" : "Identifiant de grille",
       .fields = {{.kind = FormField::Kind::kText, .label = english ? "ID:" : "Identifiant :"}}});
  session_.resumeAfterDialog();
  if (!answer) return;
  std::string id = answer->front().text;
  // Whitespace is removed anywhere in the ID, so a pasted ID broken over lines still reads. For
  // example, "ab c\n" becomes "abc".
  std::erase_if(id, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  const GridIdReading reading = readGridId(id);
  // An ID that does not read is reported using the error its reading gave, with the session paused
  // around the box.
  if (!reading.content) {
    session_.pauseForDialog();
    boxes_.tell(Text(gridIdErrorText(reading.error, english)));
    session_.resumeAfterDialog();
    return;
  }
  // The grid in play already, or one played before: its own game again.
  if (session_.playingGenerated() && state_.generatedGames.front().id == id) return;
  // The player is asked only once the ID reads and differs from the grid in play.
  if (!mayLeaveGridInPlay()) return;
  // An ID played before is resumed from its kept entry rather than started fresh.
  for (const GeneratedGame& kept : state_.generatedGames) {
    if (kept.id == id) {
      playGenerated(kept);
      return;
    }
  }
  // A shared grid: its shape unnamed, its difficulty that of its first level.
  const std::vector<LevelGrade> grades = levelGrades(gridOf(*reading.content));
  // A grid with no level grades gets grade 0.
  playGenerated({.id = id,
                 .grade = grades.empty() ? 0 : static_cast<int>(grades.front().difficulty),
                 .level = kMinLevel});
}

// Relies on the front of generatedGames being the game in play.
void MainWindow::copyGridId() {
  if (!session_.playingGenerated()) return;
  setClipboardText(state_.generatedGames.front().id);
  showBubble(Text(state_.englishUi ? "The grid ID is on the clipboard."
                                   : "L'identifiant de la grille est dans le presse-papiers."),
             0);
  noteShown_ = true;  // until the next key or click
}

// Menu ids run from 1, so id k stands for generatedGames[k - 1]. Item 1 is checked only when it is
// the grid being played.
void MainWindow::openRecentGrids(DevicePoint screen) {
  const bool english = state_.englishUi;
  std::vector<MenuItem> items;
  int id = 0;
  for (const GeneratedGame& game : state_.generatedGames) {
    std::string text = generatedGameTitle(game, english);
    if (game.solved) text += english ? " (solved)" : " (r\xE9solue)";
    items.push_back({.id = ++id,
                     .text = std::move(text),
                     .checked = id == 1 && session_.playingGenerated(),
                     .choice = true});
  }
  session_.pauseForDialog();
  const int chosen = popUpMenu(items, screen);
  session_.resumeAfterDialog();
  // A result below 1 means nothing was chosen. Choosing the grid already in play does nothing.
  if (chosen < 1 || (chosen == 1 && session_.playingGenerated())) return;
  // For example, a choice of 3 picks generatedGames[2]. It is copied before the question and the
  // load.
  const GeneratedGame game = state_.generatedGames[static_cast<std::size_t>(chosen - 1)];
  if (!mayLeaveGridInPlay()) return;
  playGenerated(game);
}

}  // namespace qiro
