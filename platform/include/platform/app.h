// The application object behind every window, dialog, font and screen query, and the
// program's event loop.
#pragma once

#include <string>

namespace qiro {

// Creates the process's application object the first time anything needs it; later calls
// do nothing. Without a display (neither DISPLAY nor WAYLAND_DISPLAY set, and no back end
// chosen by the user) drawing goes off-screen, so tools and tests run headless. A program
// that shows windows calls openDisplay first instead.
void ensureApplication();

// For the program's main(): makes the application object from the program's real
// arguments, which must outlive the run, on the display the session offers. Answers false,
// making nothing, when there is no display to open. Later calls answer true.
bool openDisplay(int& argc, char** argv);

// Runs the event loop until quitEventLoop and answers the exit code given there.
int runEventLoop();
void quitEventLoop(int exitCode);

// What the session offers, as the environment tells it.
struct DisplayEnvironment {
  bool x11 = false;      // DISPLAY set
  bool wayland = false;  // WAYLAND_DISPLAY set
  std::string chosen;    // QT_QPA_PLATFORM, the back end the user chose, if any
};

// The back end to ask for: the user's choice when there is one; the X11 one ("xcb") in a
// Wayland session that runs an X server beside it, since a Wayland window can neither be
// placed by the program nor shaped; otherwise none ("", the toolkit's own choice).
std::string backEndFor(const DisplayEnvironment& environment);

}  // namespace qiro
