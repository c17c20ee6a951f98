// Hints: the next step a person could find in a position, named by the reasoning that finds
// it, with what proves it; or, first, the player's numbers that differ from the solution.
#pragma once

#include <string_view>
#include <vector>

#include "game/grid.h"

namespace qiro {

// The reasoning a step needs, simplest first. A step is always a placement: the eliminations
// of the harder techniques lead to a cell with one number left, or to a number with one
// corner left in a full hexagon.
enum class Technique {
  kLastCorner,     // a full hexagon's one empty corner takes the number it lacks
  kOnlyNumber,     // a cell whose peers leave one number
  kOnlyCorner,     // a number that fits only one corner of a full hexagon
  kSharedCorners,  // a number locked into the corners two hexagons share
  kPair,           // two corners of a hexagon that take two numbers between them
  kTriple,         // three corners that take three numbers between them
  kHiddenPair,     // two numbers of a full hexagon that fit only the same two corners
  kHiddenTriple,   // three numbers that fit only the same three corners
  kChain,          // the other numbers of a cell lead, step by step, to a cell with none
};
// As qiro-tool prints it: "last-corner", "only-number", "only-corner", "shared-corners",
// "pair", "triple", "hidden-pair", "hidden-triple", "chain".
std::string_view techniqueName(Technique technique);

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
};

// The next hint for the grid's position: its values (given and the player's; pencil marks
// play no part). The grid must be prepared for play with its solution loaded. Never guesses,
// and never proposes a number that differs from the solution.
Hint nextHint(Grid& grid);

}  // namespace qiro
