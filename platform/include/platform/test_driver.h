// For tests: drives windows as a person would, without the caller seeing the toolkit.
// Mouse points are client coordinates (negative ones reach the caption strip and border);
// each event goes to the window or control under the point, or to the one that holds the
// mouse while a button is down, and is handled before the call returns.
#pragma once

#include <cstdint>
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

}  // namespace testing
}  // namespace qiro
