// Whether a process shows a window on the display now: exits 0 when a mapped top-level
// window carries the process id, 1 otherwise. The launcher test polls it rather than
// pausing and hoping the window is up. Usage: shows_window PID
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Whether window is mapped and names pid as the process that owns it.
bool shownBy(Display* display, Window window, Atom pidAtom, unsigned long pid) {
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, window, &attributes) == 0 ||
      attributes.map_state != IsViewable) {
    return false;
  }
  Atom type = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                         &after, &data) != Success ||
      data == nullptr) {
    return false;
  }
  const bool owned = format == 32 && items == 1 && *reinterpret_cast<unsigned long*>(data) == pid;
  XFree(data);
  return owned;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: shows_window PID\n", stderr);
    return 2;
  }
  const unsigned long pid = std::strtoul(argv[1], nullptr, 10);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 1;
  // A window that goes between the listing and the look at it is simply not shown.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  bool shown = false;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) != 0) {
    for (unsigned int i = 0; i < count && !shown; ++i)
      shown = shownBy(display, children[i], pidAtom, pid);
    if (children != nullptr) XFree(children);
  }
  XCloseDisplay(display);
  return shown ? 0 : 1;
}
