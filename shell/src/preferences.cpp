// Reading and writing the preferences and game-state file.
#include "shell/preferences.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "content/grid_collection.h"
#include "content/start_names.h"
#include "shell/cell_size.h"
#include "sys/line_file.h"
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

bool isUserLine(TextView line) {
  return startsWith(line, "usr=") || startsWith(line, "usr =");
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
  for (int size = kMinCellSize; size <= kMaxCellSize; size += kCellSizeStep) {
    const std::int64_t distance = std::int64_t{v} - size;
    const std::int64_t bestDistance = std::int64_t{v} - best;
    if (std::abs(distance) < std::abs(bestDistance)) best = size;
  }
  return best;
}

void setEntry(TextList& list, int n, TextView text) {
  while (list.count() < n)
    list.append("");
  list.replaceAt(n, text);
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

// lines is the file's lines in plain order; fileLines the same in the file's order.
void readSettings(ShellState& state, const TextList& lines, const TextList& fileLines) {
  const std::int32_t version = getInteger(lines, "ver");
  // A number that names no grid would show none, or index past the saved states.
  const std::int32_t grid = getInteger(lines, "gri");
  state.currentGridNumber = isGridNumber(grid) ? grid : 0;
  const std::int32_t top = getInteger(lines, "top");
  if (usablePosition(top)) state.windowTop = top;
  const std::int32_t left = getInteger(lines, "left");
  if (usablePosition(left)) state.windowLeft = left;
  state.englishUi = getInteger(lines, "lng") == 2;
  state.markToggleOnly = getInteger(lines, "cviz") != 0;
  Text chrono;
  // A "chro" line without a value keeps the chronometer on, as no line does.
  state.chronoEnabled =
      getValue(lines, "chro", chrono) == 0 || chrono.isEmpty() || (popInteger(chrono) & 0xFF) != 0;
  state.userLines = userLinesOf(fileLines);

  const std::int32_t size = getInteger(lines, "tca");
  if (size > 0 && size != state.cellSize) state.cellSize = nearestCellSize(size);
  applyCellSize(state, state.cellSize);

  // A file whose "ver" line was lost by hand still has its "gv" lines: reading it as the
  // earlier format would drop every grid's saved game at the next save.
  if (version > 1 || hasStateLines(lines)) {
    for (int n = 1; n <= kBuiltinGridCount; ++n) {
      setEntry(state.savedGridStates, n, stateOf(lines, n));
      Stopwatch& stopwatch = gridStopwatch(n);
      stopwatch.reset();
      stopwatch.addSeconds(getInteger(lines, timeKey(n)));
    }
  } else if (state.currentGridNumber > 0) {
    setEntry(state.savedGridStates, state.currentGridNumber, earlierFormatState(lines));
  }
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

TextList preferencesLines(const ShellState& state) {
  TextList lines;
  Text header("***-");
  header.append(windowTitle(), "-***");
  lines.append(std::move(header));
  lines.append(preferencesComment());

  setValue(lines, "ver", versionText());
  setValue(lines, "lng", state.englishUi ? "2" : "1");
  setValue(lines, "gri", numberText(state.currentGridNumber));
  setValue(lines, "tca", numberText(state.cellSize));
  setValue(lines, "top", numberText(state.windowTop));
  setValue(lines, "left", numberText(state.windowLeft));
  setValue(lines, "vcr", numberText(kRecordVersion));
  setValue(lines, "cmpd", buildDateStamp());
  setValue(lines, "chro", state.chronoEnabled ? "1" : "0");
  setValue(lines, "cviz", state.markToggleOnly ? "1" : "0");

  for (int n = 1; n <= state.savedGridStates.count(); ++n) {
    appendStateLines(lines, n, state.savedGridStates.item(n));
    if (!state.chronoEnabled || n > kBuiltinGridCount) continue;
    const std::int32_t seconds = gridStopwatch(n).elapsedSeconds();
    if (seconds <= 0) continue;
    Text line = timeKey(n);
    line.append("=", numberText(seconds));
    lines.append(std::move(line));
  }
  lines.appendAllFrom(state.userLines);
  return lines;
}

}  // namespace

void loadPreferences(ShellState& state, TextView path) {
  state.currentGridNumber = 0;
  state.savedGridStates.clear();
  state.layoutValid = false;
  // Only a plain file is read: opening a pipe would wait for a writer, and a device could
  // give bytes for ever.
  std::error_code error;
  bool endOfFile = false;
  if (std::filesystem::is_regular_file(std::filesystem::path(path.view()), error) &&
      openForReading(path, endOfFile)) {
    TextList fileLines;
    loadLines(fileLines, path);
    TextList lines = fileLines;
    // The first of two lines with one key, in plain order, is the one that counts.
    lines.sort();
    readSettings(state, lines, fileLines);
  }
  if (state.currentGridNumber == 0) state.currentGridNumber = 1;
}

PreferencesSave savePreferences(const ShellState& state, TextView path) {
  const TextList lines = preferencesLines(state);
  errno = 0;
  if (saveLines(lines, path)) return {true, {}};
  std::string reason = "cannot write ";
  reason.append(path.view());
  if (errno != 0) reason.append(": ").append(std::generic_category().message(errno));
  return {false, reason};
}

void loadPreferences() {
  loadPreferences(shellState(), preferencesFileName());
}

PreferencesSave savePreferences() {
  return savePreferences(shellState(), preferencesFileName());
}

}  // namespace qiro
