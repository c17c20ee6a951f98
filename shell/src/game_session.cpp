// The game's flow that needs no window.
#include "shell/game_session.h"

#include <algorithm>

#include "game/game_state.h"
#include "shell/cell_size.h"
#include "shell/dialogs.h"
#include "text/expects.h"

namespace qiro {

PreferencesLoad GameSession::readPreferences(TextView path) {
  file = PreferencesFile(Text(path));
  PreferencesLoad loaded = file.load(state, stopwatches);
  // The board takes the zoom step before the first grid is laid out at it.
  applyCellSize(*this, state.cellSize);
  return loaded;
}

PreferencesSave GameSession::save() {
  const int n = state.currentGridNumber;
  TextList& states = state.savedGridStates;
  while (states.count() < n)
    states.append("");
  states.replaceAt(n, encodeState(grid));
  return file.save(state, stopwatches);
}

GridLoad GameSession::loadGrid(int n) {
  if (!collection.loadBuiltinGrid(board, collection.catalogueKey(n))) return GridLoad::kNoSuchGrid;
  state.currentGridNumber = n;
  state.layoutValid = false;
  // A grid read again from the same definition keeps its cells: without a saved game,
  // reloading it means starting it afresh.
  const Text* saved = state.savedGridStates.item(n);
  if (saved == nullptr || saved->isEmpty()) {
    qiro::returnToGiven(grid);
    clearAllMarks(grid);
  }
  const StateFit fit = decodeState(grid, saved);
  grid.prepareForPlay();
  history.clearHistory();
  return fit == StateFit::kFits ? GridLoad::kLoaded : GridLoad::kSavedGameMended;
}

PlayResult GameSession::playCell(int c, int n) {
  recomputeAllowed(grid);
  return playCurrent(grid, history, c, n, {.cleanMarks = state.cleanMarks});
}

void GameSession::markCell(int c, int mark) {
  markClick(grid, c, mark,
            {.toggleOnly = state.markToggleOnly, .candidatesOnly = state.candidatesOnly});
}

void GameSession::returnToGiven() {
  qiro::returnToGiven(grid);
  history.clearHistory();
  stopwatches.of(state.currentGridNumber).reset();
}

void GameSession::keepGameForRules() {
  if (state.currentGridNumber <= 0) return;
  rulesSnapshot_ = encodeState(grid);
  rulesCursor_ = history.takeHistory(rulesHistory_);
}

void GameSession::restoreGameAfterRules() {
  // The snapshot was written from this grid a moment ago.
  const StateFit fit = decodeState(grid, rulesSnapshot_);
  QIRO_EXPECT(fit == StateFit::kFits);
  grid.prepareForPlay();
  history.restoreHistory(rulesCursor_, rulesHistory_);
  rulesHistory_.clear();
  rulesSnapshot_.clear();
}

void GameSession::updateChronometer() {
  updateChronometers(stopwatches,
                     {.chronoEnabled = state.chronoEnabled,
                      .runPermitted = !state.minimizedPause && state.screenMode != kRulesScreen,
                      .dialogPause = state.dialogPause,
                      .currentGridNumber = state.currentGridNumber,
                      .gridFilled = grid.allFilled()});
}

void GameSession::pauseForDialog() {
  state.dialogPause = true;
  updateChronometer();
}

void GameSession::resumeAfterDialog() {
  state.dialogPause = false;
  updateChronometer();
}

void GameSession::selectNumber(NumberSource source, int n) {
  if (n < 0 || n > 6) return;
  const bool changed = n != state.selectedNumber;
  state.selectedNumber = n;
  if (source != NumberSource::kKeyboard || changed) state.redrawRequested = true;
  const bool links = state.linkDisplay;
  constexpr int kLinkSixes = 6;
  if (n == 6) {
    sixCount_ = std::clamp(sixCount_ + 1, 1, kLinkSixes);
    if (sixCount_ == kLinkSixes) state.linkDisplay = true;
  } else {
    sixCount_ = 0;
    state.linkDisplay = false;
  }
  if (links != state.linkDisplay) state.redrawRequested = true;
}

void GameSession::finishSolved(Conversation& talk) {
  talk.play(Sound::kSolved);
  updateChronometer();
  talk.tell(messageOf(state, MessageKind::kCongratulation, state.currentGridNumber));
  if (talk.ask(Question::kSaveSolved, messageOf(state, MessageKind::kSaveSolvedQuestion)) &&
      state.currentGridNumber > 0) {
    saveAndTell(talk);
  }
}

bool GameSession::saveAsking(Conversation& talk, bool askFirst) {
  pauseForDialog();
  const bool yes =
      !askFirst || talk.ask(Question::kSave, messageOf(state, MessageKind::kSaveQuestion));
  if (yes && state.currentGridNumber > 0) saveAndTell(talk);
  resumeAfterDialog();
  return yes;
}

void GameSession::saveAndTell(Conversation& talk) {
  const Text notice = saveNoticeText(state.englishUi, save());
  if (notice.isNotEmpty()) talk.tell(notice);
}

void GameSession::askReturnToGiven(Conversation& talk) {
  pauseForDialog();
  if (talk.ask(Question::kReturnToFixed, messageOf(state, MessageKind::kFixedNumbersQuestion))) {
    returnToGiven();
    state.redrawRequested = true;
  }
  resumeAfterDialog();
}

bool GameSession::confirmLoad(Conversation& talk, int n) {
  pauseForDialog();
  const MessageKind kind = n == state.currentGridNumber ? MessageKind::kGridInUseQuestion
                                                        : MessageKind::kLoadGridQuestion;
  return talk.ask(Question::kLoadGrid, messageOf(state, kind, n));
}

void GameSession::enterRules() {
  if (state.linkDisplay) state.redrawRequested = true;
  state.linkDisplay = false;
  sixCount_ = 0;
  keepGameForRules();
  state.rulesPage = kFirstRulesPage;
  state.screenMode = kRulesScreen;
  updateChronometer();
  state.redrawRequested = true;
}

void GameSession::leaveRules() {
  restoreGameAfterRules();
  state.screenMode = kPlayingScreen;
  resumeAfterDialog();
  state.redrawRequested = true;
}

}  // namespace qiro
