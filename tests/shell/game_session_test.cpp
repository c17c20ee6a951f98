// Tests of a game session without any window: a grid played from its load to the solved
// grid and its save, the rules screen's round trip, and loads that cannot happen.
#include "shell/game_session.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/game_state.h"
#include "platform/clock.h"
#include "shell/dialogs.h"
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
  EXPECT_EQ(talk.told,
            (std::vector<std::string>{
                std::string(messageOf(session.state, MessageKind::kCongratulation, 3).view()),
                std::string(messageOf(session.state, MessageKind::kSaveSolvedQuestion).view())}));
  ASSERT_TRUE(exists(kFile));

  // Filled, the grid's time is final.
  EXPECT_FALSE(session.stopwatches.of(3).running());
  const int seconds = session.stopwatches.of(3).elapsedSeconds();
  EXPECT_EQ(seconds, 2 * moves);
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
  session.state.savedGridStates.append(Text(bytes));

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

}  // namespace
}  // namespace qiro
