// Fuzz target: a preferences file loaded, saved and loaded again, which must give the
// same settings, saved games, times (kept while the chronometer is on), user lines, levels
// and best times; then a game's save merged over the same bytes written meanwhile by
// another program, which must keep this game's change and the other's user lines.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "shell/preferences.h"
#include "shell/shell_state.h"
#include "toolkit/stopwatch.h"

namespace {

// Everything the file carries, as one text.
std::string describe(const qiro::ShellState& state, qiro::GridStopwatches& stopwatches) {
  std::ostringstream out;
  out << state.currentGridNumber << ' ' << state.englishUi << ' ' << state.cellSize << ' '
      << state.windowLeft << ',' << state.windowTop << ' ' << state.chronoEnabled << ' '
      << state.markToggleOnly << '\n';
  // A grid without a saved game may have an empty entry or none.
  for (int i = 1; i <= state.savedGridStates.count(); ++i) {
    const qiro::TextView saved = state.savedGridStates.item(i);
    if (!saved.view().empty()) out << "state " << i << ' ' << saved.view() << '\n';
  }
  // The game writes the grids' times only while the chronometer is on.
  for (int g = 1; g <= qiro::kGridStopwatchCount && state.chronoEnabled; ++g)
    out << "time " << stopwatches.of(g).elapsedSeconds() << '\n';
  for (const qiro::Text& line : state.userLines)
    out << "user " << line.view() << '\n';
  for (int g = 1; g <= qiro::kBuiltinGridCount; ++g)
    out << "level " << state.gridLevels[g - 1] << '\n';
  for (int g = 1; g <= qiro::kBuiltinGridCount; ++g) {
    for (int level = qiro::kMinLevel; level <= qiro::kMaxLevel; ++level) {
      if (const auto seconds = state.bestTimes.of(g, level))
        out << "best " << g << ':' << level << ' ' << *seconds << '\n';
    }
  }
  return out.str();
}

std::string loaded(const std::string& path) {
  qiro::ShellState state;
  qiro::GridStopwatches stopwatches;
  qiro::loadPreferences(state, stopwatches, path.c_str());
  return describe(state, stopwatches);
}

// Two files of this process's own in the temporary folder.
const std::string& folder() {
  static const std::string path = [] {
    const char* tmp = std::getenv("TMPDIR");
    std::string p =
        std::string(tmp != nullptr ? tmp : "/tmp") + "/qiro-prefs-fuzz-" + std::to_string(getpid());
    return p;
  }();
  return path;
}

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

// A game reads its file, the input's bytes replace that file behind its back, and the game
// saves a change: the change and the other program's user lines must both be in the result.
void mergeOver(const std::string& path, const std::string& input) {
  qiro::ShellState other;
  qiro::GridStopwatches otherStopwatches;
  qiro::loadPreferences(other, otherStopwatches, input.c_str());
  std::string otherUsers;
  for (const qiro::Text& line : other.userLines)
    otherUsers.append(line.view()).append("\n");

  qiro::ShellState state;
  qiro::GridStopwatches stopwatches;
  qiro::PreferencesFile game{qiro::Text(qiro::TextView(path.c_str()))};
  game.load(state, stopwatches);
  state.englishUi = !state.englishUi;
  const int grid = state.currentGridNumber;
  while (state.savedGridStates.count() < grid)
    state.savedGridStates.append("");
  state.savedGridStates.replaceAt(grid, "ABCDEFHK");

  if (std::rename(input.c_str(), path.c_str()) != 0) fail("cannot replace " + path);
  const qiro::PreferencesSave saved = game.save(state, stopwatches);
  if (!saved.written) fail(saved.reason);

  qiro::ShellState back;
  qiro::GridStopwatches backStopwatches;
  qiro::loadPreferences(back, backStopwatches, path.c_str());
  if (back.englishUi != state.englishUi) fail("the changed language was lost");
  if (qiro::TextView(back.savedGridStates.item(grid)).view() != "ABCDEFHK")
    fail("the changed grid was lost");
  std::string users;
  for (const qiro::Text& line : back.userLines)
    users.append(line.view()).append("\n");
  if (users != otherUsers) fail("user lines:\n" + otherUsers + "became:\n" + users);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string first = folder() + "-in.TXT";
  const std::string second = folder() + "-out.TXT";
  if (FILE* f = std::fopen(first.c_str(), "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  qiro::ShellState state;
  qiro::GridStopwatches stopwatches;
  qiro::loadPreferences(state, stopwatches, first.c_str());
  // The game never makes a state with blanks (decoding refuses one), and a line read back
  // loses those at its ends, so a piece of blanks alone would end the state there: only
  // what the game could have written has to come back.
  for (int i = 1; i <= state.savedGridStates.count(); ++i) {
    std::string kept;
    for (char c : state.savedGridStates.item(i)->view())
      if (c != ' ' && c != '\t') kept += c;
    state.savedGridStates.replaceAt(i, qiro::TextView(kept.c_str()));
  }
  const std::string before = describe(state, stopwatches);
  const qiro::PreferencesSave saved = qiro::savePreferences(state, stopwatches, second.c_str());
  if (!saved.written) {
    std::fprintf(stderr, "%s\n", saved.reason.c_str());
    std::abort();
  }
  if (const std::string after = loaded(second); after != before) {
    std::fprintf(stderr, "before:\n%s\nafter:\n%s\n", before.c_str(), after.c_str());
    std::abort();
  }
  mergeOver(second, first);
  std::remove(first.c_str());
  std::remove(second.c_str());
  return 0;
}
