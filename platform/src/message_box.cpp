// Message boxes as Qt dialogs with an event loop of their own, and the hook that answers
// them in tests.
#include "platform/message_box.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <vector>

#include "platform/app.h"
#include "qt_convert.h"

namespace qiro {

namespace {

MessageBoxAnswers* answersHook = nullptr;  // the newest hook, if any

constexpr unsigned kButtonMask = 0xF;
constexpr unsigned kIconMask = 0xF0;
constexpr unsigned kDefaultMask = 0xF00;

QMessageBox::Icon iconOf(unsigned flags) {
  switch (flags & kIconMask) {
    case kIconStop:
      return QMessageBox::Critical;
    case kIconQuestion:
      return QMessageBox::Question;
    case kIconExclamation:
      return QMessageBox::Warning;
    case kIconInformation:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

struct ButtonCode {
  QMessageBox::StandardButton button;
  int answer;
};

// The buttons in the order the flags count them (the default-button bits pick among them).
std::vector<ButtonCode> buttonsOf(unsigned flags) {
  switch (flags & kButtonMask) {
    case kBoxOkCancel:
      return {{QMessageBox::Ok, kAnswerOk}, {QMessageBox::Cancel, kAnswerCancel}};
    case kBoxYesNo:
      return {{QMessageBox::Yes, kAnswerYes}, {QMessageBox::No, kAnswerNo}};
    default:
      return {{QMessageBox::Ok, kAnswerOk}};
  }
}

}  // namespace

int messageBox(std::string_view text, std::string_view caption, unsigned flags) {
  if (answersHook != nullptr) return answersHook->answer(text, caption, flags);

  ensureApplication();
  QMessageBox box;
  box.setWindowTitle(qtString(caption));
  box.setTextFormat(Qt::PlainText);  // a '<' in a message is a character, not markup
  box.setText(qtString(text));
  box.setIcon(iconOf(flags));
  // Not modal: the game's window goes on painting, ticking and taking clicks and commands
  // while a question is open, and refuses the commands itself.
  box.setWindowModality(Qt::NonModal);
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  const std::vector<ButtonCode> buttons = buttonsOf(flags);
  for (const ButtonCode& b : buttons)
    box.addButton(b.button);
  const std::size_t defaultIndex = (flags & kDefaultMask) >> 8;
  if (defaultIndex < buttons.size()) box.setDefaultButton(buttons[defaultIndex].button);
  // Closing the box counts as its Cancel or No; a box with only OK answers OK.
  box.setEscapeButton(buttons.back().button);

  QEventLoop loop;
  QObject::connect(&box, &QDialog::finished, &loop, &QEventLoop::quit);
  box.show();
  box.raise();
  box.activateWindow();
  loop.exec();
  // The button clicked, or the escape button when the box was closed.
  const QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
  for (const ButtonCode& b : buttons) {
    if (b.button == pressed) return b.answer;
  }
  return kNoAnswer;
}

MessageBoxAnswers::MessageBoxAnswers() : outer_(answersHook) {
  answersHook = this;
}

MessageBoxAnswers::~MessageBoxAnswers() {
  answersHook = outer_;
}

int MessageBoxAnswers::answer(std::string_view text, std::string_view caption, unsigned flags) {
  Queued given;
  if (!answers_.empty()) {
    given = std::move(answers_.front());
    answers_.pop_front();
  }
  shown_.push_back({std::string(text), std::string(caption), flags, given.answer});
  if (given.whileOpen) {
    ensureApplication();
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
      given.whileOpen();
      QCoreApplication::processEvents();
      loop.quit();
    });
    loop.exec();
  }
  return given.answer;
}

}  // namespace qiro
