// The preferences and game-state file: the player's settings, the grid in play, each
// built-in grid's saved game, time and level, and the best times, kept between runs in one
// line file.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/grid_collection.h"
#include "shell/best_times.h"
#include "shell/shell_state.h"
#include "sys/whole_file.h"
#include "text/text.h"
#include "text/text_list.h"
#include "toolkit/stopwatch.h"

namespace qiro {

// A larger file is not read at all, so that the start stays quick; every file the game
// writes is a few kilobytes.
constexpr std::int64_t kMaxPreferencesBytes = std::int64_t{4} << 20;

// What the file holds, as the game takes it.
struct PreferencesRecord {
  bool englishUi = false;
  int currentGridNumber = 1;
  int cellSize = kMinCellSize;
  int windowTop = kDefaultWindowTop;
  int windowLeft = kDefaultWindowLeft;
  bool chronoEnabled = true;
  bool markToggleOnly = false;
  // The options, as ShellState has them; the file holds a line only for one that differs
  // from its default.
  bool tintHexagons = true;
  bool showClash = true;
  bool candidatesOnly = false;
  bool cleanMarks = false;
  // Entry n: grid n's saved state, as savedGridStates.
  TextList states;
  // Index n - 1: grid n's seconds.
  std::array<std::int32_t, kBuiltinGridCount> seconds{};
  // The file gave every grid its state and time (its current format).
  bool everyGrid = false;
  // Index n - 1: the level grid n is played at, 0 for the collection's own, as gridLevels.
  std::array<int, kBuiltinGridCount> gridLevels{};
  // Index n - 1: the file had grid n's level line; an earlier version writes none.
  std::array<bool, kBuiltinGridCount> levelLines{};
  BestTimes bestTimes;
  TextList userLines;
};

// What reading the file found.
struct PreferencesLoad {
  ReadFailure failure = ReadFailure::kNone;
  std::string systemReason;  // the system's words, for ReadFailure::kSystem
  Text file;                 // the file the player knows: the path, or its link's target
  // Something stands at the path that could not be read; the next save keeps it aside.
  bool unreadable() const {
    return failure != ReadFailure::kNone && failure != ReadFailure::kMissing;
  }
};

struct PreferencesSave {
  bool written = false;
  std::string reason;  // the system's words when not written
  Text file;           // the file the player knows: the path, or its link's target
  // Where a file that could not be read was moved before the save, when one was.
  Text keptAside;
  // Grids whose game another program saved meanwhile, replaced by this game's.
  std::vector<int> replacedGrids;
};

// The file of one game: read once, then saved as often as the player asks. A save first reads
// the file again: what this game has not changed since its last read or save (each grid's
// state, time and level, each setting, the "usr" lines) is taken from the file as it is now,
// so another game saving in the same folder keeps its grids. Best times only improve: each
// is the faster of this game's and the file's. A file that cannot be read is never
// replaced: the save moves it aside first.
class PreferencesFile {
 public:
  explicit PreferencesFile(Text path) : path_(std::move(path)) {}

  const Text& path() const { return path_; }

  // Reads the file into state and the grid stopwatches. Any bytes are accepted: unknown keys
  // are ignored, malformed numbers read as their leading digits or 0, and a missing or
  // unreadable file leaves the settings as they are. Afterwards currentGridNumber is always
  // a built-in grid number.
  PreferencesLoad load(ShellState& state, GridStopwatches& stopwatches);

  // Writes the file from state and the grid stopwatches, merged with what the file holds now
  // when it was loaded before; grids that another game changed and this one did not are
  // taken into state and the stopwatches (but for the grid in play), and the best times
  // written into state.
  PreferencesSave save(ShellState& state, GridStopwatches& stopwatches);

 private:
  Text path_;
  // This game's values as of its last load or save.
  std::optional<PreferencesRecord> base_;
};

// One-off forms: a load, and a save of state as it is, with no merge.
PreferencesLoad loadPreferences(ShellState& state, GridStopwatches& stopwatches, TextView path);
PreferencesSave savePreferences(const ShellState& state, GridStopwatches& stopwatches,
                                TextView path);

}  // namespace qiro
