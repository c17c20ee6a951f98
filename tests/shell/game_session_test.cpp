// Tests of a game session without any window: a grid played from its load to the solved
// grid and its save, the rules screen's round trip, and loads that cannot happen.
#include "shell/game_session.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/game_state.h"
#include "game/hints.h"
#include "game/levels.h"
#include "generator/generator.h"
#include "platform/clock.h"
#include "shell/dialogs.h"
#include "shell/generated_games.h"
#include "shell/options_menu.h"
#include "sys/whole_file.h"
#include "temp_folder.h"

namespace qiro {
namespace {

// Answers each question from a script and keeps what the game said and played.
class ScriptedTalk : public Conversation {
 public:
  explicit ScriptedTalk(std::vector<bool> answers) : answers_(std::move(answers)) {}
  void tell(TextView text) override { told.emplace_back(text.view()); }
  bool ask(Question question, TextView text) override {
    asked.push_back(question);
    told.emplace_back(text.view());
    if (answers_.empty()) return false;
    const bool answer = answers_.front();
    answers_.erase(answers_.begin());
    return answer;
  }
  void play(Sound sound) override { played.push_back(sound); }

  std::vector<std::string> told;
  std::vector<Question> asked;
  std::vector<Sound> played;

 private:
  std::vector<bool> answers_;
};

class GameSessionTest : public TempFolder {
 protected:
  void SetUp() override {
    TempFolder::SetUp();
    session.collection.fillCatalogue();
    session.readPreferences(pathOf(kFile));
  }
  // A cell that is neither given nor filled, after cell `after`; 0 when none is left.
  int emptyCell(int after = 0) const {
    const Grid& grid = session.grid;
    for (int c = after + 1; c <= grid.cellCount(); ++c) {
      if (!grid.isGiven(c) && grid.cellIsEmpty(c)) return c;
    }
    return 0;
  }
  int solutionOf(int c) const { return session.grid.cellRecord(c)->solution; }
  // The chronometer's conditions with nothing holding it back.
  void letTheTimeRun() {
    session.state.dialogPause = false;
    session.state.screenMode = kPlayingScreen;
    session.updateChronometer();
  }

