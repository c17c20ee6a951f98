// The start of the program: everything from the first lookup in the collection to the main
// window on screen, ready for the event loop.
#pragma once

#include <functional>
#include <memory>

#include "shell/main_window.h"
#include "text/text.h"

namespace qiro {

struct StartOptions {
  // Empty: the preferences file's own name in the current folder.
  Text preferencesPath;
  // Makes sure the program runs under its canonical file name (the real program only).
  bool canonicalName = true;
  // Called with the exit code once the main window is gone.
  std::function<void(int)> quit;
};

// The room a window's caption stub needs on the screen, from the window's top left corner.
constexpr int kStubRight = 140;
constexpr int kStubBottom = 30;

// A saved position that would leave the caption stub off a screen of that size (a smaller
// or removed monitor) comes back just far enough for the stub to be on it.
void keepCaptionStubOnScreen(int& left, int& top, int screenWidth, int screenHeight);

// Runs the start-up on the session and answers the main window, shown.
std::unique_ptr<MainWindow> startGame(GameSession& session, const StartOptions& options);

}  // namespace qiro
