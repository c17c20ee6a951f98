// The program's keys from the toolkit's key events.
#include <QGuiApplication>
#include <QKeyEvent>
#include <string_view>

#include "keys.h"

namespace qiro {

namespace {

// X's key codes of the main keyboard's digit row, 1 to 9 then 0, on every PC keyboard.
constexpr quint32 kXDigitRowFirst = 10;
constexpr quint32 kXDigitRowLast = 19;
// What Shift and the digits 1 to 9 then 0 give on a US layout, where no X code tells.
constexpr std::string_view kShiftedDigits = "!@#$%^&*()";

// The digit of the main keyboard's key that the event comes from, or -1.
int digitRowDigit(const QKeyEvent& event) {
  const quint32 scan = event.nativeScanCode();
  if (QGuiApplication::platformName() == QStringLiteral("xcb") && scan >= kXDigitRowFirst &&
      scan <= kXDigitRowLast) {
    return static_cast<int>((scan - kXDigitRowFirst + 1) % 10);
  }
  const int code = event.key();
  if (code >= Qt::Key_0 && code <= Qt::Key_9) return code - Qt::Key_0;
  if ((event.modifiers() & Qt::ShiftModifier) != 0 && code >= 0 && code < 128) {
    const std::size_t at = kShiftedDigits.find(static_cast<char>(code));
    if (at != std::string_view::npos) return static_cast<int>((at + 1) % 10);
  }
  return -1;
}

}  // namespace

Key keyOf(const QKeyEvent& event) {
  const int code = event.key();
  const bool keypad = (event.modifiers() & Qt::KeypadModifier) != 0;
  // The keypad's Enter is Enter too, and "=" is where "+" is on a US keyboard.
  if (code == Qt::Key_Enter) return Key::Enter;
  if (code == Qt::Key_Equal) return Key::Plus;
  if (keypad && code >= Qt::Key_0 && code <= Qt::Key_9) return keypadKey(code - Qt::Key_0);
  for (const NamedKey& named : kNamedKeys) {
    if (named.code == code) return named.key;
  }
  if (!keypad) {
    if (const int digit = digitRowDigit(event); digit >= 0) return digitKey(digit);
  }
  return Key::Other;
}

KeyModifiers modifiersOf(const QKeyEvent& event) {
  return {.control = (event.modifiers() & Qt::ControlModifier) != 0,
          .shift = (event.modifiers() & Qt::ShiftModifier) != 0};
}

}  // namespace qiro
