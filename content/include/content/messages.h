// Every question and notice of the game, composed in the language asked for.
#pragma once

#include "text/text.h"

namespace qiro {

enum class Language { kFrench, kEnglish };

// The messages of the game, by what they say; their numbers are the kinds the developer
// tool prints.
enum class MessageKind {
  kHelpNotice = 2,
  kInfoPage4 = 3,
  kLoadGridQuestion = 4,   // argument1: the grid number
  kGridInUseQuestion = 5,  // argument1: the grid number
  kCongratulation = 6,     // argument1: the grid number
  kGridFacts = 7,          // argument1: the grid's name, argument2: its number of cells
  kPauseQuestion = 8,
  kQuitQuestion = 9,
  kFixedNumbersQuestion = 10,
  kSaveQuestion = 11,
  kSaveSolvedQuestion = 12,
  kInfoPage5 = 13,
  kInfoPage3 = 14,
  kInfoPage2 = 15,
};

// The first and last message kinds; every other kind composes to the empty text.
constexpr int kFirstMessageKind = 2;
constexpr int kLastMessageKind = 15;

// A line break is "\n", a blank line "\n\n".
Text composeMessage(MessageKind kind, TextView argument1, TextView argument2, Language language);

}  // namespace qiro
