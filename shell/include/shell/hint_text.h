// The sentence a hint shows beside the board, in the player's language.
#pragma once

#include <string>
#include <vector>

#include "game/hints.h"
#include "text/text.h"

namespace qiro {

// One sentence: what the step is and why, in the rules pages' terms; for a reveal, how to
// reveal the cell; for wrong numbers, how many there are.
Text hintSentence(const Hint& hint, bool english);
// What a step's first showing says: the kind of reasoning and where (the hexagons tinted),
// without the cell or the numbers. Other hints say their sentence.
Text hintOutline(const Hint& hint, bool english);
// A technique's name and what it is, for a player who has not met it.
Text techniqueExplanation(Technique technique, bool english);
// A technique's name alone: "Seul nombre", "Only number".
Text techniqueTitle(Technique technique, bool english);

// The solution path as its dialog lists it: how many steps, a line a hint ("12. Only number:
// 4 in B:AF", "13. Shared cells: B:AF not 1, 2; C:AB not 1", "14. To reveal: 5 in :AB",
// wrong numbers and marks unnumbered), then the steps per technique and the score.
struct PathTexts {
  std::string heading;
  std::vector<std::string> lines;
  std::string footer;
};
PathTexts pathTexts(const Grid& grid, const SolutionPath& path, bool english);

}  // namespace qiro
