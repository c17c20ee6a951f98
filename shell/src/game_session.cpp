// The game's flow that needs no window.
#include "shell/game_session.h"

#include "game/game_state.h"
#include "shell/cell_size.h"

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

bool GameSession::loadGrid(int n) {
  if (!collection.loadBuiltinGrid(board, collection.catalogueKey(n))) return false;
  state.currentGridNumber = n;
  state.layoutValid = false;
  // A grid read again from the same definition keeps its cells: without a saved game,
  // reloading it means starting it afresh.
  const Text* saved = state.savedGridStates.item(n);
  if (saved == nullptr || saved->isEmpty()) {
    qiro::returnToGiven(grid);
    clearAllMarks(grid);
  }
  decodeState(grid, saved);
  grid.prepareForPlay();
  history.clearHistory();
  return true;
}

PlayResult GameSession::playCell(int c) {
  recomputeAllowed(grid);
  return playCurrent(grid, history, c, state.selectedNumber);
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
  decodeState(grid, rulesSnapshot_);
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

}  // namespace qiro
