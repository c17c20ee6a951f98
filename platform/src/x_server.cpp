// A look at the X server through Xlib.
#include "x_server.h"

#include <X11/Xlib.h>

namespace qiro {

bool xServerAnswers() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  XCloseDisplay(display);
  return true;
}

}  // namespace qiro
