// The program's keys from the toolkit's key events.
#include <QKeyEvent>

#include "keys.h"

namespace qiro {

Key keyOf(const QKeyEvent& event) {
  const int code = event.key();
  switch (code) {
    case Qt::Key_Tab:
      return Key::Tab;
    case Qt::Key_Left:
      return Key::Left;
    case Qt::Key_Right:
      return Key::Right;
    case Qt::Key_Up:
      return Key::Up;
    case Qt::Key_Down:
      return Key::Down;
    case Qt::Key_Space:
      return Key::Space;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Key::Enter;
    case Qt::Key_Delete:
      return Key::Delete;
    case Qt::Key_Backspace:
      return Key::Backspace;
    case Qt::Key_M:
      return Key::M;
    case Qt::Key_Menu:
      return Key::Menu;
    case Qt::Key_F10:
      return Key::F10;
    default:
      break;
  }
  if (code < Qt::Key_0 || code > Qt::Key_9) return Key::Other;
  const int digit = code - Qt::Key_0;
  return (event.modifiers() & Qt::KeypadModifier) != 0 ? keypadKey(digit) : digitKey(digit);
}

}  // namespace qiro
