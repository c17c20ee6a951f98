// What the game's flow asks of whoever shows it: boxes to read or answer, and sounds. The
// main window answers with the program's message boxes and tones; a test answers from a
// script and keeps what it was told.
#pragma once

#include "shell/sounds.h"
#include "text/text.h"

namespace qiro {

// The Yes/No questions, by what they ask.
enum class Question {
  kQuit,           // stop icon, No by default
  kPause,          // exclamation icon, No by default
  kReturnToFixed,  // exclamation icon, No by default
  kLoadGrid,       // question mark, Yes by default
  kSave,           // question mark, Yes by default
  kSaveSolved,     // question mark, Yes by default
  kChangeLevel,    // exclamation icon, No by default: the grid's moves would be lost
};

class Conversation {
 public:
  virtual ~Conversation() = default;
  // An information box with OK.
  virtual void tell(TextView text) = 0;
  // True for Yes.
  virtual bool ask(Question question, TextView text) = 0;
  // Returns once the sound has ended.
  virtual void play(Sound sound) = 0;

 protected:
  Conversation() = default;
  Conversation(const Conversation&) = default;
  Conversation& operator=(const Conversation&) = default;
};

}  // namespace qiro
