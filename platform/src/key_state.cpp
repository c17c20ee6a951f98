// The key state, kept from the key events of every window of the program.
#include "platform/key_state.h"

#include <QApplication>
#include <QKeyEvent>
#include <array>

#include "keys.h"

namespace qiro {

namespace {

constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Keypad9) + 1;

struct KeyRecord {
  bool down = false;
  bool pressed = false;  // since the last query
};

std::array<KeyRecord, kKeys>& records() {
  static std::array<KeyRecord, kKeys> table;
  return table;
}

// Sees every key event before the widget it is meant for.
class KeyWatcher : public QObject {
 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    const Key key = keyOf(*keyEvent);
    if (key == Key::Other || keyEvent->isAutoRepeat()) return false;
    KeyRecord& record = records()[static_cast<std::size_t>(key)];
    // One press reaches the focus widget and each parent that passes it on: counted once
    // all the same, since only the flags change.
    record.down = type == QEvent::KeyPress;
    if (record.down) record.pressed = true;
    return false;
  }
};

}  // namespace

Key keyOf(const QKeyEvent& event) {
  const int code = event.key();
  if (code == Qt::Key_Tab) return Key::Tab;
  if (code < Qt::Key_0 || code > Qt::Key_9) return Key::Other;
  const int digit = code - Qt::Key_0;
  return (event.modifiers() & Qt::KeypadModifier) != 0 ? keypadKey(digit) : digitKey(digit);
}

void watchKeys() {
  static bool watching = false;
  if (watching || QCoreApplication::instance() == nullptr) return;
  // Lives as long as the application object, which is never destroyed.
  static auto* watcher = new KeyWatcher;
  QCoreApplication::instance()->installEventFilter(watcher);
  watching = true;
}

bool keyDownOrPressed(Key key) {
  if (key == Key::Other) return false;
  KeyRecord& record = records()[static_cast<std::size_t>(key)];
  const bool answer = record.down || record.pressed;
  record.pressed = false;
  return answer;
}

bool keyPressedSinceLastQuery(Key key) {
  if (key == Key::Other) return false;
  KeyRecord& record = records()[static_cast<std::size_t>(key)];
  const bool answer = record.pressed;
  record.pressed = false;
  return answer;
}

}  // namespace qiro
