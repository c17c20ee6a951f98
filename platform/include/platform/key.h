// The keys the program acts on, as its windows report them.
#pragma once

namespace qiro {

// Tab, the digits of the main keyboard (by their place on it, whatever the layout prints on
// them) and those of the keypad, the arrows, the keys that act on a cell (Space, Enter,
// Delete, Backspace, M), those that open a menu (the menu key, F10), the hint's (H),
// Escape, the letters of the shortcuts (Z, Y, S, Q), plus and minus (either keyboard), F1
// and the page keys (Page Up, Page Down, Home, End); every other key is Other.
enum class Key {
  Other,
  Tab,
  Left,
  Right,
  Up,
  Down,
  Space,
  Enter,
  Delete,
  Backspace,
  M,
  Menu,
  F10,
  H,
  Escape,
  Z,
  Y,
  S,
  Q,
  N,
  Plus,
  Minus,
  F1,
  PageUp,
  PageDown,
  Home,
  End,
  Digit0,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  Keypad0,
  Keypad1,
  Keypad2,
  Keypad3,
  Keypad4,
  Keypad5,
  Keypad6,
  Keypad7,
  Keypad8,
  Keypad9,
};

// The keys held with a key when it was pressed.
struct KeyModifiers {
  bool control = false;
  bool shift = false;
  bool operator==(const KeyModifiers&) const = default;
};

// The digit key n (0 to 9) of the main keyboard or of the keypad.
constexpr Key digitKey(int n) {
  return static_cast<Key>(static_cast<int>(Key::Digit0) + n);
}
constexpr Key keypadKey(int n) {
  return static_cast<Key>(static_cast<int>(Key::Keypad0) + n);
}

}  // namespace qiro
