// The boxes of the main window: every question and notice in the language of the moment,
// each with the icon and default button of its use.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "content/messages.h"
#include "platform/form_dialog.h"
#include "platform/list_dialog.h"
#include "platform/message_box.h"
#include "shell/best_times.h"
#include "shell/conversation.h"
#include "shell/preferences.h"
#include "shell/shell_state.h"
#include "text/text.h"

namespace qiro {

// Message kind in the current language; kinds 4 to 6 take a grid number.
Text messageOf(const ShellState& state, MessageKind kind, TextView argument1 = {},
               TextView argument2 = {});
Text messageOf(const ShellState& state, MessageKind kind, int gridNumber);

// The game's flow through the program's message boxes and tones. Each box's buttons speak
// the state's language of the moment, and it opens over the window of the moment; beforeBox
// runs as each box opens (the window takes its tooltip away).
class MessageBoxes : public Conversation {
 public:
  MessageBoxes(const ShellState& state, std::function<const Window*()> owner,
               std::function<void()> beforeBox = {})
      : state_(state), owner_(std::move(owner)), beforeBox_(std::move(beforeBox)) {}

  // An information box with OK.
  void tell(TextView text) override;
  // True for Yes.
  bool ask(Question question, TextView text) override;
  void play(Sound sound) override { playSound(sound); }
  // An information page with OK and Cancel: true for OK.
  bool page(TextView text);
  // A list beside the window, so that what a line shows on the board stays in sight.
  void list(ListDialog dialog, const LineChosen& chosen);
  // A form over the window: the fields as the player left them for OK, nothing for Cancel.
  std::optional<std::vector<FormField>> form(Form form, const FormChanged& changed = {});
  // A box with text and a Cancel button until done answers true: false when cancelled.
  bool waitFor(TextView text, const std::function<bool()>& done);
  // The boxes that follow open beside the window rather than over it (a solved board stays
  // in sight), until set back.
  void setBesideWindow(bool beside) { beside_ = beside; }

 private:
  // The setting of a box about to open.
  BoxSetting opening() const;

  const ShellState& state_;
  std::function<const Window*()> owner_;
  std::function<void()> beforeBox_;
  bool beside_ = false;
};

// Why the preferences file could not be read, in the language asked but for the system's
// own words.
std::string unreadableReason(bool english, const PreferencesLoad& load);
// Why the game starts on its defaults: the preferences file exists but could not be read.
Text unreadableFileText(bool english, const PreferencesLoad& load);
// Why a save wrote nothing, in the language asked but for the system's own words.
std::string saveFailureReason(bool english, const PreferencesSave& save);
// What the player reads after a save: why it failed (the game goes on as it was), or where
// an unreadable file was kept and which grids saved by another game were replaced; empty
// for an ordinary save.
Text saveNoticeText(bool english, const PreferencesSave& save);

// A time as the boxes write it: "45s", "12mn 05s", "1h 02mn 07s"; in English "45 s",
// "12 min 05 s", "1 h 02 min 07 s".
Text spokenDuration(std::int32_t seconds, bool english = false);

// A solved grid's time and how it compares with the best at its level.
struct SolveTime {
  std::int32_t seconds = 0;
  int level = 0;
  std::optional<std::int32_t> bestBefore;
  SolveRecord record = SolveRecord::kFirst;
  int hints = 0;  // the hints the solve took
};
// The sentences that follow the congratulation: the time taken, then whether it is the
// first, a new best or short of the best.
Text solvedTimeText(bool english, const SolveTime& solve);
// The line the grid's facts end with when it has a best time at its level.
Text bestTimeText(bool english, int level, std::int32_t seconds);
// Whether to play grid n afresh at another level, losing its moves.
Text changeLevelText(bool english, int gridNumber, int level);

// Every key of the game, one use a line.
Text keysText(bool english);

// A generated grid solved.
Text generatedCongratulation(bool english);

// What a load of another grid, or of the same one again, loses of the grid in play.
Text unsavedMovesText(bool english, int gridNumber);

// A saved game that does not fit its grid (an edited or damaged file): what the player sees
// instead, and that the file still holds it.
Text mendedGameText(bool english, int gridNumber);

}  // namespace qiro
