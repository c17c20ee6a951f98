// The sentence a hint shows beside the board, in the player's language.
#pragma once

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

}  // namespace qiro
