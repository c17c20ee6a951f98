// One game: everything that changes while it is played, owned in one place, and the moves of
// the game's flow that need no window. The program makes one in main(); the tools and each
// test make their own.
#pragma once

#include <vector>

#include "content/grid_collection.h"
#include "game/grid.h"
#include "game/hints.h"
#include "game/move_history.h"
#include "game/moves.h"
#include "render/board.h"
#include "shell/conversation.h"
#include "shell/preferences.h"
#include "shell/shell_state.h"
#include "text/text.h"
#include "text/text_list.h"
#include "toolkit/stopwatch.h"

namespace qiro {

enum class GridLoad {
  kLoaded,
  // Its saved game does not fit it: the given numbers, and the saved ones that fit.
  kSavedGameMended,
  kNoSuchGrid,
};

// Where a selected number comes from.
enum class NumberSource { kKeyboard, kSelector, kFixedCell };

struct GameSession {
  GameSession() = default;
  // The board refers to the grid beside it: a session stays where it was made.
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Reads the preferences file at path into the state and the stopwatches, and gives the
  // board its zoom step; answers what the reading found.
  PreferencesLoad readPreferences(TextView path);
  // Keeps the game of the grid in play among the saved games, when this game changed it
  // since it was loaded or saved, and writes the file.
  PreferencesSave save();

  // Loads grid n of the catalogue at its level with its saved game; a grid without one starts
  // afresh (given numbers, no marks), and the history is emptied. Changes nothing when n
  // names no grid. A level the grid cannot be played at gives way to the collection's.
  GridLoad loadGrid(int n);
  // Loads a generated grid from what is kept of it (its ID, level, saved game, time and
  // hints): it becomes the grid in play and the first of the generated games. A game whose
  // ID is not sound changes nothing (kNoSuchGrid). Grid number kGeneratedGridNumber loads
  // the first of the generated games.
  GridLoad loadGenerated(GeneratedGame game);
  bool playingGenerated() const { return state.currentGridNumber == kGeneratedGridNumber; }
  // The level grid n is played at: the player's choice, else the collection's; 0 for no grid.
  int levelOf(int n) const;
  // Whether grid n has a best time at the level it is played at.
  bool solvedAtLevel(int n) const;
  // The grid in play at one of its levels (the one in play too), afresh with its time at
  // zero, once the player agrees to lose the moves it has; answers whether it started afresh.
  bool changeLevel(Conversation& talk, int level);
  // Plays the selected number in cell c, as a click does, by the options of the state.
  PlayResult playCell(int c) { return playCell(c, state.selectedNumber); }
  // Plays number n (0 erases) in cell c, the selected number left as it is.
  PlayResult playCell(int c, int n);
  // What a right click on mark (1 to 6, anything else none) of cell c does, by the options
  // of the state.
  void markCell(int c, int mark);
  // Pencil mark (1 to 6) of cell c on or off, whatever the right-click options say.
  void toggleMark(int c, int mark);
  // The given numbers again, without history, the grid's time from zero.
  void returnToGiven();
  // The next step a person could find on the grid in play, or the numbers that are wrong;
  // each one that tells something counts among the grid's hints.
  Hint hint();
  // Every hint from the position in play to the end, counted as one hint when it has any.
  SolutionPath solutionPath();
  // A hint's number placed as an ordinary move (undo takes it back); a revealed one is kept
  // among the revealed cells. An elimination gives its cells their marks less the numbers
  // ruled out, as one move that undo takes back. Other hints change nothing.
  PlayResult playHint(const Hint& hint);
  // Runs the stopwatch of the grid in play when the state allows it and stops the others; a
  // filled grid's time is final.
  void updateChronometer();

  // Nothing of the game's time runs while a box is open.
  void pauseForDialog();
  void resumeAfterDialog();
  // The number a click places (0 erases), 0 to 6; others change nothing. Six sixes in a row
  // show the peer links, any other number hides them.
  void selectNumber(NumberSource source, int n);

  // The flow of the commands, through the boxes and sounds of talk.
  // A grid just solved: its sound, its time stopped for good and compared with the best at its
  // level, the congratulation with the time, and the offer to save it.
  void finishSolved(Conversation& talk);
  // Saves, after a question when askFirst; answers the player's answer.
  bool saveAsking(Conversation& talk, bool askFirst);
  // Saves and tells what the player must know of it: a failure, a file kept aside, grids
  // of another game replaced.
  void saveAndTell(Conversation& talk);
  // The given numbers again, once the player confirms.
  void askReturnToGiven(Conversation& talk);
  // Whether the grid in play differs from its saved game: a load would lose those moves.
  bool hasUnsavedMoves() const;
  // Whether to load grid n: the question names it, or says it is the grid in play, and adds
  // that the moves since the last save will be lost when there are any. The dialog pause
  // lasts until the load is over.
  bool confirmLoad(Conversation& talk, int n);
  // The rules screen: entered with the game in play kept aside; left after the grid has been
  // loaded again, with the game put back.
  void enterRules();
  void leaveRules();

  ShellState state;
  // The grid in play and its display.
  Grid grid;
  Board board{grid};
  // The moves of the grid in play, for undo and redo.
  MoveHistory history;
  // Each built-in grid's time.
  GridStopwatches stopwatches;
  // Where grids are loaded from.
  GridCollection collection;
  // The preferences and saved games.
  PreferencesFile file{Text()};
  // The cells of the grid in play whose number a hint revealed; forgotten when the grid is
  // loaded or goes back to its given numbers.
  std::vector<int> revealedCells;
  // The hints the grid in play has taken since it started afresh: its saved game's at a
  // load, none at a fresh start.
  int hintsTaken = 0;

  // The grade of every level of the grid in play, worked out the first time it is asked.
  const std::vector<LevelGrade>& levelGrades();

 private:
  // The rules screen keeps the game in play aside and puts it back, history included.
  void keepGameForRules();
  void restoreGameAfterRules();
  Text rulesSnapshot_;
  TextList rulesHistory_;
  int rulesCursor_ = 0;
  int gradesOf_ = 0;  // the grid number grades_ hold, 0 for none
  std::vector<LevelGrade> grades_;
  std::vector<int> rulesRevealed_;
  // Sixes selected in a row.
  int sixCount_ = 0;
  // The state text of the grid in play as its saved game stands among savedGridStates: a save
  // finds the grid changed only when it encodes to something else, or when its saved game
  // did not fit (mended), which the next save replaces.
  Text savedState_;
  bool savedGameMended_ = false;
};

}  // namespace qiro
