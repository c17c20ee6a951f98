// The boxes of the main window: every question and notice in the language of the moment,
// each with the icon and default button of its use.
#pragma once

#include <string_view>

#include "shell/shell_state.h"
#include "text/text.h"

namespace qiro {

// Message kind in the current language; kinds 4 to 6 take a grid number.
Text messageOf(const ShellState& state, int kind, TextView argument1 = {}, TextView argument2 = {});
Text messageOf(const ShellState& state, int kind, int gridNumber);

// The Yes/No questions, by what they ask.
enum class Question {
  kQuit,           // stop icon, No by default
  kPause,          // exclamation icon, No by default
  kReturnToFixed,  // exclamation icon, No by default
  kLoadGrid,       // question mark, Yes by default
  kSave,           // question mark, Yes by default
  kSaveSolved,     // question mark, Yes by default
};
// True for Yes.
bool askQuestion(Question question, TextView text);
// An information page with OK and Cancel: true for OK.
bool showPage(TextView text);
// An information box with OK.
void showNotice(TextView text);

// What the player reads when a save could not be written: the game goes on as it was.
Text saveFailureText(bool english, std::string_view reason);

}  // namespace qiro
