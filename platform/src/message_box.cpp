// Message boxes as Qt dialogs with an event loop of their own, and the hook that answers
// them in tests.
#include "platform/message_box.h"

#include <QMessageBox>
#include <QPushButton>
#include <vector>

#include "box_place.h"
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

// The button's words are the game's, whatever language the toolkit or the desktop speaks.
// "&" marks the key that answers the box from the keyboard.
QString buttonText(QMessageBox::StandardButton button, BoxLanguage language) {
  const bool french = language == BoxLanguage::kFrench;
  switch (button) {
    case QMessageBox::Yes:
      return french ? QStringLiteral("&Oui") : QStringLiteral("&Yes");
    case QMessageBox::No:
      return french ? QStringLiteral("&Non") : QStringLiteral("&No");
    case QMessageBox::Cancel:
      return french ? QStringLiteral("Annuler") : QStringLiteral("Cancel");
    default:
      return QStringLiteral("OK");
  }
}

}  // namespace

int messageBox(std::string_view text, std::string_view caption, unsigned flags,
               const BoxSetting& setting) {
  if (answersHook != nullptr) return answersHook->answer(text, caption, flags, setting);

  ensureApplication();
  Placed<QMessageBox> box(ownerArea(setting.owner), setting.beside);
  box.setWindowTitle(qtString(caption));
  box.setTextFormat(Qt::PlainText);  // a '<' in a message is a character, not markup
  box.setText(qtString(text));
  box.setIcon(iconOf(flags));
  // Not modal: the game's window goes on painting, ticking and taking clicks and commands
  // while a question is open, and refuses the commands itself.
  box.setWindowModality(Qt::NonModal);
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  const std::vector<ButtonCode> buttons = buttonsOf(flags);
  std::size_t defaultIndex = (flags & kDefaultMask) >> 8;
  if (defaultIndex >= buttons.size()) defaultIndex = 0;
  QPushButton* defaultButton = nullptr;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    QPushButton* button = box.addButton(buttons[i].button);
    button->setText(buttonText(buttons[i].button, setting.language));
    if (i == defaultIndex) defaultButton = button;
  }
  box.setDefaultButton(defaultButton);
  // Closing the box counts as its Cancel or No; a box with only OK answers OK.
  box.setEscapeButton(buttons.back().button);

  runBox(box, defaultButton, setting.owner);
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

int MessageBoxAnswers::answer(std::string_view text, std::string_view caption, unsigned flags,
                              const BoxSetting& setting) {
  Queued given;
  if (!answers_.empty()) {
    given = std::move(answers_.front());
    answers_.pop_front();
  }
  shown_.push_back({std::string(text), std::string(caption), flags, setting, given.answer});
  if (given.whileOpen) runInLoopOfItsOwn(given.whileOpen);
  return given.answer;
}

}  // namespace qiro
