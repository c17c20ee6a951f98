// Top-level windows with the program's own caption strip and border, and the one
// interface through which they deliver their events.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/canvas.h"
#include "platform/geometry.h"
#include "platform/key.h"

namespace qiro {

class Cursor;
class Region;
class Window;

enum class MouseButton { Left, Right };

// What a window tells its owner, on the GUI thread. Points are client coordinates. After
// every delivered event the window calls afterEvent, unless the window was destroyed by
// the handler. Every handler does nothing unless overridden.
class WindowEvents {
 public:
  virtual ~WindowEvents() = default;

  // Once, at the end of the window's construction.
  virtual void onCreated(Window& /*window*/) {}
  // The canvas draws on the whole client area; what is drawn stays until drawn over.
  virtual void onPaint(Window& /*window*/, Canvas& /*canvas*/) {}
  // The window manager's close (or Alt+F4); the window stays until its owner destroys it.
  virtual void onCloseAsked(Window& /*window*/) {}
  // The new top-left corner of the outer rectangle on the screen.
  virtual void onMoved(Window& /*window*/, DevicePoint /*topLeft*/) {}
  virtual void onMinimised(Window& /*window*/) {}
  virtual void onRestored(Window& /*window*/) {}
  // Before every mouse move over the client area or one of its controls.
  virtual void onSetCursor(Window& /*window*/, DevicePoint /*point*/) {}
  virtual void onMouseMove(Window& /*window*/, DevicePoint /*point*/) {}
  // A right click on the caption strip, at a screen point: where a window's menu opens.
  virtual void onCaptionMenu(Window& /*window*/, DevicePoint /*screen*/) {}
  // The pointer has left the client area and its controls: to the caption, another window,
  // or through a part the window's shape leaves out.
  virtual void onMouseLeave(Window& /*window*/) {}
  virtual void onButtonDown(Window& /*window*/, MouseButton /*button*/, DevicePoint /*point*/) {}
  virtual void onButtonUp(Window& /*window*/, MouseButton /*button*/, DevicePoint /*point*/) {}
  virtual void onTimer(Window& /*window*/, int /*id*/) {}
  // A click on a push button of the window.
  virtual void onCommand(Window& /*window*/, int /*id*/) {}
  // A key pressed while the window has the keyboard, once per press however long it is held.
  virtual void onKey(Window& /*window*/, Key /*key*/) {}
  // The key with what was held with it; the key alone unless overridden.
  virtual void onKey(Window& window, Key key, KeyModifiers /*held*/) { onKey(window, key); }
  // The desktop's colours changed (its light or dark style, say).
  virtual void onDesktopColoursChanged(Window& /*window*/) {}
  virtual void afterEvent(Window& /*window*/) {}
};

// The colours of a window's frame and controls: its caption strip, border, buttons and fields.
// 0x00BBGGRR values.
struct WidgetColours {
  unsigned int window = 0;  // the frame and the controls' surroundings
  unsigned int text = 0;
  unsigned int button = 0;
  unsigned int buttonText = 0;
  unsigned int field = 0;  // a text field's inside
  unsigned int fieldText = 0;
  unsigned int caption = 0;  // the caption strip of the active window
  unsigned int captionText = 0;
  friend bool operator==(const WidgetColours&, const WidgetColours&) = default;
};

// Whether the desktop's own colours are dark: light text on a dark window.
bool desktopIsDark();

// A frameless top-level window that draws its own caption strip (the title) and a thin
// border around its client area. A press and drag on the strip moves the window.
// Destroying the object destroys the window, its controls and its timers; it may be
// destroyed from inside one of its own events.
class Window {
 public:
  // Created hidden at the outer rectangle (screen coordinates); events go to handler,
  // which must outlive the window.
  Window(WindowEvents& handler, std::string_view title, Rect outer);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Shows the window and gives it the keyboard focus.
  void show();
  void hide();
  void minimise();
  void restore();
  bool isVisible() const;
  bool isMinimised() const;

  // Moves and sizes the window by its outer rectangle.
  void place(Rect outer);
  Rect outerRect() const;
  // The client area on the screen.
  Rect clientRect() const;
  // From the outer top-left corner to the client area's: the border and caption sizes.
  DevicePoint clientOffset() const;
  DevicePoint clientToScreen(DevicePoint point) const;

  // Asks for a paint of the whole client area.
  void invalidate();
  void setFocus();
  bool hasFocus() const;

  // Starts or restarts the timer of that id; stopping an unknown id does nothing.
  void startTimer(int id, int periodMs);
  void stopTimer(int id);

  // Only the region (window coordinates) shows; an empty region shows nothing.
  void setShape(const Region& region);
  void clearShape();

  // The frame's and controls' colours; none: the desktop's own, as they come.
  void setWidgetColours(const std::optional<WidgetColours>& colours);

  // The cursor over the client area, kept until another is set.
  void setCursor(const Cursor& cursor);

  // The program's icon, for the task bar and the window manager: every size of it in the
  // program's resources (":/icons/<size>.rgba", plain RGBA pixels). Answers whether there
  // was one.
  bool showProgramIcon();

  struct Impl;
  Impl& impl() const { return *impl_; }

 private:
  std::shared_ptr<Impl> impl_;
};

}  // namespace qiro
