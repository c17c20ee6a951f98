// The game's flow that needs no window.
#include "shell/game_session.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "game/game_state.h"
#include "game/levels.h"
#include "game/moves.h"
#include "generator/grid_id.h"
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
  if (playingGenerated()) {
    GeneratedGame& game = state.generatedGames.front();
    game.state = std::string(encodeState(grid).view());
    game.hints = hintsTaken;
    game.solved = grid.allFilled();  // every number placed keeps the rule: the solution
    savedState_ = Text(TextView(game.state));
    savedGameMended_ = false;
    return file.save(state, stopwatches);
  }
  // A grid only looked at keeps the saved game it was loaded from, so that it yields to
  // moves another game saved meanwhile.
  Text now = encodeState(grid);
  const int n = state.currentGridNumber;
  const bool hinted = n >= 1 && n <= kBuiltinGridCount && state.gridHints[n - 1] != hintsTaken;
  if (savedGameMended_ || now.view() != savedState_.view() || hinted) {
    state.savedGridStates.setPadded(n, now);
    if (n >= 1 && n <= kBuiltinGridCount) state.gridHints[n - 1] = hintsTaken;
    savedState_ = std::move(now);
    savedGameMended_ = false;
  }
  return file.save(state, stopwatches);
}

GridLoad GameSession::loadGenerated(GeneratedGame game) {
  const GridIdReading reading = readGridId(game.id);
  if (!reading.content) return GridLoad::kNoSuchGrid;
  if (state.currentGridNumber >= 1 && state.currentGridNumber <= kBuiltinGridCount)
    state.lastBuiltinGrid = state.currentGridNumber;
  const bool sameGrid = playingGenerated() && state.generatedGames.front().id == game.id;
  board.setKey(TextView(game.id));
  board.definitionTokens() = definitionTokens(*reading.content);
  GridCollection::prepareLoadedGrid(board);
  const std::vector<int> levels = playableLevels(grid);
  if (std::ranges::find(levels, game.level) == levels.end()) game.level = kMinLevel;
  setLevel(grid, game.level);
  runPostLoadSteps(grid);
  state.currentGridNumber = kGeneratedGridNumber;
  state.layoutValid = false;
  if (game.state.empty()) {
    qiro::returnToGiven(grid);
    clearAllMarks(grid);
  }
  const StateFit fit = decodeState(grid, TextView(game.state));
  grid.prepareForPlay();
  history.clearHistory();
  revealedCells.clear();
  hintsTaken = game.hints;
  savedState_ = encodeState(grid);
  savedGameMended_ = !game.state.empty() && fit != StateFit::kFits;
  // A grid played for the first time is saved as its fresh game.
  if (game.state.empty()) game.state = std::string(savedState_.view());
  // The grid in play loaded again (back from the rules pages) keeps its running time.
  if (!sameGrid) {
    Stopwatch& stopwatch = stopwatches.of(kGeneratedGridNumber);
    stopwatch.reset();
    stopwatch.addSeconds(game.seconds);
  }
  gradesOf_ = 0;
  keepGeneratedGame(state.generatedGames, std::move(game));
  return savedGameMended_ ? GridLoad::kSavedGameMended : GridLoad::kLoaded;
}

GridLoad GameSession::loadGrid(int n) {
  if (n == kGeneratedGridNumber) {
    return state.generatedGames.empty() ? GridLoad::kNoSuchGrid
                                        : loadGenerated(state.generatedGames.front());
  }
  int level = levelOf(n);
  if (!collection.loadBuiltinGrid(board, collection.catalogueKey(n), level))
    return GridLoad::kNoSuchGrid;
  state.currentGridNumber = n;
  state.lastBuiltinGrid = n;
  const std::vector<int> levels = playableLevels(grid);
  if (std::ranges::find(levels, level) == levels.end()) {
    // A file edited by hand, or a level a later collection no longer allows.
    state.gridLevels[n - 1] = 0;
    level = levelOf(n);
    setLevel(grid, level);
  } else if (grid.levels().selectedLevel != level || shownLevelOf(grid) != level) {
    // Level 7 is known to be possible only once the grid's clues are read.
    setLevel(grid, level);
  }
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
  revealedCells.clear();
  hintsTaken = saved == nullptr || saved->isEmpty() ? 0 : state.gridHints[n - 1];
  savedState_ = encodeState(grid);
  savedGameMended_ = fit != StateFit::kFits;
  if (saved == nullptr || saved->isEmpty()) {
    // A grid played for the first time is saved as its fresh game, with its time, as ever;
    // it is no move of this game's that another game's save should yield to.
    state.savedGridStates.setPadded(n, savedState_);
    file.takeAsRead(n, savedState_);
  }
  return savedGameMended_ ? GridLoad::kSavedGameMended : GridLoad::kLoaded;
}

