// A real screen reader's client reads the real program: on the private X server, inside a
// session bus of the test's own with the accessibility bus it starts on demand, a script
// through the client library finds the board's table, the cell under the keyboard's cursor,
// and hears its value change when Space places a number (tests/shell/read_board.py).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "temp_folder.h"

namespace qiro {
namespace {

// The command's exit status and everything it printed.
struct Outcome {
  int status = -1;
  std::string output;
};

Outcome run(const std::string& command) {
  Outcome outcome;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return outcome;
  std::array<char, 4096> buffer{};
  while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr)
    outcome.output += buffer.data();
  const int status = pclose(pipe);
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

std::string quoted(const std::string& text) {
  return "'" + text + "'";
}

// The script's own code for "no accessibility bus on this machine".
constexpr int kNoBus = 77;

class ScreenReaderClient : public TempFolder {};

TEST_F(ScreenReaderClient, FindsTheBoardAndHearsANumberPlaced) {
  // Without the bus's programs the machine cannot carry a screen reader at all.
  if (run("command -v dbus-run-session xdotool").status != 0 ||
      !std::filesystem::exists("/usr/libexec/at-spi-bus-launcher")) {
    GTEST_SKIP() << "no session bus, accessibility bus or xdotool on this machine";
  }
  // The system's own interpreter, which the client library is installed for. Everything the
  // script runs ends with the session bus; the limit only stops a hang.
  const Outcome outcome =
      run("timeout 240 dbus-run-session -- /usr/bin/python3 " + quoted(QIRO_READ_BOARD_SCRIPT) + " " +
          quoted(QIRO_GAME_PROGRAM) + " " + quoted(native("").string()));
  if (outcome.status == kNoBus) GTEST_SKIP() << outcome.output;
  EXPECT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_NE(outcome.output.find("value change heard"), std::string::npos) << outcome.output;
}

}  // namespace
}  // namespace qiro
