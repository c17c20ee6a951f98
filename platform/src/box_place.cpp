// Where boxes open and how they are shown and waited for.
#include "box_place.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "platform/app.h"
#include "platform/window.h"
#include "qt_convert.h"
#include "window_impl.h"

namespace qiro {

namespace {

long area(const QRect& r) {
  return r.isEmpty() ? 0 : static_cast<long>(r.width()) * r.height();
}

}  // namespace

// The owner's rectangle, when it shows on the screen.
std::optional<QRect> ownerArea(const Window* owner) {
  if (owner == nullptr || !owner->isVisible() || owner->isMinimised()) return std::nullopt;
  const Rect r = owner->outerRect();
  return QRect(r.x, r.y, r.width, r.height);
}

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

QVBoxLayout* frameDialog(QDialog& box, std::string_view caption) {
  box.setWindowTitle(qtString(caption));
  box.setWindowModality(Qt::NonModal);
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  return new QVBoxLayout(&box);  // owned by the box
}

QLabel* plainLabel(std::string_view text, QWidget* parent) {
  auto* label = new QLabel(qtString(text), parent);  // owned by its parent
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  return label;
}

void runBox(QDialog& box, QWidget* focus, const Window* owner) {
  // Without a window manager nobody gives the keyboard back when the box goes. The toolkit
  // learns of a change of the keyboard's window some time after it was asked for: just after
  // another box it may name no window, or the box gone; the owner's window takes it then.
  QPointer<QWidget> hadKeyboard = QApplication::activeWindow();
  if (hadKeyboard == nullptr || !hadKeyboard->isVisible()) {
    hadKeyboard = owner != nullptr ? QPointer<QWidget>(owner->impl().frame.data()) : nullptr;
  }
  QEventLoop loop;
  QObject::connect(&box, &QDialog::finished, &loop, &QEventLoop::quit);
  box.show();
  box.raise();
  // Without a window manager a new window gets no keyboard by itself: the box asks for it,
  // and the widget given takes the keys.
  box.activateWindow();
  if (focus != nullptr) focus->setFocus(Qt::ActiveWindowFocusReason);
  loop.exec();
  box.hide();
  if (hadKeyboard != nullptr && hadKeyboard->isVisible() && !hadKeyboard->isMinimized())
    hadKeyboard->activateWindow();
}

void runInLoopOfItsOwn(const std::function<void()>& action) {
  ensureApplication();
  QEventLoop loop;
  QTimer::singleShot(0, &loop, [&] {
    action();
    QCoreApplication::processEvents();
    loop.quit();
  });
  loop.exec();
}

}  // namespace qiro