int GameSession::levelOf(int n) const {
  if (n == kGeneratedGridNumber)
    return state.generatedGames.empty() ? 0 : state.generatedGames.front().level;
  if (n < 1 || n > kBuiltinGridCount) return 0;
  const int chosen = state.gridLevels[n - 1];
  return chosen != 0 ? chosen : collection.catalogueLevel(n);
}

bool GameSession::solvedAtLevel(int n) const {
  return state.bestTimes.of(n, levelOf(n)).has_value();
}

bool GameSession::changeLevel(Conversation& talk, int level) {
  const int n = state.currentGridNumber;
  // The level in play again is a fresh start at it.
  if (n < 1 || (n > kBuiltinGridCount && n != kGeneratedGridNumber)) return false;
  const std::vector<int> levels = playableLevels(grid);
  if (std::ranges::find(levels, level) == levels.end()) return false;
  pauseForDialog();
  if (hasPlayersMoves(grid) &&
      (!talk.ask(Question::kChangeLevel, changeLevelText(state.englishUi, n, level)) ||
       state.currentGridNumber != n || state.screenMode == kRulesScreen)) {
    // No, or the game moved on while the question was open.
    resumeAfterDialog();
    return false;
  }
  if (n == kGeneratedGridNumber) {
    GeneratedGame game = state.generatedGames.front();
    game.level = level;
    game.state.clear();
    game.seconds = 0;
    game.hints = 0;
    game.solved = false;
    loadGenerated(std::move(game));
    stopwatches.of(kGeneratedGridNumber).reset();
    resumeAfterDialog();
    state.redrawRequested = true;
    return true;
  }
  state.gridLevels[n - 1] = level == collection.catalogueLevel(n) ? 0 : level;
  // The saved game was played at the other level: it does not come back at this one.
  state.savedGridStates.setPadded(n, Text());
  state.gridHints[n - 1] = 0;
  stopwatches.of(n).reset();
  loadGrid(n);
  // The fresh game is a saved game of its own, never no game: a file without the grid's
  // lines reads as one that lost them, and another game would write its old one back.
  savedState_ = encodeState(grid);
  state.savedGridStates.setPadded(n, savedState_);
  resumeAfterDialog();
  state.redrawRequested = true;
  return true;
}

PlayResult GameSession::playCell(int c, int n) {
  // A revealed number taken back by undo leaves the cell the player's again.
  if (grid.cellIsEmpty(c)) std::erase(revealedCells, c);
  recomputeAllowed(grid);
  return playCurrent(grid, history, c, n, {.cleanMarks = state.cleanMarks});
}

void GameSession::markCell(int c, int mark) {
  markClick(grid, c, mark,
            {.toggleOnly = state.markToggleOnly, .candidatesOnly = state.candidatesOnly});
}

void GameSession::toggleMark(int c, int mark) {
  if (mark < 1 || mark > 6) return;
  markClick(grid, c, mark, {.toggleOnly = true, .candidatesOnly = false});
}

void GameSession::returnToGiven() {
  qiro::returnToGiven(grid);
  history.clearHistory();
  revealedCells.clear();
  hintsTaken = 0;
  stopwatches.of(state.currentGridNumber).reset();
}

const std::vector<LevelGrade>& GameSession::levelGrades() {
  if (gradesOf_ != state.currentGridNumber) {
    grades_ = qiro::levelGrades(grid);
    gradesOf_ = state.currentGridNumber;
  }
  return grades_;
}

