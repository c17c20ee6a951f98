// For tests: drives windows as a person would, without the caller seeing the toolkit.
// Mouse points are client coordinates (negative ones reach the caption strip and border);
// each event goes to the window or control under the point, or to the one that holds the
// mouse while a button is down, and is handled before the call returns.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/geometry.h"
#include "platform/key.h"
#include "platform/window.h"

namespace qiro {

class Popup;

namespace testing {

void pressMouse(Window& window, MouseButton button, DevicePoint point);
void moveMouse(Window& window, DevicePoint point);
void releaseMouse(Window& window, MouseButton button, DevicePoint point);
void clickMouse(Window& window, MouseButton button, DevicePoint point);
// Pressed and released on the widget that has the keyboard focus, or on the window.
void pressKey(Window& window, Key key, KeyModifiers held = {});
// The key pressed, held through repeats of the keyboard's auto-repeat, then released.
void holdKey(Window& window, Key key, int repeats);
// As a control's command, a window manager's close and a tick of the timer id.
void sendCommand(Window& window, int id);
void askToClose(Window& window);
void tickTimer(Window& window, int id);
// Handles every pending event, paints included.
void processEvents();

// The client image as the last paint left it (empty before the first paint).
const Layer& lastPaint(const Window& window);
const Layer& lastPaint(const Popup& popup);
// A left click in the middle of a popup.
void clickPopup(const Popup& popup);
// A text field as it shows now, frame included, shown or hidden.
Layer fieldPixels(const TextField& field);
// The widths of the icon's sizes the window shows, smallest first.
std::vector<int> iconSizes(const Window& window);
// The window system's id of the window, for tests that ask the X server.
std::uint64_t nativeId(const Window& window);
// The desktop's colours as a dark style gives them, or back to the style's own.
void setDesktopDark(bool dark);
// The frame with its caption strip and controls, as it shows now.
Layer framePixels(const Window& window);

// What a screen reader finds in a window, through the toolkit's accessibility interfaces.
// Texts are UTF-8; rows and columns count from 0, as the toolkit does.
struct AccessibleNode {
  std::string role;  // window, client, table, cell, button, text, other
  std::string name;
  std::string description;
  std::string value;
  bool focused = false;
  bool readOnly = false;
  bool checked = false;
  int row = -1;  // a cell's
  int column = -1;
  int rows = 0;  // a table's
  int columns = 0;
  // Where the parent says this child is among its children: a screen reader walks up by it.
  int index = -1;
  std::vector<AccessibleNode> children;
};
AccessibleNode accessibleTree(const Window& window);
// The element that has the focus inside the window, as a screen reader asks for it.
AccessibleNode accessibleFocus(const Window& window);

// What screen readers are told while a log lives (they count as listening meanwhile).
struct AccessibleEventRecord {
  std::string kind;  // focus, value, name, description, state, reset, reorder, other
  std::string name;  // the element's, when it was told
  std::string value;
  int row = -1;  // a cell's, from 0
  int column = -1;
};
class AccessibleEventLog {
 public:
  AccessibleEventLog();
  ~AccessibleEventLog();
  AccessibleEventLog(const AccessibleEventLog&) = delete;
  AccessibleEventLog& operator=(const AccessibleEventLog&) = delete;
  // The events since the last call.
  std::vector<AccessibleEventRecord> take();
};

}  // namespace testing
}  // namespace qiro
