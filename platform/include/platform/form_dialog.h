// Small forms the player fills in with the keyboard or the mouse (a drop-down list, a whole
// number, a line of text), a box that waits on work done elsewhere with a way to cancel it,
// and the clipboard; with hooks that answer them for tests.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/message_box.h"

namespace qiro {

// Texts are Western European code page bytes.
struct FormField {
  enum class Kind { kChoice, kNumber, kText };
  Kind kind = Kind::kChoice;
  std::string label{};
  std::vector<std::string> options{};  // kChoice: the list; value is the index chosen
  int value = 0;                       // kChoice, kNumber
  int low = 0;                         // kNumber: the range of value
  int high = 0;
  bool enabled = true;
  std::string text{};  // kText
};

struct Form {
  std::string caption{};
  std::string heading{};
  std::vector<FormField> fields{};
  // The OK and Cancel buttons' language, and where the form opens, as a box's.
  BoxSetting setting{};
};

// Runs each time a field changes, with every field as it stands: it may change the others
// (a range, a list, enabled), which the form then shows.
using FormChanged = std::function<void(std::vector<FormField>& fields, int changed)>;

// Shows the form with the keyboard on its first field; answers the fields as the player
// left them for OK (or Enter), nothing for Cancel, Escape or a close. Like a box, it blocks
// no other window.
std::optional<std::vector<FormField>> formDialog(const Form& form, const FormChanged& changed = {});

// While one exists, forms are not shown: each is recorded and answered by the next queued
// filler, which sets the fields as a player would (each change told to the form's FormChanged)
// and answers true for OK; a form with no filler left is cancelled. Hooks nest: the newest
// one counts.
class FormAnswers {
 public:
  // Sets field index to value (or text), as a player would, telling the form.
  using Set = std::function<void(int index, int value, const std::string& text)>;
  using Filler = std::function<bool(const std::vector<FormField>& fields, const Set& set)>;

  FormAnswers();
  ~FormAnswers();
  FormAnswers(const FormAnswers&) = delete;
  FormAnswers& operator=(const FormAnswers&) = delete;

  void queue(Filler filler) { fillers_.push_back(std::move(filler)); }
  const std::vector<Form>& shown() const { return shown_; }

 private:
  friend std::optional<std::vector<FormField>> formDialog(const Form&, const FormChanged&);
  std::optional<std::vector<FormField>> answer(const Form& form, const FormChanged& changed);

  std::deque<Filler> fillers_;
  std::vector<Form> shown_;
  FormAnswers* outer_;
};

// Shows text with a busy bar and a Cancel button until done() answers true, asking it
// every few milliseconds; answers true when done, false when the player cancelled first
// (Cancel, Escape or a close). The work itself runs elsewhere (another thread).
bool waitWithProgress(std::string_view text, std::string_view caption,
                      const std::function<bool()>& done, const BoxSetting& setting = {});

// While one exists, progress boxes are not shown: each is recorded and waits until done()
// (letting every event through) unless its queued answer is to cancel at once.
class ProgressAnswers {
 public:
  ProgressAnswers();
  ~ProgressAnswers();
  ProgressAnswers(const ProgressAnswers&) = delete;
  ProgressAnswers& operator=(const ProgressAnswers&) = delete;

  void queueCancel() { cancels_.push_back(true); }
  const std::vector<std::string>& shown() const { return shown_; }

 private:
  friend bool waitWithProgress(std::string_view, std::string_view, const std::function<bool()>&,
                               const BoxSetting&);
  bool answer(std::string_view text, const std::function<bool()>& done);

  std::deque<bool> cancels_;
  std::vector<std::string> shown_;
  ProgressAnswers* outer_;
};

// The clipboard's text, in the program's code page.
void setClipboardText(std::string_view text);
std::string clipboardText();

}  // namespace qiro
