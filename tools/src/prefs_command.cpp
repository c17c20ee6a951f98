// qiro-tool prefs: a preferences file read as the game reads it, and saved again on request.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "content/grid_collection.h"
#include "game/levels.h"
#include "shell/dialogs.h"
#include "shell/preferences.h"
#include "shell/shell_state.h"
#include "sys/whole_file.h"
#include "toolkit/stopwatch.h"
#include "tools/tool.h"

namespace qiro {

namespace {

int usage(std::ostream& err) {
  err << "usage: qiro-tool prefs FILE [--save OUT]\n";
  return kToolUsageError;
}

void printState(const ShellState& state, GridStopwatches& stopwatches, std::ostream& out) {
  out << "grid=" << state.currentGridNumber << '\n'
      << "language=" << (state.englishUi ? "english" : "french") << '\n'
      << "cell-size=" << state.cellSize << '\n'
      << "window=" << state.windowLeft << ',' << state.windowTop << '\n'
      << "chronometer=" << (state.chronoEnabled ? "on" : "off") << '\n'
      << "marks=" << (state.markToggleOnly ? "toggle-only" : "all-six") << '\n';
  // The options only where they differ from their defaults, as the file keeps them.
  if (!state.tintHexagons) out << "tint=off\n";
  if (!state.showClash) out << "clash=off\n";
  if (state.candidatesOnly) out << "candidates-only=on\n";
  if (state.cleanMarks) out << "clean-marks=on\n";
  if (state.wholeHint) out << "whole-hint=on\n";
  if (state.largeMarks) out << "large-marks=on\n";
  constexpr const char* kThemes[] = {"classic", "dark", "high-contrast", "desktop"};
  if (state.theme != ThemeSetting::kClassic)
    out << "theme=" << kThemes[static_cast<int>(state.theme)] << '\n';
  for (int i = 1; i <= state.savedGridStates.count(); ++i)
    out << "state " << i << '=' << TextView(state.savedGridStates.item(i)).view() << '\n';
  for (int g = 1; g <= kGridStopwatchCount; ++g)
    out << "time " << g << '=' << stopwatches.of(g).elapsedSeconds() << '\n';
  // The file's own bytes, as the game keeps them.
  for (const Text& line : state.userLines)
    out << "user=" << line.view() << '\n';
  // Levels and best times only where there are any, as the file keeps them.
  for (int g = 1; g <= kBuiltinGridCount; ++g) {
    if (state.gridLevels[g - 1] != 0)
      out << "level " << g << '=' << state.gridLevels[g - 1] << '\n';
  }
  for (int g = 1; g <= kBuiltinGridCount; ++g) {
    if (state.gridHints[g - 1] != 0) out << "hints " << g << '=' << state.gridHints[g - 1] << '\n';
  }
  for (int g = 1; g <= kBuiltinGridCount; ++g) {
    for (int level = kMinLevel; level <= kMaxLevel; ++level) {
      if (const std::optional<std::int32_t> seconds = state.bestTimes.of(g, level))
        out << "best " << g << ':' << level << '=' << *seconds << '\n';
    }
  }
}

// Whether two names reach one file, through links and other spellings of the path.
bool sameFile(std::string_view a, std::string_view b) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (fs::equivalent(fs::path(a), fs::path(b), error) && !error) return true;
  const fs::path first = fs::absolute(fs::path(linkTarget(a).view()), error).lexically_normal();
  const fs::path second = fs::absolute(fs::path(linkTarget(b).view()), error).lexically_normal();
  return first == second;
}

}  // namespace

int runPrefsCommand(ToolArguments args, std::istream& /*in*/, std::ostream& out,
                    std::ostream& err) {
  std::string_view file;
  std::string_view saveTo;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--save") {
      if (i + 1 == args.size() || !saveTo.empty()) return usage(err);
      saveTo = args[++i];
    } else if (file.empty() && !args[i].starts_with("--")) {
      file = args[i];
    } else {
      return usage(err);
    }
  }
  if (file.empty()) return usage(err);

  // From the defaults, as at start-up.
  ShellState state;
  GridStopwatches stopwatches;
  PreferencesFile preferences{Text(TextView(file))};
  const PreferencesLoad loaded = preferences.load(state, stopwatches);
  if (loaded.unreadable()) {
    // Nothing is printed or written from a file that was not read whole.
    err << "qiro-tool prefs: cannot read " << loaded.file.view() << ": "
        << unreadableReason(true, loaded) << '\n';
    return kToolFailure;
  }
  printState(state, stopwatches, out);
  if (saveTo.empty()) return kToolSuccess;
  // Saving over the file read merges as the game does; anywhere else it writes what was read.
  const PreferencesSave saved = sameFile(file, saveTo)
                                    ? preferences.save(state, stopwatches)
                                    : savePreferences(state, stopwatches, saveTo);
  if (saved.keptAside.isNotEmpty())
    err << "qiro-tool prefs: kept the " << (saved.keptForeign ? "foreign " : "unreadable ")
        << saved.file.view() << " as " << saved.keptAside.view() << '\n';
  if (saved.written) return kToolSuccess;
  err << "qiro-tool prefs: cannot write " << saved.file.view() << ": "
      << saveFailureReason(true, saved) << '\n';
  return kToolFailure;
}

}  // namespace qiro
