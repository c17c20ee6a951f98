// A look at the X server through Xlib.
#include "x_server.h"

#include <X11/Xlib.h>

namespace qiro {

XServerConnection::XServerConnection() : display_(XOpenDisplay(nullptr)) {}

XServerConnection::~XServerConnection() {
  if (display_ != nullptr) XCloseDisplay(static_cast<Display*>(display_));
}

}  // namespace qiro
