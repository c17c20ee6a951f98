// The command table of the main window and the commands that ask before they act.
#include <algorithm>
#include <cstdint>
#include <optional>

#include "content/grid_collection.h"
#include "game/game_state.h"
#include "game/move_history.h"
#include "game/moves.h"
#include "render/board.h"
#include "shell/cell_size.h"
#include "shell/dialogs.h"
#include "shell/main_window.h"
#include "shell/options_menu.h"
#include "shell/sounds.h"
#include "text/expects.h"
#include "text/scratch.h"
#include "toolkit/stopwatch.h"

namespace qiro {

bool MainWindow::asCommand(const std::function<void()>& body) {
  if (state_.commandDepth >= 1) {
    // The question of an earlier command is still open.
    playSound(Sound::kRefusal);
    return false;
  }
  ++state_.commandDepth;
  clearClash();
  dismissHint();
  body();
  // A hint asked for while the command's question was open speaks of the grid before it.
  dismissHint();
  QIRO_EXPECT(state_.commandDepth >= 1);
  --state_.commandDepth;
  return true;
}

void MainWindow::onCommand(Window& window, int id) {
  // The keyboard goes back to the window once the command is over, not while a question
  // another one asked is open.
  if (asCommand([&] { runCommand(id); }) && window_ && !window.hasFocus()) window.setFocus();
}

void MainWindow::runCommand(int id) {
  switch (id) {
    case kIdPanLeftArrow:
      pan(1, 0);
      break;
    case kIdPanRightArrow:
      pan(-1, 0);
      break;
    case kIdPanUpArrow:
      pan(0, -1);
      break;
    case kIdPanDownArrow:
      pan(0, 1);
      break;
    case kIdUndo:
      session_.history.undoMove(session_.grid);
      requestRedraw();
      break;
    case kIdRedo:
      session_.history.redoMove(session_.grid);
      requestRedraw();
      break;
    case kIdBigger: {
      // Past the usual steps only while the window still fits the screen.
      const int next = state_.cellSize + kCellSizeStep;
      if (next <= kMaxCellSize ||
          (next <= kLargestCellSize && fitsWithCellSize(layout_, state_.cellSize, next))) {
        resize(next);
      }
      break;
    }
    case kIdSmaller:
      resize(std::max(state_.cellSize - kCellSizeStep, kMinCellSize));
      break;
    case kIdInfo:
      informationPages();
      break;
    case kIdPause:
      pause();
      break;
    case kIdExit:
      askToQuit();
      break;
    case kIdReturn:
      returnFromRules();
      break;
    case kIdRules:
      openRules();
      break;
    case kIdPreviousPage:
      turnToPage(state_.rulesPage - 1);
      break;
    case kIdNextPage:
      turnToPage(state_.rulesPage + 1);
      break;
    case kIdFixed:
      session_.askReturnToGiven(boxes_);
      break;
    case kIdSave:
      session_.saveAsking(boxes_, true);
      break;
    case kIdGrid1:
      loadGridCommand(1, true);
      break;
    case kIdGrid2:
      loadGridCommand(2, true);
      break;
    case kIdGrid3:
      loadGridCommand(3, true);
      break;
    case kIdGrid4:
      loadGridCommand(4, true);
      break;
    case kIdGrid5:
      loadGridCommand(5, true);
      break;
    case kIdLanguage:
      switchLanguage();
      break;
    default:
      if (id >= kIdErase && id <= kIdErase + 6)
        selectNumber(NumberSource::kSelector, id - kIdErase);
      break;
  }
}

void MainWindow::turnToPage(int page) {
  state_.rulesPage = std::clamp(page, kFirstRulesPage, kLastRulesPage);
  // The page buttons come and go with the page, and their tooltips with them.
  registerTooltipTexts();
  requestRedraw();
}

void MainWindow::pan(float dx, float dy) {
  state_.boardOffsetX += dx;
  state_.boardOffsetY += dy;
  state_.layoutValid = false;
  requestRedraw();
}

void MainWindow::resize(int size) {
  state_.cellSize = size;
  requestRedraw();
  toolbarRefresh_.force();
  applyCellSize(session_, size);
  dropAllBuffers();
  Board& board = session_.board;
  board.setCellStyle(board.cellStyle());
}

void MainWindow::informationPages() {
  session_.pauseForDialog();
  const Grid& grid = session_.grid;
  const Text cells(numberText(grid.cellCount()));
  Text facts = messageOf(state_, MessageKind::kGridFacts, grid.name(), cells);
  const int n = state_.currentGridNumber;
  const int level = session_.levelOf(n);
  facts.append("\n", Text::fromBytes(levelGradesText(session_.levelGrades(), state_.englishUi)));
  if (const std::optional<std::int32_t> best = state_.bestTimes.of(n, level))
    facts.append("\n", bestTimeText(state_.englishUi, level, *best));
  bool confirmed = boxes_.page(facts);
  for (const MessageKind kind : {MessageKind::kInfoPage2, MessageKind::kInfoPage3,
                                 MessageKind::kInfoPage4, MessageKind::kInfoPage5}) {
    if (!confirmed) break;
    confirmed = boxes_.page(messageOf(state_, kind));
  }
  // The last page tells the keys too, where a new player looks for help.
  if (confirmed) {
    Text help = messageOf(state_, MessageKind::kHelpNotice);
    help.append("\n\n", keysText(state_.englishUi));
    boxes_.tell(help);
  }
  session_.resumeAfterDialog();
}

void MainWindow::pause() {
  session_.pauseForDialog();
  if (boxes_.ask(Question::kPause, messageOf(state_, MessageKind::kPauseQuestion))) {
    tooltip_.hide();
    pausedByPlayer_ = true;
    state_.minimizedPause = true;
    if (window_) window_->startTimer(kMinimiseTimerId, kMinimiseDelayMs);
  }
  session_.resumeAfterDialog();
}

void MainWindow::switchLanguage() {
  state_.englishUi = !state_.englishUi;
  registerTooltipTexts();
  // The row of the cell under the mouse is spelt in the language's letter.
  showRowAndColumn(0);
  showRowAndColumn(hoverCell_);
  session_.pauseForDialog();
  boxes_.tell(state_.englishUi ? "English"
                               : "Fran\xE7"
                                 "ais");
  session_.resumeAfterDialog();
}

bool MainWindow::loadGridCommand(int n, bool ask) {
  if (busyBegin(state_.busyDepth)) chooseCursor(false);
  const bool yes = !ask || session_.confirmLoad(boxes_, n);
  if (yes) {
    setScreenMode(kPlayingScreen);
    splash_.moveTo(state_.windowLeft + 180, state_.windowTop + 180);
    splash_.show();
    dropAllBuffers();
    const GridLoad loaded = session_.loadGrid(n);
    if (loaded != GridLoad::kNoSuchGrid) forgetCellsOfGrid();
    if (loaded != GridLoad::kNoSuchGrid && window_) registerTooltipTexts();
    if (loaded == GridLoad::kSavedGameMended)
      notices_.push_back(mendedGameText(state_.englishUi, n));
  }
  session_.board.setCellStyle(session_.collection.nextCellStyle());
  session_.resumeAfterDialog();
  if (busyEnd(state_.busyDepth)) chooseCursor(false);
  return yes;
}

void MainWindow::openRules() {
  tooltip_.hide();
  placeBeforeRules_ = {state_.windowLeft, state_.windowTop};
  session_.enterRules();
  screen_.setZoom(1.0F);
  layout_.arrows = {};
  registerTooltipTexts();
  showToolbar(false);
  if (window_) window_->clearShape();
  placeMainWindow();
}

void MainWindow::returnFromRules() {
  tooltip_.hide();
  // Back where the player put it; the screen pushes it only if it no longer fits there.
  state_.windowLeft = placeBeforeRules_.x;
  state_.windowTop = placeBeforeRules_.y;
  loadGridCommand(state_.currentGridNumber, false);
  session_.leaveRules();
  screen_.setZoom(1.0F);
  registerTooltipTexts();
  showToolbar(true);
}

}  // namespace qiro
