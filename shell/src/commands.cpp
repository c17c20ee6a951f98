// The command table of the main window and the commands that ask before they act.
#include <algorithm>

#include "content/grid_collection.h"
#include "game/game_state.h"
#include "game/move_history.h"
#include "game/moves.h"
#include "render/board.h"
#include "shell/cell_size.h"
#include "shell/dialogs.h"
#include "shell/main_window.h"
#include "shell/sounds.h"
#include "text/scratch.h"
#include "toolkit/stopwatch.h"

namespace qiro {

void MainWindow::onCommand(Window& window, int id) {
  if (state_.commandDepth >= 1) {
    // The question of an earlier command is still open.
    playSound(Sound::kRefusal);
    return;
  }
  ++state_.commandDepth;
  runCommand(id);
  state_.commandDepth = std::max(0, state_.commandDepth - 1);
  if (window_ && !window.hasFocus()) window.setFocus();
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
    case kIdBigger:
      resize(std::min(state_.cellSize + kCellSizeStep, kMaxCellSize));
      break;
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
      state_.rulesPage = std::clamp(state_.rulesPage - 1, kFirstRulesPage, kLastRulesPage);
      requestRedraw();
      break;
    case kIdNextPage:
      state_.rulesPage = std::clamp(state_.rulesPage + 1, kFirstRulesPage, kLastRulesPage);
      requestRedraw();
      break;
    case kIdFixed:
      returnToFixed();
      break;
    case kIdSave:
      save(true);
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
  pauseForDialog();
  const Grid& grid = session_.grid;
  const Text cells(numberText(grid.cellCount()));
  bool confirmed = showPage(messageOf(state_, MessageKind::kGridFacts, grid.name(), cells));
  for (const MessageKind kind : {MessageKind::kInfoPage2, MessageKind::kInfoPage3,
                                 MessageKind::kInfoPage4, MessageKind::kInfoPage5}) {
    if (!confirmed) break;
    confirmed = showPage(messageOf(state_, kind));
  }
  if (confirmed) showNotice(messageOf(state_, MessageKind::kHelpNotice));
  resumeAfterDialog();
}

void MainWindow::pause() {
  pauseForDialog();
  if (askQuestion(Question::kPause, messageOf(state_, MessageKind::kPauseQuestion))) {
    tooltip_.hide();
    if (window_) window_->minimise();
    state_.minimizedPause = true;
  }
  resumeAfterDialog();
}

void MainWindow::returnToFixed() {
  pauseForDialog();
  if (askQuestion(Question::kReturnToFixed,
                  messageOf(state_, MessageKind::kFixedNumbersQuestion))) {
    session_.returnToGiven();
    requestRedraw();
  }
  resumeAfterDialog();
}

bool MainWindow::save(bool askFirst) {
  pauseForDialog();
  const bool yes =
      !askFirst || askQuestion(Question::kSave, messageOf(state_, MessageKind::kSaveQuestion));
  if (yes && state_.currentGridNumber > 0) saveGame();
  resumeAfterDialog();
  return yes;
}

void MainWindow::switchLanguage() {
  state_.englishUi = !state_.englishUi;
  registerTooltipTexts();
  pauseForDialog();
  showNotice(state_.englishUi ? "English"
                              : "Fran\xE7"
                                "ais");
  resumeAfterDialog();
}

bool MainWindow::loadGridCommand(int n, bool ask) {
  if (busyBegin(state_.busyDepth)) chooseCursor(false);
  bool yes = true;
  if (ask) {
    pauseForDialog();
    yes = askQuestion(Question::kLoadGrid,
                      messageOf(state_,
                                n == state_.currentGridNumber ? MessageKind::kGridInUseQuestion
                                                              : MessageKind::kLoadGridQuestion,
                                n));
  }
  if (yes) {
    setScreenMode(kPlayingScreen);
    splash_.moveTo(state_.windowLeft + 180, state_.windowTop + 180);
    splash_.show();
    dropAllBuffers();
    if (session_.loadGrid(n)) {
      refreshChronoDisplay();
      selection_ = {};
    }
  }
  session_.board.setCellStyle(session_.collection.nextCellStyle());
  resumeAfterDialog();
  if (busyEnd(state_.busyDepth)) chooseCursor(false);
  return yes;
}

void MainWindow::openRules() {
  tooltip_.hide();
  if (state_.linkDisplay) requestRedraw();
  state_.linkDisplay = false;
  sixCount_ = 0;
  session_.keepGameForRules();
  state_.rulesPage = kFirstRulesPage;
  setScreenMode(kRulesScreen);
  updateChrono();
  layout_.arrows = {};
  registerTooltipTexts();
  showToolbar(false);
  if (window_) window_->clearShape();
  placeMainWindow();
  requestRedraw();
}

void MainWindow::returnFromRules() {
  tooltip_.hide();
  if (loadGridCommand(state_.currentGridNumber, false)) requestRedraw();
  session_.restoreGameAfterRules();
  setScreenMode(kPlayingScreen);
  registerTooltipTexts();
  showToolbar(true);
  resumeAfterDialog();
  requestRedraw();
}

}  // namespace qiro
