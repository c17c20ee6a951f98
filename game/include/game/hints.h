// Hints: the next step a person could find in a position, named by the reasoning that finds
// it, with what proves it; or, first, the player's numbers that differ from the solution and
// the pencil marks that leave out its number.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "game/grid.h"
#include "game/move_history.h"
#include "game/number_set.h"

namespace qiro {

// The reasoning a step needs, simplest first. The first three place a number; the others
// rule numbers out of cells. The strategies behind them are a table in the same order
// (game/hint_engine.h).
enum class Technique {
  kLastCorner,     // a full hexagon's one empty corner takes the number it lacks
  kOnlyNumber,     // a cell whose peers leave one number
  kOnlyCorner,     // a number that fits only one corner of a full hexagon
  kSharedCorners,  // a number locked into the corners two hexagons share
  kPair,           // two corners of a hexagon that take two numbers between them
  kTriple,         // three corners that take three numbers between them
  kHiddenPair,     // two numbers of a full hexagon that fit only the same two corners
  kChain,          // the other numbers of a cell lead, step by step, to a cell with none
};
// How many techniques there are, from the table.
int techniqueCount();
// As qiro-tool prints it: "last-corner", "only-number", "only-corner", "shared-corners",
// "pair", "triple", "hidden-pair", "chain".
std::string_view techniqueName(Technique technique);
// How hard a person finds it, for grading a grid by the steps it needs: 1 for the last
// corner, rising with the techniques' order to 30 for a chain.
int techniqueWeight(Technique technique);

enum class HintKind {
  kStep,         // a number a person can find: cell, number, technique and the proof
  kElimination,  // numbers a person can rule out of cells: ruledOut, technique and the proof
  kWrong,        // some of the player's numbers differ from the solution: wrong lists them
  kWrongMarks,   // some cells' pencil marks leave out the solution's number: wrong lists them
  kReveal,       // no technique applies: cell and number are the solution's, to reveal on request
  kSolved,       // every cell is filled, and right
};

// How a step's number is placed in the end.
enum class Placement {
  kCell,    // the one number the cell's peers (and the eliminations) leave it
  kCorner,  // the one corner of hexagons[0], a full hexagon, left for the number
};

// One link of a chain: a number in a cell.
struct ChainLink {
  int cell = 0;
  int number = 0;
  friend bool operator==(const ChainLink&, const ChainLink&) = default;
};

// Numbers ruled out of a cell.
struct RuledOut {
  int cell = 0;
  NumberSet numbers = 0;
  friend bool operator==(const RuledOut&, const RuledOut&) = default;
};

struct Hint {
  HintKind kind = HintKind::kSolved;
  int cell = 0;
  int number = 0;
  Technique technique = Technique::kOnlyNumber;  // the hardest reasoning the step needs
  Placement placement = Placement::kCell;
  // Entries of the grid's touching list (as a clash's hexagon is): the hexagons that force
  // the step; for kCorner the hexagon of the corner first.
  std::vector<int> hexagons;
  // The cells whose numbers rule out the other numbers of the cell, or the other corners.
  std::vector<int> ruling;
  // The numbers the step's sentence names: for kCell the numbers its peers hold; for an
  // elimination the numbers it rules out.
  std::vector<int> numbers;
  // kWrong, kWrongMarks: the player's cells whose numbers or marks are wrong, ascending.
  std::vector<int> wrong;
  // kElimination: the cells and the numbers ruled out of each, by cell.
  std::vector<RuledOut> ruledOut;
  // A chain: the number assumed (the one the chain rules out) in its cell, then the numbers
  // it forces in turn, only those the break needs. The last link is where it breaks: a cell
  // left with no number (number 0), or a number left with no corner in the last of
  // hexagons (cell 0).
  std::vector<ChainLink> chain;
};

// The next hint for the grid's position: its values (given and the player's) and, in a cell
// that has pencil marks, those marks as the numbers it may take. The grid must be prepared
// for play with its solution loaded. Never guesses, and never proposes a number that
// differs from the solution nor rules out the solution's.
Hint nextHint(const Grid& grid);

// The pencil marks an elimination leaves a cell: its marks, or without marks the numbers no
// peer holds, less the numbers ruled out.
NumberSet marksAfter(const Grid& grid, const RuledOut& ruledOut);
// Gives each cell of an elimination hint the marks it leaves; answers what changed, for the
// move history.
std::vector<MarksChange> applyElimination(Grid& grid, const Hint& hint);

// How much a step adds to a grid's score: its technique's weight, and for a chain two more
// for each placement between the assumption and the break. 0 for other hints.
int stepWeight(const Hint& hint);

// A grid-level's grade, after the hardest technique its hints need: easy for the last cell
// of a hexagon and a cell's only number, medium for a number's only place in a hexagon,
// hard for eliminations, expert for chains.
enum class Difficulty { kEasy, kMedium, kHard, kExpert };
Difficulty difficultyOf(Technique hardest);
// "easy", "medium", "hard", "expert".
std::string_view difficultyName(Difficulty difficulty);

// What following the hints to the end did to a grid: each step and each reveal played.
struct HintRun {
  int steps = 0;  // placements and eliminations
  int reveals = 0;
  int score = 0;          // the steps' weights added up
  std::vector<int> uses;  // steps per technique, in the enum's order
  bool solved = false;    // false when some player's number or mark is wrong, or a reveal has none
  // The hardest technique of the steps, when there was one.
  bool anySteps() const { return steps > 0; }
  Technique hardest() const;
};
// Plays every step and every reveal until the grid is solved or a hint has nothing to
// play. The grid keeps the numbers placed and the marks the eliminations left. observe, when
// given, sees every hint but the last "solved" one, with the grid as it stands before it.
using HintObserver = std::function<void(const Hint& hint, const Grid& before)>;
HintRun followHints(Grid& grid, const HintObserver& observe = {});

// One step of a solution path, with the position it is found in.
struct PathStep {
  Hint hint;
  PlayPosition before;
};
struct SolutionPath {
  std::vector<PathStep> steps;  // every hint the path takes, in order
  HintRun run;
};
// The hints' path from the grid's position, followed on a copy: the grid is left as it is.
SolutionPath solutionPath(const Grid& grid);

// The grade and score of the hints' path from the givens of a level.
struct LevelGrade {
  int level = 0;
  Difficulty difficulty = Difficulty::kEasy;
  int score = 0;
};
// One level of the grid, followed on a copy of the grid from its givens.
LevelGrade levelGrade(const Grid& grid, int level);
// Every level the grid plays at, in turn.
std::vector<LevelGrade> levelGrades(const Grid& grid);

}  // namespace qiro