  static constexpr const char* kFile = "Q-I-RO-119.TXT";
  ManualTicks ticks{1000};
  GameSession session;
};

TEST_F(GameSessionTest, AGridPlayedToTheEndIsSolvedItsTimeStopsAndItsSaveComesBack) {
  ASSERT_EQ(session.loadGrid(3), GridLoad::kLoaded);
  EXPECT_EQ(session.state.currentGridNumber, 3);
  letTheTimeRun();
  ASSERT_TRUE(session.stopwatches.of(3).running());

  // A number a peer holds is refused and changes nothing.
  const int first = emptyCell();
  ASSERT_NE(first, 0);
  session.state.selectedNumber = solutionOf(first) % 6 + 1;
  recomputeAllowed(session.grid);
  if (!isAllowed(session.grid, first, session.state.selectedNumber)) {
    EXPECT_EQ(session.playCell(first).outcome, PlayOutcome::kRefused);
    EXPECT_TRUE(session.grid.cellIsEmpty(first));
  }

  int moves = 0;
  PlayOutcome last = PlayOutcome::kRefused;
  for (int c = emptyCell(); c != 0; c = emptyCell()) {
    ticks.advance(2000);
    session.state.selectedNumber = solutionOf(c);
    last = session.playCell(c).outcome;
    ASSERT_TRUE(last == PlayOutcome::kPlaced || last == PlayOutcome::kSolved) << c;
    ++moves;
  }
  EXPECT_EQ(last, PlayOutcome::kSolved);
  EXPECT_TRUE(session.grid.allFilled());
  EXPECT_TRUE(session.history.canUndo());

  // The solved sequence: its sound, the congratulation naming the grid, the offer to save
  // taken; the save has nothing to tell.
  ScriptedTalk talk({true});
  session.finishSolved(talk);
  EXPECT_EQ(talk.played, std::vector<Sound>{Sound::kSolved});
  EXPECT_EQ(talk.asked, std::vector<Question>{Question::kSaveSolved});
  // Filled, the grid's time is final, and the congratulation says it.
  EXPECT_FALSE(session.stopwatches.of(3).running());
  const int seconds = session.stopwatches.of(3).elapsedSeconds();
  EXPECT_EQ(seconds, 2 * moves);
  std::string congratulation(messageOf(session.state, MessageKind::kCongratulation, 3).view());
  congratulation += "\n\nR\xE9solue en " + std::string(spokenDuration(seconds).view()) +
                    " au niveau 4.\nPremi\xE8re r\xE9solution \xE0 ce niveau : voici le temps "
                    "\xE0 battre.";
  EXPECT_EQ(talk.told,
            (std::vector<std::string>{
                congratulation,
                std::string(messageOf(session.state, MessageKind::kSaveSolvedQuestion).view())}));
  ASSERT_TRUE(exists(kFile));
  ticks.advance(60000);
  session.updateChronometer();
  EXPECT_EQ(session.stopwatches.of(3).elapsedSeconds(), seconds);
  const Text solved = encodeState(session.grid);

  // Another session on the same file finds the solved grid and its time.
  GameSession again;
  again.collection.fillCatalogue();
  again.readPreferences(pathOf(kFile));
  EXPECT_EQ(again.state.currentGridNumber, 3);
  ASSERT_EQ(again.loadGrid(again.state.currentGridNumber), GridLoad::kLoaded);
  EXPECT_TRUE(again.grid.allFilled());
  EXPECT_EQ(encodeState(again.grid).view(), solved.view());
  EXPECT_EQ(again.stopwatches.of(3).elapsedSeconds(), seconds);
  EXPECT_FALSE(again.history.canUndo());
}

TEST_F(GameSessionTest, TheRulesScreenGivesBackTheGameAndItsHistory) {
  ASSERT_EQ(session.loadGrid(1), GridLoad::kLoaded);
  letTheTimeRun();
  const int c = emptyCell();
  session.state.selectedNumber = solutionOf(c);
  session.playCell(c);
  const Text before = encodeState(session.grid);
  for (int i = 0; i < 6; ++i)
    session.selectNumber(NumberSource::kSelector, 6);
  ASSERT_TRUE(session.state.linkDisplay);

  session.enterRules();
  EXPECT_EQ(session.state.screenMode, kRulesScreen);
  EXPECT_FALSE(session.state.linkDisplay);
  EXPECT_FALSE(session.history.canUndo());
  EXPECT_FALSE(session.stopwatches.of(1).running());
  // Leaving the rules loads the grid afresh, as a reload without a saved game would.
  ASSERT_EQ(session.loadGrid(1), GridLoad::kLoaded);
  EXPECT_TRUE(session.grid.cellIsEmpty(c));
  session.leaveRules();
  EXPECT_EQ(session.state.screenMode, kPlayingScreen);
  EXPECT_TRUE(session.stopwatches.of(1).running());
  EXPECT_EQ(encodeState(session.grid).view(), before.view());
  ASSERT_TRUE(session.history.canUndo());
  session.history.undoMove(session.grid);
  EXPECT_TRUE(session.grid.cellIsEmpty(c));
}

TEST_F(GameSessionTest, AGridNumberThatNamesNoGridChangesNothing) {
  ASSERT_EQ(session.loadGrid(2), GridLoad::kLoaded);
  const Text key = session.board.key();
  for (const int n : {0, -1, 6, 99}) {
    EXPECT_EQ(session.loadGrid(n), GridLoad::kNoSuchGrid) << n;
    EXPECT_EQ(session.state.currentGridNumber, 2) << n;
    EXPECT_EQ(session.board.key().view(), key.view()) << n;
  }
}

// An edited file's saved game that names another number for a given cell: the grid shows
// its given numbers and the saved numbers that fit, and the load says so.
TEST_F(GameSessionTest, ASavedGameThatDoesNotFitItsGridIsMendedAndSaid) {
  ASSERT_EQ(session.loadGrid(1), GridLoad::kLoaded);
  const int given = [&] {
    for (int c = 1; c <= session.grid.cellCount(); ++c) {
      if (session.grid.isGiven(c)) return c;
    }
    return 0;
  }();
  ASSERT_NE(given, 0);
  const int c = emptyCell();
  std::string bytes(static_cast<std::size_t>(session.grid.cellCount()), 'G');
  bytes[static_cast<std::size_t>(given - 1)] =
      static_cast<char>('A' + session.grid.cellValue(given) % 6);
  bytes[static_cast<std::size_t>(c - 1)] = static_cast<char>('A' + solutionOf(c) - 1);
  session.state.savedGridStates.setPadded(1, Text(bytes));

  EXPECT_EQ(session.loadGrid(1), GridLoad::kSavedGameMended);
  EXPECT_EQ(session.grid.cellValue(c), solutionOf(c));
  EXPECT_TRUE(session.grid.isGiven(given));
}

TEST_F(GameSessionTest, ReturnToTheGivenNumbersEmptiesTheHistoryAndTheTime) {
  ASSERT_EQ(session.loadGrid(1), GridLoad::kLoaded);
  letTheTimeRun();
  ticks.advance(5000);
  const int c = emptyCell();
  session.state.selectedNumber = solutionOf(c);
  session.playCell(c);
  session.returnToGiven();
  EXPECT_TRUE(session.grid.cellIsEmpty(c));
  EXPECT_FALSE(session.history.canUndo());
  EXPECT_EQ(session.stopwatches.of(1).elapsedSeconds(), 0);
}

// The givens of the grid in play are exactly the cells whose clue reaches its level.
void expectGivensOfItsLevel(const Grid& grid) {
  const int threshold = levelPercentage(grid.levels().effectiveLevel);
  for (int c = 1; c <= grid.cellCount(); ++c) {
    const bool given = grid.cellRecord(c)->clue >= threshold;
    EXPECT_EQ(grid.isGiven(c), given) << c;
    EXPECT_EQ(grid.cellIsFilled(c), given) << c;
  }
}

int givenCount(const Grid& grid) {
  int count = 0;
  for (int c = 1; c <= grid.cellCount(); ++c)
    count += grid.isGiven(c) ? 1 : 0;
  return count;
}

TEST_F(GameSessionTest, EveryBuiltInGridIsPlayedAtEachOfItsLevels) {
  const std::vector<int> expected = {1, 2, 3, 4, 5, 6};
  for (int n = 1; n <= kBuiltinGridCount; ++n) {
    ASSERT_EQ(session.loadGrid(n), GridLoad::kLoaded);
    const int own = session.collection.catalogueLevel(n);
    EXPECT_EQ(session.levelOf(n), own);
    // None of the built-in grids has the clues level 7 needs.
    const std::vector<int> levels = playableLevels(session.grid);
    EXPECT_EQ(levels, expected) << n;
    const std::vector<MenuItem> menu = levelMenu(levels, own, own, false);
    ASSERT_EQ(menu.size(), levels.size());
    EXPECT_EQ(menu[own - 1].text, "Niveau " + std::to_string(own) + " (celui de la grille)");
    EXPECT_TRUE(menu[own - 1].checked);

    int givensBefore = session.grid.cellCount();
    for (const int level : levels) {
      ScriptedTalk talk({});
      EXPECT_TRUE(session.changeLevel(talk, level)) << n << ' ' << level;
      EXPECT_TRUE(talk.asked.empty()) << "a grid without moves changes at once";
      EXPECT_EQ(session.levelOf(n), level);
      EXPECT_EQ(session.state.gridLevels[n - 1], level == own ? 0 : level);
      EXPECT_EQ(shownLevelOf(session.grid), level);
      expectGivensOfItsLevel(session.grid);
      // A harder level never gives more.
      const int givens = givenCount(session.grid);
      EXPECT_LE(givens, givensBefore) << n << ' ' << level;
      givensBefore = givens;
    }
    ScriptedTalk talk({});
    session.changeLevel(talk, own);
  }
}

TEST_F(GameSessionTest, ChangingTheLevelOfAGridWithMovesAsksFirst) {
  ASSERT_EQ(session.loadGrid(3), GridLoad::kLoaded);
  letTheTimeRun();
  ticks.advance(30000);
  const int c = emptyCell();
  session.state.selectedNumber = solutionOf(c);
  session.playCell(c);
  const Text before = encodeState(session.grid);
  const int givensAtFour = givenCount(session.grid);

  // No: the grid, its history, its level and its time stay.
  ScriptedTalk no({false});
  EXPECT_FALSE(session.changeLevel(no, 5));
  EXPECT_EQ(no.asked, std::vector<Question>{Question::kChangeLevel});
  EXPECT_EQ(no.told[0],
            "Jouer la grille #3 au niveau 5 ?\n\nElle repart de ses nombres fixes : vos nombres "
            "et vos marques sur cette grille seront effac\xE9s.");
  EXPECT_EQ(encodeState(session.grid).view(), before.view());
  EXPECT_TRUE(session.history.canUndo());
  EXPECT_EQ(session.levelOf(3), 4);
  EXPECT_EQ(session.stopwatches.of(3).elapsedSeconds(), 30);

  // Yes: afresh at level 5, its givens, its time from zero.
  ScriptedTalk yes({true});
  EXPECT_TRUE(session.changeLevel(yes, 5));
  EXPECT_EQ(yes.asked.size(), 1U);
  EXPECT_EQ(session.levelOf(3), 5);
  EXPECT_EQ(shownLevelOf(session.grid), 5);
  expectGivensOfItsLevel(session.grid);
  EXPECT_LT(givenCount(session.grid), givensAtFour);
  EXPECT_FALSE(hasPlayersMoves(session.grid));
  EXPECT_FALSE(session.history.canUndo());
  EXPECT_EQ(session.stopwatches.of(3).elapsedSeconds(), 0);

  // Marks are moves too.
  session.markCell(emptyCell(), 1);
  ScriptedTalk english({false});
  session.state.englishUi = true;
  EXPECT_FALSE(session.changeLevel(english, 4));
  EXPECT_EQ(english.told[0].substr(0, 29), "Play grid #3 at level 4?\n\nIt ");
  // A level the grid cannot be played at is no change.
  ScriptedTalk none({true});
  EXPECT_FALSE(session.changeLevel(none, 7));
  EXPECT_TRUE(none.asked.empty());

  // The level in play again restarts it, after the same question.
  ScriptedTalk again({true});
  EXPECT_TRUE(session.changeLevel(again, 5));
  EXPECT_EQ(again.asked, std::vector<Question>{Question::kChangeLevel});
  EXPECT_FALSE(hasPlayersMoves(session.grid));
  EXPECT_EQ(session.levelOf(3), 5);
}

TEST_F(GameSessionTest, TheLevelAndItsSavedGameSurviveASaveAndARestart) {
  ASSERT_EQ(session.loadGrid(3), GridLoad::kLoaded);
  ScriptedTalk talk({});
  ASSERT_TRUE(session.changeLevel(talk, 6));
  const int c = emptyCell();
  session.state.selectedNumber = solutionOf(c);
  session.playCell(c);
  const Text played = encodeState(session.grid);
  ASSERT_TRUE(session.save().written);
  std::string bytes;
  ASSERT_TRUE(readWholeFile(bytes, pathOf(kFile), 1 << 20).read());
  EXPECT_NE(bytes.find("\r\nlvl3=6\r\n"), std::string::npos);

  GameSession again;
  again.collection.fillCatalogue();
  again.readPreferences(pathOf(kFile));
  ASSERT_EQ(again.loadGrid(3), GridLoad::kLoaded);
  EXPECT_EQ(shownLevelOf(again.grid), 6);
  EXPECT_EQ(encodeState(again.grid).view(), played.view());
  // The collection's own level again leaves no line.
  ScriptedTalk yes({true});
  ASSERT_TRUE(again.changeLevel(yes, 4));
  ASSERT_TRUE(again.save().written);
  ASSERT_TRUE(readWholeFile(bytes, pathOf(kFile), 1 << 20).read());
  EXPECT_EQ(bytes.find("lvl"), std::string::npos);
}

TEST_F(GameSessionTest, ASolvedGridKeepsItsBestTimeAtItsLevel) {
  ASSERT_EQ(session.loadGrid(1), GridLoad::kLoaded);
  const int own = session.levelOf(1);
  // Grid 1 solved from its givens in the seconds given; answers the message that follows
  // the congratulation.
  const auto solveIn = [&](int seconds) {
    session.returnToGiven();
    letTheTimeRun();
    ticks.advance(seconds * 1000);
    for (int c = emptyCell(); c != 0; c = emptyCell())
      session.playCell(c, solutionOf(c));
    ScriptedTalk talk({false});
    session.finishSolved(talk);
    const std::string congratulation(
        messageOf(session.state, MessageKind::kCongratulation, 1).view());
    EXPECT_EQ(talk.told[0].substr(0, congratulation.size()), congratulation);
    return talk.told[0].substr(std::min(talk.told[0].size(), congratulation.size() + 2));
  };
  EXPECT_FALSE(session.solvedAtLevel(1));

  EXPECT_EQ(solveIn(100),
            "R\xE9solue en 1mn 40s au niveau 2.\nPremi\xE8re r\xE9solution \xE0 ce niveau : "
            "voici le temps \xE0 battre.");
  EXPECT_EQ(session.state.bestTimes.of(1, own), 100);
  EXPECT_TRUE(session.solvedAtLevel(1));
  EXPECT_EQ(solveIn(3725),
            "R\xE9solue en 1h 02mn 05s au niveau 2.\nLe meilleur temps \xE0 ce niveau reste "
            "1mn 40s.");
  EXPECT_EQ(session.state.bestTimes.of(1, own), 100);
  session.state.englishUi = true;
  EXPECT_EQ(solveIn(59), "Solved in 59 s at level 2.\nA new best time! The best was 1 min 40 s.");
  EXPECT_EQ(session.state.bestTimes.of(1, own), 59);

  // The mark goes with the level.
  ScriptedTalk talk({true});
  ASSERT_TRUE(session.changeLevel(talk, own + 1));
  EXPECT_FALSE(session.solvedAtLevel(1));
  ASSERT_TRUE(session.changeLevel(talk, own));
  EXPECT_TRUE(session.solvedAtLevel(1));

  // Without the chronometer no time is taken: the congratulation alone, the best unchanged.
  session.state.chronoEnabled = false;
  EXPECT_EQ(solveIn(10), "");
  EXPECT_EQ(session.state.bestTimes.of(1, own), 59);

  // The grid's facts end with its best time.
  EXPECT_EQ(bestTimeText(false, own, 59).view(), "Meilleur temps au niveau 2 : 59s");
}

TEST_F(GameSessionTest, TheStatesOptionsReachTheClicks) {
  ASSERT_EQ(session.loadGrid(1), GridLoad::kLoaded);
  Grid& grid = session.grid;
  // An empty cell with a given peer and an empty one.
  int c = 0, given = 0, empty = 0;
  for (int cell = emptyCell(); cell != 0 && (given == 0 || empty == 0); cell = emptyCell(cell)) {
    c = cell;
    given = empty = 0;
    for (int k = 0; k < kMaxPeers; ++k) {
      const int p = grid.peer(cell, k);
      if (given == 0 && grid.isGiven(p)) given = p;
      if (empty == 0 && p != 0 && grid.cellIsEmpty(p)) empty = p;
    }
  }
  ASSERT_NE(given, 0);
  ASSERT_NE(empty, 0);

  // A right click on a cell without marks: all six, its candidates, or one mark.
  session.markCell(c, 2);
  EXPECT_EQ(grid.marksOf(c), kAllNumbers);
  clearMarks(grid, c);
  session.state.candidatesOnly = true;
  session.markCell(c, 2);
  EXPECT_EQ(grid.marksOf(c), candidatesOf(grid, c));
  EXPECT_FALSE(hasNumber(grid.marksOf(c), grid.cellValue(given)));
  clearMarks(grid, c);
  session.state.markToggleOnly = true;
  session.markCell(c, 2);
  EXPECT_EQ(grid.marksOf(c), singleNumberSet(2));

  // A number a peer holds: the refusal names a peer holding it and a hexagon they share.
  session.state.selectedNumber = grid.cellValue(given);
  const PlayResult refused = session.playCell(c);
  EXPECT_EQ(refused.outcome, PlayOutcome::kRefused);
  ASSERT_NE(refused.blockingCell, 0);
  EXPECT_EQ(grid.cellValue(refused.blockingCell), grid.cellValue(given));
  EXPECT_NE(refused.sharedHexagon, 0);

  // A placement takes its number from the peers' marks only with the option, and undo
  // gives it back.
  const int n = solutionOf(c);
  session.state.selectedNumber = n;
  for (const bool clean : {false, true}) {
    session.state.cleanMarks = clean;
    grid.setMarks(empty, singleNumberSet(n));
    EXPECT_EQ(session.playCell(c).outcome, PlayOutcome::kPlaced) << clean;
    EXPECT_EQ(grid.marksOf(empty), clean ? 0 : singleNumberSet(n)) << clean;
    session.history.undoMove(grid);
    EXPECT_EQ(grid.marksOf(empty), singleNumberSet(n)) << clean;
  }
}

// A grid solved with hints is no record, says how many it took, and keeps its count through
// a save and a new session; a fresh start forgets it.
TEST_F(GameSessionTest, AHintedSolveIsNoBestTimeAndItsHintsAreSaved) {
  ASSERT_EQ(session.loadGrid(1), GridLoad::kLoaded);
  letTheTimeRun();
  ticks.advance(7000);
  for (int taken = 0; taken < 2; ++taken) {
    const Hint hint = session.hint();
    ASSERT_EQ(hint.kind, HintKind::kStep);
    if (taken == 0) session.playHint(hint);
  }
  EXPECT_EQ(session.hintsTaken, 2) << "shown or placed, each counts";
  ASSERT_TRUE(session.save().written);
  std::string bytes;
  ASSERT_TRUE(readWholeFile(bytes, pathOf(kFile), 1 << 20).read());
  EXPECT_NE(bytes.find("\r\nhnt1=2\r\n"), std::string::npos) << bytes;

  GameSession again;
  again.collection.fillCatalogue();
  again.readPreferences(pathOf(kFile));
  ASSERT_EQ(again.loadGrid(1), GridLoad::kLoaded);
  EXPECT_EQ(again.hintsTaken, 2);
  for (int c = 1; c <= again.grid.cellCount(); ++c) {
    if (again.grid.cellIsEmpty(c)) again.playCell(c, again.grid.cellRecord(c)->solution);
  }
  ScriptedTalk talk({false});
  again.finishSolved(talk);
  EXPECT_NE(talk.told[0].find(" au niveau 2 avec 2 indices.\nR\xE9solue avec des indices, elle "
                              "ne compte pas comme meilleur temps."),
            std::string::npos)
      << talk.told[0];
  EXPECT_FALSE(again.state.bestTimes.of(1, again.levelOf(1)));
  EXPECT_FALSE(again.solvedAtLevel(1));

  again.returnToGiven();
  EXPECT_EQ(again.hintsTaken, 0);
  ASSERT_TRUE(again.save().written);
  ASSERT_TRUE(readWholeFile(bytes, pathOf(kFile), 1 << 20).read());
  EXPECT_EQ(bytes.find("hnt"), std::string::npos) << "no hints, no line";
}

// Loading a grid asks first; the question says the moves since the last save go, only when
// there are any, in the player's language.
TEST_F(GameSessionTest, TheLoadQuestionSaysWhenMovesWillBeLost) {
  ASSERT_EQ(session.loadGrid(1), GridLoad::kLoaded);
  const std::string french =
      "Les coups jou\xE9s sur la grille #1 depuis son dernier "
      "enregistrement seront perdus.";
  const std::string english = "The moves made on grid #1 since it was last saved will be lost.";
  const auto question = [&](int n) {
    ScriptedTalk talk({false});
    session.confirmLoad(talk, n);
    session.resumeAfterDialog();
    return talk.told.at(0);
  };
  EXPECT_EQ(question(2), messageOf(session.state, MessageKind::kLoadGridQuestion, 2).view());
  const int c = emptyCell();
  session.playCell(c, solutionOf(c));
  EXPECT_EQ(question(2),
            std::string(messageOf(session.state, MessageKind::kLoadGridQuestion, 2).view()) +
                "\n\n" + french);
  session.state.englishUi = true;
  EXPECT_NE(question(1).find("\n\n" + english), std::string::npos);
  ASSERT_TRUE(session.save().written);
  EXPECT_EQ(question(2).find(english), std::string::npos) << "saved: nothing to lose";
}

// Another game saved moves on the grid in play; this one, which made none since it read the
// file, yields the grid to them, and after a save of its own made no further move either.
TEST_F(GameSessionTest, AGameWithNoMoveSinceItsLoadOrSaveYieldsTheGridToAnothersMoves) {
  GameSession other;
  other.collection.fillCatalogue();
  other.readPreferences(pathOf(kFile));
  ASSERT_EQ(session.loadGrid(1), GridLoad::kLoaded);
  ASSERT_EQ(other.loadGrid(1), GridLoad::kLoaded);
  const auto savedGridOne = [&] {
    ShellState state;
    GridStopwatches stopwatches;
    loadPreferences(state, stopwatches, pathOf(kFile));
    return std::string(TextView(state.savedGridStates.item(1)).view());
  };
  const auto play = [&](GameSession& game, int c) {
    game.playCell(c, game.grid.cellRecord(c)->solution);
    return std::string(encodeState(game.grid).view());
  };

  play(other, emptyCell());
  const std::string others = play(other, emptyCell(emptyCell()));
  ASSERT_TRUE(other.save().written);
  PreferencesSave save = session.save();
  ASSERT_TRUE(save.written);
  EXPECT_TRUE(save.replacedGrids.empty());
  EXPECT_EQ(savedGridOne(), others) << "a look does not wipe another game's moves";

  // A move here wins over them, and says so; then the other game moves again, and a save
  // here with no new move keeps its moves too.
  const std::string mine = play(session, emptyCell());
  save = session.save();
  EXPECT_EQ(save.replacedGrids, std::vector<int>{1});
  EXPECT_EQ(savedGridOne(), mine);
  const std::string othersAgain = play(other, emptyCell(emptyCell(emptyCell())));
  ASSERT_TRUE(other.save().written);
  ASSERT_TRUE(session.save().written);
  EXPECT_EQ(savedGridOne(), othersAgain);
  EXPECT_EQ(encodeState(session.grid).view(), mine) << "the board in play stays as it is";
}

// A save_racer process, holding its save until the test lets it go.
class Racer {
 public:
  Racer(const std::string& file, int grid) {
    int in[2];
    int out[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    std::string program = QIRO_SAVE_RACER;
    std::string path = file;
    std::string number = std::to_string(grid);
    char* argv[] = {program.data(), path.data(), number.data(), nullptr};
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    input_ = in[1];
    output_ = ::fdopen(out[0], "r");
  }
  ~Racer() {
    go();
    if (output_ != nullptr) std::fclose(output_);
    if (pid_ != 0) ::waitpid(pid_, nullptr, 0);
  }
  Racer(const Racer&) = delete;
  Racer& operator=(const Racer&) = delete;

  std::string line() {
    char buffer[4096];
    if (output_ == nullptr || std::fgets(buffer, sizeof buffer, output_) == nullptr) return "";
    std::string said(buffer);
    if (!said.empty() && said.back() == '\n') said.pop_back();
    return said;
  }
  // Closes its input: it saves at once.
  void go() {
    if (input_ >= 0) ::close(input_);
    input_ = -1;
  }
  int exitStatus() {
    int status = 0;
    if (pid_ == 0 || ::waitpid(pid_, &status, 0) != pid_) return -1;
    pid_ = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

 private:
  pid_t pid_ = 0;
  int input_ = -1;
  std::FILE* output_ = nullptr;
};

// Two, then three games in their own processes, each with a move on its own grid, save at
// the same moment, round after round: the file keeps every game's moves every time.
TEST_F(GameSessionTest, GamesSavingAtTheSameMomentKeepEveryonesMoves) {
  const std::string file(pathOf(kFile).view());
  for (const int games : {2, 3}) {
    std::filesystem::remove(native(kFile));
    for (int round = 0; round < 20; ++round) {
      std::vector<std::unique_ptr<Racer>> racers;
      for (int n = 1; n <= games; ++n) {
        racers.push_back(std::make_unique<Racer>(file, n));
        ASSERT_EQ(racers.back()->line(), "ready") << games << " games, round " << round;
      }
      for (const auto& racer : racers)
        racer->go();
      std::vector<std::string> states;
      for (const auto& racer : racers) {
        const std::string said = racer->line();
        ASSERT_TRUE(said.starts_with("saved ")) << said;
        states.push_back(said.substr(6));
        EXPECT_EQ(racer->exitStatus(), 0);
      }
      ShellState state;
      GridStopwatches stopwatches;
      ASSERT_FALSE(loadPreferences(state, stopwatches, pathOf(kFile)).unreadable());
      for (int n = 1; n <= games; ++n) {
        ASSERT_EQ(TextView(state.savedGridStates.item(n)).view(), states[n - 1])
            << games << " games, round " << round << ": grid " << n << "'s moves lost";
      }
    }
  }
}

// A small generated grid not yet played, from a seed.
GeneratedGame freshGeneratedGame(std::uint64_t seed) {
  const GenerateRequest request{
      .board = {BoardShape::kTriangle, 3}, .difficulty = Difficulty::kEasy, .seed = seed};
  return newGeneratedGame(*generateGrid(request), request);
}

TEST_F(GameSessionTest, AGeneratedGridPlayedAndSavedComesBackAfterARestart) {
  ASSERT_EQ(session.loadGrid(2), GridLoad::kLoaded);
  const GeneratedGame fresh = freshGeneratedGame(1);
  ASSERT_EQ(session.loadGenerated(fresh), GridLoad::kLoaded);
  EXPECT_TRUE(session.playingGenerated());
  EXPECT_EQ(shownLevelOf(session.grid), fresh.level);
  letTheTimeRun();
  const int c = emptyCell();
  session.playCell(c, solutionOf(c));
  ticks.advance(7000);
  const Text played = encodeState(session.grid);
  ASSERT_TRUE(session.save().written);
  std::string bytes;
  ASSERT_TRUE(readWholeFile(bytes, pathOf(kFile), 1 << 20).read());
  EXPECT_NE(bytes.find("\r\ngri=2\r\n"), std::string::npos) << "the built-in grid it came from";
  EXPECT_NE(bytes.find("\r\ngenp=1\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\r\ngen1=" + fresh.id + ";triangle 3;0;"), std::string::npos);

  GameSession again;
  again.collection.fillCatalogue();
  again.readPreferences(pathOf(kFile));
  ASSERT_EQ(again.state.currentGridNumber, kGeneratedGridNumber);
  ASSERT_EQ(again.loadGrid(again.state.currentGridNumber), GridLoad::kLoaded);
  EXPECT_EQ(encodeState(again.grid).view(), played.view());
  EXPECT_EQ(again.stopwatches.of(kGeneratedGridNumber).elapsedSeconds(), 7);
  EXPECT_EQ(shownLevelOf(again.grid), fresh.level);
  // The column's grids still load the built-in ones, and the generated one stays kept.
  ASSERT_EQ(again.loadGrid(2), GridLoad::kLoaded);
  EXPECT_FALSE(again.playingGenerated());
  ASSERT_TRUE(again.save().written);
  GameSession third;
  third.readPreferences(pathOf(kFile));
  EXPECT_EQ(third.state.currentGridNumber, 2);
  ASSERT_EQ(third.state.generatedGames.size(), 1U);
  EXPECT_EQ(third.state.generatedGames.front().state, std::string(played.view()));
}

TEST_F(GameSessionTest, TheLastTwentyGeneratedGridsAreKeptAndAFileWithoutThemHasNoLine) {
  ASSERT_EQ(session.loadGrid(1), GridLoad::kLoaded);
  session.playCell(emptyCell(), solutionOf(emptyCell()));
  ASSERT_TRUE(session.save().written);
  std::string bytes;
  ASSERT_TRUE(readWholeFile(bytes, pathOf(kFile), 1 << 20).read());
  EXPECT_EQ(bytes.find("gen"), std::string::npos);

  std::vector<std::string> ids;
  for (std::uint64_t seed = 1; seed <= 21; ++seed) {
    const GeneratedGame game = freshGeneratedGame(seed * 7);
    ids.push_back(game.id);
    ASSERT_EQ(session.loadGenerated(game), GridLoad::kLoaded) << seed;
  }
  ASSERT_TRUE(session.save().written);
  GameSession again;
  again.readPreferences(pathOf(kFile));
  ASSERT_EQ(again.state.generatedGames.size(), 20U);
  for (std::size_t i = 0; i < 20; ++i)
    EXPECT_EQ(again.state.generatedGames[i].id, ids[20 - i]) << "the last played first";
}

TEST_F(GameSessionTest, GamesSavingInTurnKeepEachOthersGeneratedGrids) {
  GameSession other;
  other.collection.fillCatalogue();
  other.readPreferences(pathOf(kFile));
  const GeneratedGame mine = freshGeneratedGame(3);
  const GeneratedGame theirs = freshGeneratedGame(4);
  ASSERT_EQ(session.loadGenerated(mine), GridLoad::kLoaded);
  ASSERT_TRUE(session.save().written);
  ASSERT_EQ(other.loadGenerated(theirs), GridLoad::kLoaded);
  ASSERT_TRUE(other.save().written);
  GameSession reader;
  reader.readPreferences(pathOf(kFile));
  ASSERT_EQ(reader.state.generatedGames.size(), 2U);
  EXPECT_EQ(reader.state.generatedGames[0].id, theirs.id);
  EXPECT_EQ(reader.state.generatedGames[1].id, mine.id);
}

// A solved generated grid's time is a best among grids of its board and grade, kept in the
// file; the congratulation speaks of this grid, not of a built-in one.
TEST_F(GameSessionTest, AGeneratedGridSolvedKeepsABestTimeForItsBoardAndGrade) {
  const GeneratedGame first = freshGeneratedGame(11);
  ASSERT_EQ(session.loadGenerated(first), GridLoad::kLoaded);
  letTheTimeRun();
  ticks.advance(90000);
  for (int c = emptyCell(); c != 0; c = emptyCell())
    session.playCell(c, solutionOf(c));
  ASSERT_TRUE(session.grid.allFilled());
  ScriptedTalk talk({true});
  session.finishSolved(talk);
  ASSERT_GE(talk.told.size(), 1U);
  EXPECT_EQ(talk.told[0].rfind(std::string(generatedCongratulation(false).view()), 0), 0U)
      << talk.told[0];
  EXPECT_EQ(session.state.generatedBests.of("triangle 3", 0), 90);
  EXPECT_TRUE(session.state.generatedGames.front().solved);

  GameSession again;
  again.readPreferences(pathOf(kFile));
  EXPECT_EQ(again.state.generatedBests.of("triangle 3", 0), 90);
  EXPECT_TRUE(again.state.generatedGames.front().solved);
  EXPECT_FALSE(again.state.generatedBests.of("triangle 3", 1).has_value()) << "another grade";
}

// The new grid dialog's last answer as the file keeps it: what this version cannot make is
// left aside, and the dialog opens on its own choice.
TEST(NewGridChoiceLine, ReadsBackAndRefusesWhatNoBoardMakes) {
  const NewGridChoice choice{.board = {BoardShape::kParallelogram, 3, 4},
                             .difficulty = Difficulty::kHard};
  EXPECT_EQ(newGridChoiceText(choice), "parallelogram 3x4;2");
  EXPECT_EQ(newGridChoiceOf("parallelogram 3x4;2"), choice);
  for (const std::string_view bad : {"", "ring 9;1", "blob 30;4", "star 3;0", "hexagon 3",
                                     "hexagon;1", "hexagon 3;-1", "parallelogram 3;1"})
    EXPECT_FALSE(newGridChoiceOf(bad).has_value()) << bad;
}

}  // namespace
}  // namespace qiro
