// Child controls: push buttons and read-only text fields, placed in client coordinates.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace qiro {

class Popup;
class Window;

// A push button, created hidden and enabled. A click delivers the command with its id to
// the window; the button never takes the keyboard focus. Destroyed with its object or
// with its window, whichever goes first.
class PushButton {
 public:
  PushButton(Window& window, std::string_view label, int id, Rect rect);
  ~PushButton();
  PushButton(const PushButton&) = delete;
  PushButton& operator=(const PushButton&) = delete;

  void show();
  void hide();
  void setEnabled(bool enabled);
  bool isVisible() const;
  bool isEnabled() const;
  int id() const;

  struct Impl;
  Impl& impl() const { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

struct TextFieldStyle {
  bool bordered = true;
  bool centred = false;
};

// The advance width in pixels of a text (Windows-1252 bytes) in the font text fields show
// it in, for sizing a field to its text.
int textFieldTextWidth(std::string_view text);

// A read-only line of text in the system's default GUI font, created hidden on a window
// or visible on a popup. Texts are Windows-1252 bytes.
class TextField {
 public:
  TextField(Window& window, Rect rect, TextFieldStyle style = {});
  TextField(Popup& popup, Rect rect, TextFieldStyle style = {});
  ~TextField();
  TextField(const TextField&) = delete;
  TextField& operator=(const TextField&) = delete;

  void setText(std::string_view text);
  const std::string& text() const;
  // The width a line of text has inside the frame, margins and indent; a text no wider
  // shows whole.
  int innerWidth() const;
  // A text's advance width in the field's font at that percentage of the font's size.
  int textWidth(std::string_view text, int fontPercent = 100) const;
  // Shows the text in the field's font scaled to that percentage of the size it was made
  // with (100, the start).
  void setFontPercent(int percent);
  int fontPercent() const;
  void place(Rect rect);
  void show();
  void hide();
  void setEnabled(bool enabled);
  bool isVisible() const;

  struct Impl;
  Impl& impl() const { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace qiro
