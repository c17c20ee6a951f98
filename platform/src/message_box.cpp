// Message boxes as Qt dialogs with an event loop of their own, and the hook that answers
// them in tests.
#include "platform/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/app.h"
#include "platform/window.h"
#include "qt_convert.h"
#include "window_impl.h"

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

// The owner's rectangle, when it shows on the screen.
std::optional<QRect> ownerArea(const Window* owner) {
  if (owner == nullptr || !owner->isVisible() || owner->isMinimised()) return std::nullopt;
  const Rect r = owner->outerRect();
  return QRect(r.x, r.y, r.width, r.height);
}

long area(const QRect& r) {
  return r.isEmpty() ? 0 : static_cast<long>(r.width()) * r.height();
}

// Where a box of that size goes: centred over the owner and moved the least that keeps it
// on the screen that shows most of the owner; centred on the primary screen when no screen
// shows any of it.
QPoint boxPosition(QSize size, const std::optional<QRect>& owner, bool beside) {
  const QScreen* screen = nullptr;
  long shown = 0;
  if (owner) {
    for (const QScreen* s : QGuiApplication::screens()) {
      const long a = area(s->geometry().intersected(*owner));
      if (a > shown) {
        shown = a;
        screen = s;
      }
    }
  }
  const bool over = screen != nullptr;
  if (!over) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return owner ? owner->center() : QPoint();
  const QRect room = screen->availableGeometry();
  const QPoint centre = over ? owner->center() : room.center();
  int x = std::max(room.left(), std::min(centre.x() - size.width() / 2,
                                         room.left() + room.width() - size.width()));
  constexpr int kGap = 8;
  if (over && beside) {
    if (owner->right() + kGap + size.width() <= room.right()) {
      x = owner->right() + kGap;
    } else if (owner->left() - kGap - size.width() >= room.left()) {
      x = owner->left() - kGap - size.width();
    }
  }
  const int y = std::max(room.top(), std::min(centre.y() - size.height() / 2,
                                              room.top() + room.height() - size.height()));
  return {x, y};
}

// A box that places itself once it knows its size, before the window system shows it.
class PlacedBox : public QMessageBox {
 public:
  PlacedBox(std::optional<QRect> owner, bool beside) : owner_(owner), beside_(beside) {}

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);  // sizes the box to its texts and buttons
    // With its frame, where the window system has told it yet.
    move(boxPosition(frameGeometry().size(), owner_, beside_));
  }

 private:
  std::optional<QRect> owner_;
  bool beside_;
};

}  // namespace

int messageBox(std::string_view text, std::string_view caption, unsigned flags,
               const BoxSetting& setting) {
  if (answersHook != nullptr) return answersHook->answer(text, caption, flags, setting);

  ensureApplication();
  PlacedBox box(ownerArea(setting.owner), setting.beside);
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

  // Without a window manager nobody gives the keyboard back when the box goes. The toolkit
  // learns of a change of the keyboard's window some time after it was asked for: just after
  // another box it may name no window, or the box gone; the owner's window takes it then.
  QPointer<QWidget> hadKeyboard = QApplication::activeWindow();
  if (hadKeyboard == nullptr || !hadKeyboard->isVisible()) {
    hadKeyboard =
        setting.owner != nullptr ? QPointer<QWidget>(setting.owner->impl().frame.data()) : nullptr;
  }
  QEventLoop loop;
  QObject::connect(&box, &QDialog::finished, &loop, &QEventLoop::quit);
  box.show();
  box.raise();
  // Without a window manager a new window gets no keyboard by itself: the box asks for it,
  // and its default button takes the keys, so Enter answers that button.
  box.activateWindow();
  defaultButton->setFocus(Qt::ActiveWindowFocusReason);
  loop.exec();
  box.hide();
  if (hadKeyboard != nullptr && hadKeyboard->isVisible() && !hadKeyboard->isMinimized())
    hadKeyboard->activateWindow();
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
