// The program's entry point: opens the display, starts the game and runs it until the main
// window is closed.
#include <cstdio>

#include "platform/app.h"
#include "shell/startup.h"
#include "sys/whole_file.h"

int main(int argc, char** argv) {
  // Started with a standard stream closed, the display connection would take its number and
  // receive the warnings meant for it.
  qiro::openClosedStandardDescriptors();
  if (!qiro::openDisplay(argc, argv)) {
    std::fputs(
        "Q-I-RO: no display to show the game on (is DISPLAY set and its X server running?)\n",
        stderr);
    return 1;
  }
  qiro::StartOptions options;
  options.quit = [](int code) { qiro::quitEventLoop(code); };
  qiro::GameSession session;
  const std::unique_ptr<qiro::MainWindow> game = qiro::startGame(session, options);
  return qiro::runEventLoop();
}
