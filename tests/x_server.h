// For the tests that run on a private X server: a connection of their own, the colours on
// the screen, and the real pointer and keyboard moved as a person's hand would.
// Include it after the project's headers: Xlib's macros would clash with their names.
#pragma once

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace qiro::testing {

struct XServer {
  Display* display = XOpenDisplay(nullptr);
  XServer() = default;
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;
  ~XServer() {
    if (display != nullptr) XCloseDisplay(display);
  }
  ::Window root() const { return DefaultRootWindow(display); }

  // The colour on screen at (x, y), as the server reads it back: 0xRRGGBB.
  unsigned long pixel(int x, int y) const {
    XImage* image = XGetImage(display, root(), x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) return ~0UL;
    const unsigned long value = XGetPixel(image, 0, 0) & 0xFFFFFFUL;
    XDestroyImage(image);
    return value;
  }
  // How many pixels of that colour lie within r of (cx, cy), in a square.
  int pixelsNear(int cx, int cy, unsigned long colour, int r) const {
    XImage* image =
        XGetImage(display, root(), cx - r, cy - r, 2 * r + 1, 2 * r + 1, AllPlanes, ZPixmap);
    if (image == nullptr) return 0;
    int count = 0;
    for (int y = 0; y <= 2 * r; ++y) {
      for (int x = 0; x <= 2 * r; ++x)
        count += (XGetPixel(image, x, y) & 0xFFFFFFUL) == colour ? 1 : 0;
    }
    XDestroyImage(image);
    return count;
  }

  void pointerTo(int x, int y) const {
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XSync(display, False);
  }
  void leftButton(bool down) const {
    XTestFakeButtonEvent(display, 1, down ? True : False, CurrentTime);
    XSync(display, False);
  }
  void clickAt(int x, int y) const {
    pointerTo(x, y);
    leftButton(true);
    leftButton(false);
  }
  void typeKey(KeySym symbol) const {
    const KeyCode code = XKeysymToKeycode(display, symbol);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XSync(display, False);
  }

  // The width of the first icon some top-level window offers the window manager, 0 if none.
  long firstIconWidth() const {
    const Atom icon = XInternAtom(display, "_NET_WM_ICON", True);
    if (icon == None) return 0;
    ::Window rootWindow = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, root(), &rootWindow, &parent, &children, &count) == 0) return 0;
    long width = 0;
    for (unsigned int i = 0; i < count && width == 0; ++i) {
      Atom type = None;
      int format = 0;
      unsigned long items = 0;
      unsigned long after = 0;
      unsigned char* data = nullptr;
      if (XGetWindowProperty(display, children[i], icon, 0, 2, False, XA_CARDINAL, &type, &format,
                             &items, &after, &data) == Success &&
          data != nullptr) {
        if (format == 32 && items == 2) width = reinterpret_cast<long*>(data)[0];
        XFree(data);
      }
    }
    if (children != nullptr) XFree(children);
    return width;
  }
};

}  // namespace qiro::testing
