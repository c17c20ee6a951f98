// The program's keys from the toolkit's key events.
#include <QKeyEvent>

#include "keys.h"

namespace qiro {

Key keyOf(const QKeyEvent& event) {
  const int code = event.key();
  // The keypad's Enter is Enter too.
  if (code == Qt::Key_Enter) return Key::Enter;
  for (const NamedKey& named : kNamedKeys) {
    if (named.code == code) return named.key;
  }
  if (code < Qt::Key_0 || code > Qt::Key_9) return Key::Other;
  const int digit = code - Qt::Key_0;
  return (event.modifiers() & Qt::KeypadModifier) != 0 ? keypadKey(digit) : digitKey(digit);
}

}  // namespace qiro
