// Reading and writing the preferences and game-state file.
#include "shell/preferences.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <unordered_set>
#include <utility>

#include "content/grid_collection.h"
#include "content/start_names.h"
#include "game/levels.h"
#include "sys/file_lock.h"
#include "sys/line_file.h"
#include "sys/whole_file.h"
#include "text/numeric.h"
#include "text/scratch.h"
#include "text/tokens.h"
#include "toolkit/stopwatch.h"

namespace qiro {

namespace {

// A saved state is cut into pieces of this many characters, lettered "A" to "Z".
constexpr int kStatePieceLength = 60;
constexpr char kFirstPieceLetter = 'A';
constexpr char kLastPieceLetter = 'Z';

// "gv3:B": the key of piece letter of grid n's state.
Text stateKey(int n, char letter) {
  Text key("gv");
  key.append(numberText(n), ":", charText(letter));
  return key;
}

Text timeKey(int n) {
  Text key("tps");
  key.append(numberText(n));
  return key;
}

// "hnt3": the key of the hints grid n's saved game took.
Text hintsKey(int n) {
  Text key("hnt");
  key.append(numberText(n));
  return key;
}

// "lvl3": the key of the level grid n is played at.
Text levelKey(int n) {
  Text key("lvl");
  key.append(numberText(n));
  return key;
}

// "best3:5": the key of grid n's best time at level.
Text bestKey(int n, int level) {
  Text key("best");
  key.append(numberText(n), ":", numberText(level));
  return key;
}

bool isUserLine(TextView line) {
  return startsWith(line, "usr=") || startsWith(line, "usr =");
}

// The keys of the lines the game writes; "gv", "tps", "hnt", "lvl" and "best" are followed by
// a grid number.
constexpr const char* kFixedKeys[] = {
    "ver=",  "lng=",  "gri=",  "tca=",  "top=", "left=", "vcr=",  "cmpd=", "chro=", "cviz=",
    "htnt=", "clsh=", "cand=", "clmk=", "usr=", "usr =", "genp=", "gnew=", "thm="};
constexpr const char* kGridKeys[] = {"gv", "tps", "hnt", "lvl", "best"};

bool isGameLine(TextView line) {
  for (const char* key : kFixedKeys) {
    if (startsWith(line, key)) return true;
  }
  std::string_view rest = line.view();
  rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
  for (const char* key : kGridKeys) {
    const std::string_view prefix(key);
    if (startsWith(rest, prefix) && rest.size() > prefix.size() && isDigit(rest[prefix.size()]))
      return true;
  }
  return false;
}

// Lines, but not one the game knows: another program's file, which is not the game's to
// replace.
bool isForeign(const TextList& fileLines) {
  if (fileLines.isEmpty()) return false;
  for (const Text& line : fileLines) {
    if (isGameLine(line)) return false;
  }
  return true;
}

bool isGridNumber(std::int32_t n) {
  return n >= 1 && n <= kBuiltinGridCount;
}

// Whether a window coordinate read from the file may be used: a value of 32768 or more
// would wrap into a negative 16-bit position.
bool usablePosition(std::int32_t v) {
  return v > 0 && v <= kMaxWindowPosition;
}

// The zoom step nearest to v; a tie goes to the smaller step.
int nearestCellSize(std::int32_t v) {
  int best = kMinCellSize;
  for (int size = kMinCellSize; size <= kLargestCellSize; size += kCellSizeStep) {
    const std::int64_t distance = std::int64_t{v} - size;
    const std::int64_t bestDistance = std::int64_t{v} - best;
    if (std::abs(distance) < std::abs(bestDistance)) best = size;
  }
  return best;
}

// The options, each a key written only when the option differs from its default, so that a
// player who uses none keeps the file as earlier versions wrote it; those versions ignore
// the keys.
struct OptionKey {
  const char* key;
  bool PreferencesRecord::*inRecord;
  bool byDefault;
};
constexpr OptionKey kOptionKeys[] = {
    {"htnt", &PreferencesRecord::tintHexagons, true},
    {"clsh", &PreferencesRecord::showClash, true},
    {"cand", &PreferencesRecord::candidatesOnly, false},
    {"clmk", &PreferencesRecord::cleanMarks, false},
    {"whnt", &PreferencesRecord::wholeHint, false},
    {"lmrk", &PreferencesRecord::largeMarks, false},
};

// A missing line, or one without a value, is the default: another game may have set the
// option back to it since this one read the file.
bool optionOf(const TextList& lines, const OptionKey& option) {
  Text value;
  if (getValue(lines, option.key, value) == 0 || value.isEmpty()) return option.byDefault;
  return popInteger(value) != 0;
}

// The user lines in the file's own order, so that what a save wrote reads back the same.
TextList userLinesOf(const TextList& fileLines) {
  TextList users;
  for (const Text& line : fileLines) {
    if (isUserLine(line)) users.append(line);
  }
  return users;
}

// Whether the file holds a state in the "gv" lines; only the current format writes them.
bool hasStateLines(const TextList& lines) {
  for (int n = 1; n <= kBuiltinGridCount; ++n) {
    if (keyIndex(lines, stateKey(n, kFirstPieceLetter)) > 0) return true;
  }
  return false;
}

// Grid n's state: its pieces joined up to the first missing or empty one.
Text stateOf(const TextList& lines, int n) {
  Text state;
  Text piece;
  for (char letter = kFirstPieceLetter; letter <= kLastPieceLetter; ++letter) {
    getValue(lines, stateKey(n, letter), piece);
    if (piece.isEmpty()) break;
    state.append(piece);
  }
  return state;
}

// The earlier format kept only the grid in play's state, after the grid number in "gri",
// with digits where the letters stand now.
Text earlierFormatState(const TextList& lines) {
  Text state;
  getValue(lines, "gri", state);
  dropTokens(state, 1);
  translateChars(state, "1234560", "ABCDEFG");
  return state;
}

// A line without a value is no best time, as no line is.
BestTimes bestTimesOf(const TextList& lines) {
  BestTimes best;
  Text value;
  for (int n = 1; n <= kBuiltinGridCount; ++n) {
    for (int level = kMinLevel; level <= kMaxLevel; ++level) {
      if (getValue(lines, bestKey(n, level), value) == 0 || value.isEmpty()) continue;
      best.set(n, level, std::max<std::int32_t>(0, popInteger(value)));
    }
  }
  return best;
}

// The record of fileLines (the file's lines in its own order), for settings that the file
// leaves out keeping the values of start.
PreferencesRecord recordOf(const TextList& fileLines, const PreferencesRecord& start) {
  TextList lines = fileLines;
  // The first of two lines with one key, in plain order, is the one that counts.
  lines.sort();
  PreferencesRecord record = start;
  const std::int32_t version = getInteger(lines, "ver");
  // A number that names no grid would show none, or index past the saved states.
  const std::int32_t grid = getInteger(lines, "gri");
  const int gridRead = isGridNumber(grid) ? grid : 0;
  const std::int32_t top = getInteger(lines, "top");
  if (usablePosition(top)) record.windowTop = top;
  const std::int32_t left = getInteger(lines, "left");
  if (usablePosition(left)) record.windowLeft = left;
  record.englishUi = getInteger(lines, "lng") == 2;
  record.markToggleOnly = getInteger(lines, "cviz") != 0;
  Text chrono;
  // A "chro" line without a value keeps the chronometer on, as no line does.
  record.chronoEnabled =
      getValue(lines, "chro", chrono) == 0 || chrono.isEmpty() || (popInteger(chrono) & 0xFF) != 0;
  record.userLines = userLinesOf(fileLines);
  for (const OptionKey& option : kOptionKeys)
    record.*option.inRecord = optionOf(lines, option);
  // A theme this version does not know is the classic one.
  const std::int32_t theme = getInteger(lines, "thm");
  record.theme = theme >= 1 && theme <= static_cast<int>(ThemeSetting::kDesktop)
                     ? static_cast<ThemeSetting>(theme)
                     : ThemeSetting::kClassic;

  const std::int32_t size = getInteger(lines, "tca");
  if (size > 0 && size != record.cellSize) record.cellSize = nearestCellSize(size);

  record.states.clear();
  record.seconds = {};
  // A file whose "ver" line was lost by hand still has its "gv" lines: reading it as the
  // earlier format would drop every grid's saved game at the next save.
  record.everyGrid = version > 1 || hasStateLines(lines);
  if (record.everyGrid) {
    for (int n = 1; n <= kBuiltinGridCount; ++n) {
      record.states.setPadded(n, stateOf(lines, n));
      // As a stopwatch takes it: nothing below zero.
      record.seconds[n - 1] = std::max<std::int32_t>(0, getInteger(lines, timeKey(n)));
      record.hints[n - 1] = std::max<std::int32_t>(0, getInteger(lines, hintsKey(n)));
    }
  } else if (gridRead > 0) {
    record.states.setPadded(gridRead, earlierFormatState(lines));
  }
  record.currentGridNumber = gridRead > 0 ? gridRead : 1;
  for (int n = 1; n <= kBuiltinGridCount; ++n) {
    record.levelLines[n - 1] = keyIndex(lines, levelKey(n)) > 0;
    // A level that names none is the collection's own.
    const std::int32_t level = getInteger(lines, levelKey(n));
    record.gridLevels[n - 1] = level >= kMinLevel && level <= kMaxLevel ? level : 0;
  }
  record.bestTimes = bestTimesOf(lines);
  record.generated = generatedGamesOf(fileLines);
  record.generatedBests = GeneratedBests::readFrom(fileLines);
  record.generatedInPlay = getInteger(lines, "genp") != 0 && !record.generated.empty();
  Text choice;
  if (getValue(lines, "gnew", choice) != 0) record.newGridChoice = newGridChoiceOf(choice.view());
  return record;
}

// The file as a save finds it: a setting that every version writes and that the file lacks
// was lost (the file emptied or cut), not changed, so it reads as this game last knew it.
PreferencesRecord recordFoundBySave(const TextList& fileLines, const PreferencesRecord& base) {
  PreferencesRecord record = recordOf(fileLines, base);
  const auto lacks = [&](const char* key) { return keyIndex(fileLines, key) == 0; };
  if (lacks("lng")) record.englishUi = base.englishUi;
  if (lacks("gri")) record.currentGridNumber = base.currentGridNumber;
  if (lacks("chro")) record.chronoEnabled = base.chronoEnabled;
  if (lacks("cviz")) record.markToggleOnly = base.markToggleOnly;
  return record;
}

// The settings, levels, best times and user lines, which a record and the state name alike.
template <typename From, typename To>
void copyFileItems(const From& from, To& to) {
  to.englishUi = from.englishUi;
  to.currentGridNumber = from.currentGridNumber;
  to.cellSize = from.cellSize;
  to.windowTop = from.windowTop;
  to.windowLeft = from.windowLeft;
  to.chronoEnabled = from.chronoEnabled;
  to.markToggleOnly = from.markToggleOnly;
  to.tintHexagons = from.tintHexagons;
  to.showClash = from.showClash;
  to.candidatesOnly = from.candidatesOnly;
  to.cleanMarks = from.cleanMarks;
  to.wholeHint = from.wholeHint;
  to.largeMarks = from.largeMarks;
  to.theme = from.theme;
  to.gridLevels = from.gridLevels;
  to.bestTimes = from.bestTimes;
  to.generatedBests = from.generatedBests;
  to.newGridChoice = from.newGridChoice;
  to.userLines = from.userLines;
}

// What state and the grid stopwatches hold now.
PreferencesRecord recordOf(const ShellState& state, GridStopwatches& stopwatches) {
  PreferencesRecord record;
  copyFileItems(state, record);
  record.states = state.savedGridStates;
  record.hints = state.gridHints;
  for (int n = 1; n <= kBuiltinGridCount; ++n)
    record.seconds[n - 1] = stopwatches.of(n).elapsedSeconds();
  record.generated = state.generatedGames;
  record.generatedInPlay =
      state.currentGridNumber == kGeneratedGridNumber && !record.generated.empty();
  if (record.generatedInPlay) {
    record.currentGridNumber = state.lastBuiltinGrid;
    record.generated.front().seconds = stopwatches.of(kGeneratedGridNumber).elapsedSeconds();
  }
  return record;
}

void setGridTime(GridStopwatches& stopwatches, int n, std::int32_t seconds) {
  Stopwatch& stopwatch = stopwatches.of(n);
  stopwatch.reset();
  stopwatch.addSeconds(seconds);
}

void applyRecord(ShellState& state, GridStopwatches& stopwatches, const PreferencesRecord& record) {
  copyFileItems(record, state);
  state.savedGridStates = record.states;
  state.gridHints = record.hints;
  if (record.everyGrid) {
    for (int n = 1; n <= kBuiltinGridCount; ++n)
      setGridTime(stopwatches, n, record.seconds[n - 1]);
  }
  state.generatedGames = record.generated;
  state.lastBuiltinGrid = record.currentGridNumber;
  if (record.generatedInPlay) {
    state.currentGridNumber = kGeneratedGridNumber;
    setGridTime(stopwatches, kGeneratedGridNumber, record.generated.front().seconds);
  }
}

// Grid n as a save writes it: its state, its time when the file will hold one, and the level
// its state was played at.
struct GridGame {
  std::string state;
  std::int32_t seconds = 0;
  int level = 0;
  int hints = 0;
  bool operator==(const GridGame&) const = default;
  bool sameGame(const GridGame& other) const {
    return state == other.state && level == other.level && hints == other.hints;
  }
};

GridGame gridGameOf(const PreferencesRecord& record, int n) {
  GridGame game;
  if (n <= kBuiltinGridCount) game.level = record.gridLevels[n - 1];
  if (n > record.states.count()) return game;
  game.state = TextView(record.states.item(n)).view();
  if (record.chronoEnabled && n <= kBuiltinGridCount) game.seconds = record.seconds[n - 1];
  if (n <= kBuiltinGridCount) game.hints = record.hints[n - 1];
  return game;
}

void setGridGame(PreferencesRecord& record, int n, const PreferencesRecord& from, int level) {
  if (n <= kBuiltinGridCount) record.gridLevels[n - 1] = level;
  // A grid neither side lists has no game to take, only its level.
  if (n > record.states.count() && n > from.states.count()) return;
  record.states.setPadded(n, from.states.item(n));
  if (n <= kBuiltinGridCount) {
    record.seconds[n - 1] = from.seconds[n - 1];
    record.hints[n - 1] = from.hints[n - 1];
  }
}

// Each grid and level's faster best; where one side has none, the other's.
BestTimes fasterOf(const BestTimes& a, const BestTimes& b) {
  BestTimes best = a;
  for (int n = 1; n <= kBuiltinGridCount; ++n) {
    for (int level = kMinLevel; level <= kMaxLevel; ++level) {
      if (const std::optional<std::int32_t> seconds = b.of(n, level))
        best.record(n, level, *seconds);
    }
  }
  return best;
}

// The file's user lines, then those of this game's that the file lost. A file may hold tens
// of thousands of them: each is looked up once.
TextList userLinesOfBoth(const TextList& mine, const TextList& now) {
  std::unordered_set<std::string_view> held;
  for (const Text& line : now)
    held.insert(TextView(line).view());
  TextList lines = now;
  for (const Text& line : mine) {
    if (!held.contains(TextView(line).view())) lines.append(line);
  }
  return lines;
}

template <typename T>
void keepUnchanged(T& merged, const T& mine, const T& base, const T& now) {
  merged = mine == base ? now : mine;
}

// mine over now: what mine changed since base, and the rest as now has it; the best times
// and the user lines of both. A grid's level goes with its state, and a grid's game or time
// that now lost stays as mine has it. replaced gets the grids whose game (moves or level) now
// and mine both changed, in different ways. taken gets the grids taken from now that differ
// from base.
PreferencesRecord merge(const PreferencesRecord& mine, const PreferencesRecord& base,
                        const PreferencesRecord& now, std::vector<int>& replaced,
                        std::vector<int>& taken) {
  PreferencesRecord merged = mine;
  keepUnchanged(merged.englishUi, mine.englishUi, base.englishUi, now.englishUi);
  keepUnchanged(merged.currentGridNumber, mine.currentGridNumber, base.currentGridNumber,
                now.currentGridNumber);
  keepUnchanged(merged.cellSize, mine.cellSize, base.cellSize, now.cellSize);
  keepUnchanged(merged.windowTop, mine.windowTop, base.windowTop, now.windowTop);
  keepUnchanged(merged.windowLeft, mine.windowLeft, base.windowLeft, now.windowLeft);
  keepUnchanged(merged.chronoEnabled, mine.chronoEnabled, base.chronoEnabled, now.chronoEnabled);
  keepUnchanged(merged.markToggleOnly, mine.markToggleOnly, base.markToggleOnly,
                now.markToggleOnly);
  for (const OptionKey& option : kOptionKeys) {
    keepUnchanged(merged.*option.inRecord, mine.*option.inRecord, base.*option.inRecord,
                  now.*option.inRecord);
  }
  keepUnchanged(merged.theme, mine.theme, base.theme, now.theme);
  keepUnchanged(merged.newGridChoice, mine.newGridChoice, base.newGridChoice, now.newGridChoice);
  merged.userLines = userLinesOfBoth(mine.userLines, now.userLines);
  // A best time is a record: another game's or a rewrite that dropped them never loses one.
  merged.bestTimes = fasterOf(mine.bestTimes, now.bestTimes);
  merged.generatedBests.keepFasterOf(now.generatedBests);
  merged.generated = mergeGeneratedGames(mine.generated, base.generated, now.generated);
  // The generated grid in play stays first: it is this game's, whatever the file says.
  if (mine.generatedInPlay) keepGeneratedGame(merged.generated, mine.generated.front());

  // Every built-in grid, even one neither side lists, may have its level changed.
  const int grids = std::max({mine.states.count(), now.states.count(), kBuiltinGridCount});
  for (int n = 1; n <= grids; ++n) {
    const GridGame ours = gridGameOf(mine, n);
    const GridGame before = gridGameOf(base, n);
    GridGame theirs = gridGameOf(now, n);
    // No level line: most likely an earlier version, which knows no levels, rewrote the
    // file. A grid it left as it was keeps its level; one it played is at the collection's
    // own, the only one it knows.
    if (n <= kBuiltinGridCount && !now.levelLines[n - 1] && theirs.state == before.state)
      theirs.level = before.level;
    // Neither a state nor a level line: the file lost the game (emptied, or cut by hand)
    // rather than another game starting it afresh, which writes one or the other.
    const bool lost = theirs.state.empty() && !ours.state.empty() &&
                      (n > kBuiltinGridCount || !now.levelLines[n - 1]);
    bool takeTheirs = false;
    if (lost) {
      takeTheirs = false;
    } else if (!ours.sameGame(before)) {
      // Moves made here win; the player is told when they replace a game saved elsewhere.
      if (!theirs.sameGame(before) && !theirs.sameGame(ours)) replaced.push_back(n);
    } else if (ours.seconds != before.seconds) {
      // A grid only looked at here yields to a game saved elsewhere.
      takeTheirs = !theirs.sameGame(before);
    } else {
      // The same game without its time line lost the time, nothing more.
      takeTheirs = !(theirs.sameGame(ours) && theirs.seconds == 0 && ours.seconds > 0);
    }
    if (!takeTheirs) continue;
    setGridGame(merged, n, now, theirs.level);
    if (theirs != before) taken.push_back(n);
  }
  return merged;
}

void appendStateLines(TextList& lines, int n, TextView state) {
  std::string_view rest = state.view();
  for (char letter = kFirstPieceLetter; !rest.empty() && letter <= kLastPieceLetter; ++letter) {
    const std::string_view piece = rest.substr(0, kStatePieceLength);
    rest.remove_prefix(piece.size());
    Text line = stateKey(n, letter);
    line.append("=", piece);
    lines.append(std::move(line));
  }
}

TextList preferencesLines(const PreferencesRecord& record) {
  TextList lines;
  Text header("***-");
  header.append(windowTitle(), "-***");
  lines.append(std::move(header));
  lines.append(preferencesComment());

  setValue(lines, "ver", versionText());
  setValue(lines, "lng", record.englishUi ? "2" : "1");
  setValue(lines, "gri", numberText(record.currentGridNumber));
  setValue(lines, "tca", numberText(record.cellSize));
  setValue(lines, "top", numberText(record.windowTop));
  setValue(lines, "left", numberText(record.windowLeft));
  setValue(lines, "vcr", numberText(kRecordVersion));
  setValue(lines, "cmpd", buildDateStamp());
  setValue(lines, "chro", record.chronoEnabled ? "1" : "0");
  setValue(lines, "cviz", record.markToggleOnly ? "1" : "0");
  for (const OptionKey& option : kOptionKeys) {
    const bool on = record.*option.inRecord;
    if (on != option.byDefault) setValue(lines, option.key, on ? "1" : "0");
  }
  // Only away from the classic theme: a file of a player who keeps it stays as it was.
  if (record.theme != ThemeSetting::kClassic)
    setValue(lines, "thm", numberText(static_cast<int>(record.theme)));
  // The collection's own level is no line, so a player who never picks one keeps the file as
  // earlier versions wrote it.
  for (int n = 1; n <= kBuiltinGridCount; ++n) {
    const int level = record.gridLevels[n - 1];
    if (level != 0) setValue(lines, levelKey(n), numberText(level));
  }

  for (int n = 1; n <= record.states.count(); ++n) {
    appendStateLines(lines, n, record.states.item(n));
    if (n > kBuiltinGridCount) continue;
    const std::int32_t seconds = record.seconds[n - 1];
    if (record.chronoEnabled && seconds > 0) {
      Text line = timeKey(n);
      line.append("=", numberText(seconds));
      lines.append(std::move(line));
    }
    // None is no line, so a file of a game without hints stays as earlier versions wrote it.
    if (record.hints[n - 1] > 0) {
      Text line = hintsKey(n);
      line.append("=", numberText(record.hints[n - 1]));
      lines.append(std::move(line));
    }
  }
  // Records, not running times: written whether the chronometer is on or not.
  for (int n = 1; n <= kBuiltinGridCount; ++n) {
    for (int level = kMinLevel; level <= kMaxLevel; ++level) {
      const std::optional<std::int32_t> seconds = record.bestTimes.of(n, level);
      if (!seconds) continue;
      Text line = bestKey(n, level);
      line.append("=", numberText(*seconds));
      lines.append(std::move(line));
    }
  }
  // Only once a generated grid was played: a file without them stays as it was.
  if (record.generatedInPlay) setValue(lines, "genp", "1");
  if (record.newGridChoice)
    setValue(lines, "gnew", Text::fromBytes(newGridChoiceText(*record.newGridChoice)));
  appendGeneratedLines(lines, record.generated);
  record.generatedBests.appendLines(lines);
  lines.appendAllFrom(record.userLines);
  return lines;
}

std::function<void()>& saveHook() {
  static std::function<void()> hook;
  return hook;
}

PreferencesSave refused(PreferencesSave result, SaveRefusal why, std::string reason = {}) {
  result.refusal = why;
  result.reason = std::move(reason);
  return result;
}

Text absoluteText(TextView path) {
  std::error_code error;
  const std::filesystem::path absolute =
      std::filesystem::absolute(std::filesystem::path(path.view()), error);
  return Text(TextView(error ? std::string(path.view()) : absolute.lexically_normal().string()));
}

}  // namespace

PreferencesLoad PreferencesFile::load(ShellState& state, GridStopwatches& stopwatches) {
  state.currentGridNumber = 0;
  state.savedGridStates.clear();
  // A level belongs to its grid's saved game.
  state.gridLevels = {};
  state.layoutValid = false;
  std::string bytes;
  const WholeRead read = readWholeFile(bytes, path_, kMaxPreferencesBytes);
  TextList fileLines;
  appendLines(fileLines, bytes);
  PreferencesLoad load;
  load.failure = read.failure;
  load.systemReason = read.systemReason;
  load.file = absoluteText(linkTarget(path_));
  load.foreign = isForeign(fileLines);
  if (read.read() && !load.foreign) {
    applyRecord(state, stopwatches, recordOf(fileLines, recordOf(state, stopwatches)));
  } else {
    state.currentGridNumber = 1;
  }
  base_ = recordOf(state, stopwatches);
  load.keptAsideAtSave =
      load.unreadable() && read.failure != ReadFailure::kNotPlainFile && !linkLeavesFolder(path_);
  return load;
}

PreferencesSave PreferencesFile::save(ShellState& state, GridStopwatches& stopwatches) {
  PreferencesSave result;
  result.file = absoluteText(linkTarget(path_));
  const PreferencesRecord mine = recordOf(state, stopwatches);
  PreferencesRecord written = mine;
  std::vector<int> taken;

  // Another game's read, merge and write never falls between this one's.
  const FileLock lock(path_, lockWait_);
  switch (lock.failure()) {
    case LockFailure::kNone:
      break;
    case LockFailure::kBusy:
      return refused(result, SaveRefusal::kBusy);
    case LockFailure::kNotPlainFile:
      result.blocking = absoluteText(lock.path());
      return refused(result, SaveRefusal::kNotPlainFile);
    case LockFailure::kSystem:
      return refused(result, SaveRefusal::kSystem, lock.systemReason());
  }
  std::string bytes;
  const WholeRead now = readWholeFile(bytes, path_, kMaxPreferencesBytes);
  if (saveHook()) saveHook()();
  if (now.failure == ReadFailure::kNotPlainFile) {
    result.blocking = result.file;
    return refused(result, SaveRefusal::kNotPlainFile);
  }
  TextList fileLines;
  appendLines(fileLines, bytes);
  const bool foreign = isForeign(fileLines);
  // An empty file holds no saved game yet: everything this game knows is written.
  if (now.read() && !foreign && base_ && fileLines.isNotEmpty()) {
    written =
        merge(mine, *base_, recordFoundBySave(fileLines, *base_), result.replacedGrids, taken);
  }
  const std::string out = linesBytes(preferencesLines(written));
  // A file the game would refuse to read back is as good as lost.
  if (std::cmp_greater(out.size(), kMaxPreferencesBytes)) {
    result.replacedGrids.clear();
    return refused(result, SaveRefusal::kTooLarge);
  }
  if (now.unreadable() || foreign) {
    // What the game could not read, or is not the game's, is never destroyed.
    const KeptAside kept = moveAside(path_, "unread");
    switch (kept.failure) {
      case AsideFailure::kNone:
        break;
      case AsideFailure::kNotPlainFile:
        result.blocking = result.file;
        return refused(result, SaveRefusal::kNotPlainFile);
      case AsideFailure::kLinkElsewhere:
        return refused(result, SaveRefusal::kLinkElsewhere);
      case AsideFailure::kSystem:
        return refused(result, SaveRefusal::kSystem, kept.systemReason);
    }
    result.keptAside = absoluteText(kept.path);
    result.keptForeign = foreign;
  }

  const WholeWrite write = writeWholeFile(out, path_);
  if (write.notPlainFile) {
    result.blocking = result.file;
    return refused(result, SaveRefusal::kNotPlainFile);
  }
  if (!write.written) return refused(result, SaveRefusal::kSystem, write.systemReason);
  result.written = true;
  if (!base_) return result;
  // Another game's grids come into this one, but for the board in play.
  for (const int n : taken) {
    if (n == state.currentGridNumber) continue;
    if (n <= kBuiltinGridCount) state.gridLevels[n - 1] = written.gridLevels[n - 1];
    // A grid taken for its level alone has no entry to fill.
    if (n > written.states.count()) continue;
    state.savedGridStates.setPadded(n, written.states.item(n));
    if (n <= kBuiltinGridCount) {
      setGridTime(stopwatches, n, written.seconds[n - 1]);
      state.gridHints[n - 1] = written.hints[n - 1];
    }
  }
  state.userLines = written.userLines;
  state.bestTimes = written.bestTimes;
  state.generatedBests = written.generatedBests;
  state.generatedGames = written.generated;
  base_ = recordOf(state, stopwatches);
  return result;
}

void PreferencesFile::takeAsRead(int n, TextView state) {
  if (!base_ || n < 1 || TextView(base_->states.item(n)).view() != "") return;
  base_->states.setPadded(n, Text(state));
}

void setSaveHookForTesting(std::function<void()> hook) {
  saveHook() = std::move(hook);
}

PreferencesLoad loadPreferences(ShellState& state, GridStopwatches& stopwatches, TextView path) {
  return PreferencesFile(Text(path)).load(state, stopwatches);
}

PreferencesSave savePreferences(const ShellState& state, GridStopwatches& stopwatches,
                                TextView path) {
  // Without a load before it, a save changes neither the state nor the stopwatches.
  ShellState copy = state;
  return PreferencesFile(Text(path)).save(copy, stopwatches);
}

}  // namespace qiro