Hint GameSession::hint() {
  grid.prepareForPlay();
  Hint hint = nextHint(grid);
  if (hint.kind != HintKind::kSolved) ++hintsTaken;
  return hint;
}

SolutionPath GameSession::solutionPath() {
  grid.prepareForPlay();
  SolutionPath path = qiro::solutionPath(grid);
  if (!path.steps.empty()) ++hintsTaken;
  return path;
}

PlayResult GameSession::playHint(const Hint& hint) {
  if (hint.kind == HintKind::kElimination) {
    history.recordMarks(applyElimination(grid, hint));
    return {.outcome = PlayOutcome::kMarksSet};
  }
  if ((hint.kind != HintKind::kStep && hint.kind != HintKind::kReveal) || hint.cell == 0) return {};
  const PlayResult result = playCell(hint.cell, hint.number);
  const bool placed =
      result.outcome == PlayOutcome::kPlaced || result.outcome == PlayOutcome::kSolved;
  if (placed && hint.kind == HintKind::kReveal) revealedCells.push_back(hint.cell);
  return result;
}

void GameSession::keepGameForRules() {
  if (state.currentGridNumber <= 0) return;
  rulesSnapshot_ = encodeState(grid);
  rulesCursor_ = history.takeHistory(rulesHistory_);
  rulesRevealed_ = revealedCells;
}

void GameSession::restoreGameAfterRules() {
  // The snapshot was written from this grid a moment ago.
  const StateFit fit = decodeState(grid, rulesSnapshot_);
  QIRO_EXPECT(fit == StateFit::kFits);
  grid.prepareForPlay();
  history.restoreHistory(rulesCursor_, rulesHistory_);
  revealedCells = std::move(rulesRevealed_);
  rulesRevealed_.clear();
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
  const int n = state.currentGridNumber;
  Text message = playingGenerated() ? generatedCongratulation(state.englishUi)
                                    : messageOf(state, MessageKind::kCongratulation, n);
  // Without the chronometer no time was taken.
  if (state.chronoEnabled && n >= 1 && n <= kBuiltinGridCount) {
    const int level = levelOf(n);
    SolveTime solve{.seconds = stopwatches.of(n).elapsedSeconds(),
                    .level = level,
                    .bestBefore = state.bestTimes.of(n, level),
                    .hints = hintsTaken};
    // A time helped by hints is no record.
    solve.record =
        hintsTaken > 0 ? SolveRecord::kHinted : state.bestTimes.record(n, level, solve.seconds);
    // The grid's tick in the column.
    if (solve.record == SolveRecord::kFirst || solve.record == SolveRecord::kNewBest)
      state.redrawRequested = true;
    message.append("\n\n", solvedTimeText(state.englishUi, solve));
  }
  if (playingGenerated()) state.generatedGames.front().solved = true;
  // A generated grid's time is compared with grids made alike; a shared one has no board.
  if (state.chronoEnabled && playingGenerated() && !state.generatedGames.front().board.empty()) {
    const GeneratedGame& game = state.generatedGames.front();
    SolveTime solve{.seconds = stopwatches.of(n).elapsedSeconds(),
                    .level = game.level,
                    .bestBefore = state.generatedBests.of(game.board, game.grade),
                    .hints = hintsTaken};
    solve.record = hintsTaken > 0
                       ? SolveRecord::kHinted
                       : state.generatedBests.record(game.board, game.grade, solve.seconds);
    message.append("\n\n", solvedTimeText(state.englishUi, solve));
  }
  talk.tell(message);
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

bool GameSession::hasUnsavedMoves() const {
  return encodeState(grid).view() != savedState_.view();
}

bool GameSession::confirmLoad(Conversation& talk, int n) {
  pauseForDialog();
  const MessageKind kind = n == state.currentGridNumber ? MessageKind::kGridInUseQuestion
                                                        : MessageKind::kLoadGridQuestion;
  Text question = messageOf(state, kind, n);
  if (hasUnsavedMoves())
    question.append("\n\n", unsavedMovesText(state.englishUi, state.currentGridNumber));
  return talk.ask(Question::kLoadGrid, question);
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
