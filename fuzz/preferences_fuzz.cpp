// Fuzz target: a preferences file loaded, saved and loaded again, which must give the
// same settings, saved games, times (kept while the chronometer is on), user lines, levels
// and best times; then a game's save merged over the same bytes written meanwhile by
// another program (which must keep this game's change and the other's user lines), over an
// emptied file and over a file of foreign lines (which must keep everything the game knows,
// the foreign file kept aside whole).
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
    out << "level " << state.gridLevels[g - 1] << " hints " << state.gridHints[g - 1] << '\n';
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

std::string bytesOf(const std::string& path) {
  std::string bytes;
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
      bytes.append(buffer, n);
    std::fclose(f);
  }
  return bytes;
}

void writeBytes(const std::string& path, const std::string& bytes) {
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
}

std::string userLinesOf(const qiro::ShellState& state) {
  std::string users;
  for (const qiro::Text& line : state.userLines)
    users.append(line.view()).append("\n");
  return users;
}

// What replaces the game's file behind its back: the input itself, nothing at all, or the
// input's lines made into lines no game writes.
enum class Other { kInput, kEmpty, kForeign };

std::string foreignOf(const std::string& input) {
  std::string bytes = "not the game's\nx-";
  for (const char c : input) {
    bytes += c == '\0' ? ' ' : c;
    if (c == '\n' || c == '\r') bytes += "x-";
  }
  return bytes;
}

// A game reads its file, other bytes replace that file behind its back, and the game saves
// a change. The change is always kept; the other program's user lines as well; an empty
// file keeps everything the game knows, and a foreign one is kept aside, byte for byte.
void mergeOver(const std::string& path, const std::string& input, Other kind) {
  const std::string replacement = kind == Other::kInput   ? input
                                  : kind == Other::kEmpty ? std::string()
                                                          : foreignOf(input);
  const std::string otherPath = folder() + "-other.TXT";
  writeBytes(otherPath, replacement);
  qiro::ShellState other;
  qiro::GridStopwatches otherStopwatches;
  const qiro::PreferencesLoad otherLoad =
      qiro::loadPreferences(other, otherStopwatches, otherPath.c_str());
  if (kind == Other::kForeign && !otherLoad.foreign) fail("foreign lines read as the game's");

  qiro::ShellState state;
  qiro::GridStopwatches stopwatches;
  qiro::PreferencesFile game{qiro::Text(qiro::TextView(path.c_str()))};
  game.load(state, stopwatches);
  state.englishUi = !state.englishUi;
  const int grid = state.currentGridNumber;
  while (state.savedGridStates.count() < grid)
    state.savedGridStates.append("");
  state.savedGridStates.replaceAt(grid, "ABCDEFHK");
  const std::string mine = describe(state, stopwatches);

  if (std::rename(otherPath.c_str(), path.c_str()) != 0) fail("cannot replace " + path);
  const qiro::PreferencesSave saved = game.save(state, stopwatches);
  if (!saved.written) fail(saved.reason);
  if (otherLoad.foreign != saved.keptAside.isNotEmpty()) fail("kept aside, or not, wrongly");
  if (saved.keptAside.isNotEmpty()) {
    const std::string aside(saved.keptAside.view());
    if (bytesOf(aside) != replacement) fail("the foreign file kept aside is not whole");
    std::remove(aside.c_str());
  }

  qiro::ShellState back;
  qiro::GridStopwatches backStopwatches;
  qiro::loadPreferences(back, backStopwatches, path.c_str());
  if (back.englishUi != state.englishUi) fail("the changed language was lost");
  if (qiro::TextView(back.savedGridStates.item(grid)).view() != "ABCDEFHK")
    fail("the changed grid was lost");
  if (kind != Other::kInput) {
    if (const std::string after = describe(back, backStopwatches); after != mine)
      fail("the game's own, over an empty or foreign file:\n" + mine + "became:\n" + after);
    return;
  }
  // The other's user lines first, then those of the game's that the other had not.
  const std::string users = userLinesOf(back);
  if (!users.starts_with(userLinesOf(other)))
    fail("user lines:\n" + userLinesOf(other) + "became:\n" + users);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string first = folder() + "-in.TXT";
  const std::string second = folder() + "-out.TXT";
  writeBytes(first, std::string(data, data + size));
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
  for (const Other kind : {Other::kInput, Other::kEmpty, Other::kForeign}) {
    mergeOver(second, std::string(data, data + size), kind);
  }
  std::remove(first.c_str());
  std::remove(second.c_str());
  std::remove((second + ".lock").c_str());
  return 0;
}
