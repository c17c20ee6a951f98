// Hints: the next step a person could find in a position, named by the reasoning that finds
// it, with what proves it; or, first, the player's numbers that differ from the solution.
#pragma once

#include <string_view>
#include <vector>

#include "game/grid.h"

namespace qiro {

// The reasoning a step needs, simplest first. A step is always a placement: the eliminations
// of the harder techniques lead to a cell with one number left, or to a number with one
// corner left in a full hexagon. The strategies behind them are a table in the same order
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
  kStep,    // a number a person can find: cell, number, technique and the proof
  kWrong,   // some of the player's numbers differ from the solution: wrong lists them
  kReveal,  // no technique applies: cell and number are the solution's, to reveal on request
  kSolved,  // every cell is filled, and right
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
  // The numbers the step's sentence names: for kCell the numbers its peers hold; for a pair,
  // a triple or shared corners the numbers they set aside.
  std::vector<int> numbers;
  // kWrong: the player's cells whose numbers differ from the solution, ascending.
  std::vector<int> wrong;
  // kChain: the number assumed (the one the chain rules out) in its cell, then the numbers
  // it forces in turn. The last link is where it breaks: a cell left with no number
  // (number 0), or a number left with no corner in the last of hexagons (cell 0).
  std::vector<ChainLink> chain;
};

// The next hint for the grid's position: its values (given and the player's; pencil marks
// play no part). The grid must be prepared for play with its solution loaded. Never guesses,
// and never proposes a number that differs from the solution.
Hint nextHint(const Grid& grid);

// What following the hints to the end did to a grid: each step and each reveal placed.
struct HintRun {
  int steps = 0;
  int reveals = 0;
  std::vector<int> uses;  // steps per technique, in the enum's order
  bool solved = false;    // false when some player's number is wrong, or a reveal has none
  // The hardest technique of the steps, when there was one.
  bool anySteps() const { return steps > 0; }
  Technique hardest() const;
};
// Places every step and every reveal until the grid is solved or a hint has nothing to
// place. The grid keeps the numbers placed.
HintRun followHints(Grid& grid);

}  // namespace qiro
