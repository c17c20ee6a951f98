// A list of lines the player goes through one at a time, each told in full under the list as
// it is chosen; and a hook that chooses them for tests.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/message_box.h"

namespace qiro {

// Texts are Western European code page bytes, shown as plain text.
struct ListDialog {
  std::string caption{};
  std::string heading{};  // above the list
  std::vector<std::string> lines{};
  std::string footer{};  // under the list
  // The close button's language and where the dialog opens, as a box's.
  BoxSetting setting{};
};

// What a line says in full, once chosen: shown under the list.
using LineChosen = std::function<std::string(int line)>;

// Shows the dialog with the keyboard on its list, the first line chosen, and returns once the
// player closes it (its close button, Escape, or the window manager). chosen runs each time a
// line becomes the chosen one, by the arrows or the mouse. Like a box, it blocks no other
// window.
void listDialog(const ListDialog& dialog, const LineChosen& chosen);

// While one exists, list dialogs are not shown: each is recorded, its queued lines chosen in
// turn (each followed by its callback, inside an event loop of the dialog's own, as a person
// looks at the window meanwhile), then it closes. Hooks nest: the newest one counts.
class ListDialogAnswers {
 public:
  struct Shown {
    ListDialog dialog;
    std::vector<std::string> told;  // what each line chosen said in full
  };

  ListDialogAnswers();
  ~ListDialogAnswers();
  ListDialogAnswers(const ListDialogAnswers&) = delete;
  ListDialogAnswers& operator=(const ListDialogAnswers&) = delete;

  // A line the next dialog chooses, and what to do while it is chosen.
  void choose(int line, std::function<void()> whileChosen = {}) {
    choices_.push_back({line, std::move(whileChosen)});
  }
  const std::vector<Shown>& shown() const { return shown_; }

 private:
  friend void listDialog(const ListDialog&, const LineChosen&);
  void answer(const ListDialog& dialog, const LineChosen& chosen);

  struct Choice {
    int line = 0;
    std::function<void()> whileChosen;
  };
  std::deque<Choice> choices_;
  std::vector<Shown> shown_;
  ListDialogAnswers* outer_;
};

}  // namespace qiro
