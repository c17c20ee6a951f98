// The preferences and game-state file: the player's settings, the grid in play, each
// built-in grid's saved game, time and level, and the best times, kept between runs in one
// line file.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/grid_collection.h"
#include "shell/best_times.h"
#include "shell/generated_games.h"
#include "shell/shell_state.h"
#include "sys/whole_file.h"
#include "text/text.h"
#include "text/text_list.h"
#include "toolkit/stopwatch.h"

namespace qiro {

// A larger file is not read at all, so that the start stays quick; every file the game
// writes is a few kilobytes.
constexpr std::int64_t kMaxPreferencesBytes = std::int64_t{4} << 20;
// How long a save waits for another game's save in the same folder before it gives up.
constexpr std::chrono::milliseconds kSaveLockWait{5000};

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
  bool wholeHint = false;
  bool largeMarks = false;
  ThemeSetting theme = ThemeSetting::kClassic;
  // Entry n: grid n's saved state, as savedGridStates.
  TextList states;
  // Index n - 1: grid n's seconds.
  std::array<std::int32_t, kBuiltinGridCount> seconds{};
  // Index n - 1: the hints grid n's saved game took, as gridHints.
  std::array<int, kBuiltinGridCount> hints{};
  // The file gave every grid its state and time (its current format).
  bool everyGrid = false;
  // Index n - 1: the level grid n is played at, 0 for the collection's own, as gridLevels.
  std::array<int, kBuiltinGridCount> gridLevels{};
  // Index n - 1: the file had grid n's level line; an earlier version writes none.
  std::array<bool, kBuiltinGridCount> levelLines{};
  BestTimes bestTimes;
  TextList userLines;
  // The generated grids played, the last first, and whether the first is the grid in play
  // (currentGridNumber then names the built-in grid an earlier version would load).
  std::vector<GeneratedGame> generated;
  bool generatedInPlay = false;
  GeneratedBests generatedBests;
  std::optional<NewGridChoice> newGridChoice;
};

// What reading the file found.
struct PreferencesLoad {
  ReadFailure failure = ReadFailure::kNone;
  std::string systemReason;  // the system's words, for ReadFailure::kSystem
  Text file;                 // the file the player knows: the path, or its link's target
  // Read whole, but holds not one line of the game's: some other program's file.
  bool foreign = false;
  // Something stands at the path that is not the game's to read or replace blindly.
  bool unreadable() const {
    return foreign || (failure != ReadFailure::kNone && failure != ReadFailure::kMissing);
  }
  // The next save keeps such a file aside; otherwise (not a plain file, or a link to another
  // folder) it will not save there at all.
  bool keptAsideAtSave = false;
};

// Why a save wrote nothing.
enum class SaveRefusal {
  kNone,
  kSystem,         // the system refused: the reason holds its words
  kBusy,           // another game kept the folder's lock for the whole wait
  kNotPlainFile,   // a folder, a device, a pipe or a socket stands at blocking
  kLinkElsewhere,  // a file to keep aside lies at the end of a link to another folder
  kTooLarge,       // the file would be larger than the game reads back
};

struct PreferencesSave {
  bool written = false;
  SaveRefusal refusal = SaveRefusal::kNone;
  std::string reason;  // the system's words, for SaveRefusal::kSystem
  Text file;           // the file the player knows: the path, or its link's target
  Text blocking;       // what is not a plain file, for SaveRefusal::kNotPlainFile
  // Where a file that could not be read, or was not the game's, was kept before the save.
  Text keptAside;
  bool keptForeign = false;  // the file kept aside held none of the game's lines
  // Grids whose game another program saved meanwhile, replaced by this game's.
  std::vector<int> replacedGrids;
};

// The file of one game: read once, then saved as often as the player asks. A save holds the
// folder's lock while it reads the file again, merges and writes, so saves of several games
// never interleave. What this game has not changed since its last read or save (each grid's
// state, time and level, each setting) is taken from the file as it is now, so another
// game saving in the same folder keeps its grids; what the file lost (an emptied file, a
// grid's lines gone, a "usr" line gone) is written back from this game. Best times only
// improve: each is the faster of this game's and the file's. A file that cannot be read, or
// holds no line of the game's, is never replaced: the save keeps it aside first. Nothing
// but a plain file is ever replaced or moved, and no file is written larger than the game
// reads back.
class PreferencesFile {
 public:
  explicit PreferencesFile(Text path, std::chrono::milliseconds lockWait = kSaveLockWait)
      : path_(std::move(path)), lockWait_(lockWait) {}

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

  // Grid n, without a saved game when it was read, is now the fresh game whose state text is
  // state: as good as what was read, so a save writes it (with its time) but counts it as no
  // change of this game's.
  void takeAsRead(int n, TextView state);

 private:
  Text path_;
  std::chrono::milliseconds lockWait_;
  // This game's values as of its last load or save.
  std::optional<PreferencesRecord> base_;
};

// Tests only: hook runs in every save while it holds the lock, between its read of the file
// and its write; an empty function takes it away.
void setSaveHookForTesting(std::function<void()> hook);

// One-off forms: a load, and a save of state as it is, with no merge.
PreferencesLoad loadPreferences(ShellState& state, GridStopwatches& stopwatches, TextView path);
PreferencesSave savePreferences(const ShellState& state, GridStopwatches& stopwatches,
                                TextView path);

}  // namespace qiro
