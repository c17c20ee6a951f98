// Message boxes described by the classic flag values, answering the classic button codes;
// and a hook that answers them for tests.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qiro {

class Window;

// Buttons (the low four bits).
constexpr unsigned kBoxOk = 0x0;
constexpr unsigned kBoxOkCancel = 0x1;
constexpr unsigned kBoxYesNo = 0x4;
// Icons (bits 4 to 7).
constexpr unsigned kIconStop = 0x10;
constexpr unsigned kIconQuestion = 0x20;
constexpr unsigned kIconExclamation = 0x30;
constexpr unsigned kIconInformation = 0x40;
// Default button (bits 8 to 11); the first button otherwise.
constexpr unsigned kDefaultButton2 = 0x100;
constexpr unsigned kDefaultButton3 = 0x200;
// Kept above every other window (every box is, with or without it).
constexpr unsigned kSystemModal = 0x1000;

// Answers: the button pressed. A box that was not shown answers kNoAnswer.
constexpr int kNoAnswer = 0;
constexpr int kAnswerOk = 1;
constexpr int kAnswerCancel = 2;
constexpr int kAnswerYes = 6;
constexpr int kAnswerNo = 7;

// The language of a box's buttons: Oui, Non, OK, Annuler or Yes, No, OK, Cancel, the Yes and
// No keyed by their first letter.
enum class BoxLanguage { kFrench, kEnglish };

// What a box needs of the program beyond its flags.
struct BoxSetting {
  BoxLanguage language = BoxLanguage::kEnglish;
  // The box opens centred over this window, kept wholly on its screen; on the centre of the
  // screen when there is none or it is hidden, minimised or off every screen. Read when the
  // box opens only: the window may go while the box is open.
  const Window* owner = nullptr;
  // Beside the owner rather than over it (right of it, else left, level with its middle)
  // where its screen has room, so that what the window shows stays in sight.
  bool beside = false;
};

// Shows a box, above the others and with the keyboard (Enter answers the default button,
// Escape closes), and returns when it is answered. It blocks no other window: its event loop
// keeps delivering every event of the program's windows meanwhile (paint, timer, mouse and
// commands), and the window that had the keyboard has it back afterwards. Texts are
// Windows-1252 bytes, shown as plain text. Button sets other than OK, OK and Cancel, Yes and
// No show OK. Closing the box answers Cancel or No where the box has one, else OK.
int messageBox(std::string_view text, std::string_view caption, unsigned flags,
               const BoxSetting& setting = {});

// One box as it was asked for.
struct ShownBox {
  std::string text;
  std::string caption;
  unsigned flags = 0;
  BoxSetting setting;
  int answer = kNoAnswer;
};

// While one exists, boxes are not shown: each is recorded and answered with the next
// queued answer (kNoAnswer once the queue is empty), so tests never wait on a person.
// An answer may come with a callback, run inside an event loop of the box's own before it
// answers, as a person would act while the box is open. Hooks nest: the newest one counts.
class MessageBoxAnswers {
 public:
  MessageBoxAnswers();
  ~MessageBoxAnswers();
  MessageBoxAnswers(const MessageBoxAnswers&) = delete;
  MessageBoxAnswers& operator=(const MessageBoxAnswers&) = delete;

  void queue(int answer, std::function<void()> whileOpen = {}) {
    answers_.push_back({answer, std::move(whileOpen)});
  }
  const std::vector<ShownBox>& shown() const { return shown_; }
  int pending() const { return static_cast<int>(answers_.size()); }

 private:
  friend int messageBox(std::string_view, std::string_view, unsigned, const BoxSetting&);
  int answer(std::string_view text, std::string_view caption, unsigned flags,
             const BoxSetting& setting);

  struct Queued {
    int answer = kNoAnswer;
    std::function<void()> whileOpen;
  };
  std::deque<Queued> answers_;
  std::vector<ShownBox> shown_;
  MessageBoxAnswers* outer_;
};

}  // namespace qiro
