// Tests of the preferences and game-state file: reading any bytes, the exact lines written,
// and saves that read back as they were.
#include "shell/preferences.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "content/builtin_grids.h"
#include "content/start_names.h"
#include "game/game_state.h"
#include "game/grid.h"
#include "game/levels.h"
#include "sys/line_file.h"
#include "sys/whole_file.h"
#include "temp_folder.h"
#include "text/numeric.h"
#include "toolkit/stopwatch.h"

namespace qiro {
namespace {

using Strings = std::vector<std::string>;
using Times = std::vector<int>;

Strings entriesOf(const TextList& list) {
  Strings entries;
  for (const Text& item : list)
    entries.emplace_back(item.view());
  return entries;
}

Times timesOf(GridStopwatches& stopwatches) {
  Times seconds;
  for (Stopwatch& stopwatch : stopwatches)
    seconds.push_back(stopwatch.elapsedSeconds());
  return seconds;
}

void setTimesOf(GridStopwatches& stopwatches, const Times& seconds) {
  for (int n = 1; n <= kGridStopwatchCount; ++n) {
    stopwatches.of(n).reset();
    if (n <= static_cast<int>(seconds.size())) stopwatches.of(n).addSeconds(seconds[n - 1]);
  }
}

// Every best time as "grid:level=seconds", grid then level ascending.
Strings bestsOf(const BestTimes& best) {
  Strings all;
  for (int grid = 1; grid <= kBuiltinGridCount; ++grid) {
    for (int level = kMinLevel; level <= kMaxLevel; ++level) {
      if (const std::optional<std::int32_t> seconds = best.of(grid, level))
        all.push_back(std::to_string(grid) + ":" + std::to_string(level) + "=" +
                      std::to_string(*seconds));
    }
  }
  return all;
}

using Levels = std::array<int, kBuiltinGridCount>;

void setStates(ShellState& state, const Strings& entries) {
  state.savedGridStates.clear();
  for (const std::string& entry : entries)
    state.savedGridStates.append(entry);
}

// The two lines every saved file starts with.
std::string headerLines() {
  return "***-" + std::string(windowTitle().view()) + "-***\r\n" +
         std::string(preferencesComment().view()) + "\r\n";
}

// The ten setting lines of a state in their written (sorted) order.
std::string settingLines(int grid, bool english = false, int cellSize = 40, int top = 60,
                         int left = 60, bool chrono = true, bool toggleOnly = false) {
  return "chro=" + std::to_string(chrono ? 1 : 0) + "\r\ncmpd=" + buildDateStamp() +
         "\r\ncviz=" + std::to_string(toggleOnly ? 1 : 0) + "\r\ngri=" + std::to_string(grid) +
         "\r\nleft=" + std::to_string(left) + "\r\nlng=" + (english ? "2" : "1") +
         "\r\ntca=" + std::to_string(cellSize) + "\r\ntop=" + std::to_string(top) +
         "\r\nvcr=3\r\nver=3.6\r\n";
}

class PreferencesTest : public TempFolder {
 protected:
  static constexpr const char* kFile = "Q-I-RO-119.TXT";
  GridStopwatches stopwatches;
  Times times() { return timesOf(stopwatches); }
  void setTimes(const Times& seconds) { setTimesOf(stopwatches, seconds); }

  void SetUp() override {
    TempFolder::SetUp();
    setTimes({});
  }

  // A fresh state read from a file holding bytes.
  ShellState read(const std::string& bytes) {
    writeBytes("in.TXT", bytes);
    ShellState state;
    loadPreferences(state, stopwatches, pathOf("in.TXT"));
    return state;
  }
  ShellState readBack(const std::string& name) {
    ShellState state;
    loadPreferences(state, stopwatches, pathOf(name));
    return state;
  }
  std::string save(const ShellState& state, const std::string& name = "out.TXT") {
    const PreferencesSave result = savePreferences(state, stopwatches, pathOf(name));
    EXPECT_TRUE(result.written) << result.reason;
    return readBytes(name);
  }
};

TEST_F(PreferencesTest, MissingOrUnreadableFileGivesTheDefaultsAndGridOne) {
  makeFolder("folder.TXT", true);
  // A pipe with no writer would block the start for ever if it were opened.
  ASSERT_EQ(mkfifo(native("pipe.TXT").c_str(), 0600), 0);
  const std::pair<const char*, ReadFailure> files[] = {
      {"missing.TXT", ReadFailure::kMissing},
      {"folder.TXT", ReadFailure::kNotPlainFile},
      {"pipe.TXT", ReadFailure::kNotPlainFile},
  };
  for (const auto& [name, failure] : files) {
    ShellState state;
    state.currentGridNumber = 4;
    state.savedGridStates.append("ABC");
    state.userLines.append("usr=kept");
    EXPECT_EQ(loadPreferences(state, stopwatches, pathOf(name)).failure, failure) << name;
    EXPECT_EQ(state.currentGridNumber, 1) << name;
    EXPECT_TRUE(state.savedGridStates.isEmpty()) << name;
    EXPECT_EQ(entriesOf(state.userLines), Strings{"usr=kept"}) << name;
    EXPECT_EQ(state.cellSize, 40) << name;
    EXPECT_EQ(state.windowTop, 60) << name;
    EXPECT_TRUE(state.chronoEnabled) << name;
  }
}

TEST_F(PreferencesTest, ReadsEachSettingWithItsRules) {
  struct Case {
    const char* file = "";
    int grid = 1;
    bool english = false;
    int cellSize = 40;
    int top = 60;
    int left = 60;
    bool chrono = true;
    bool toggleOnly = false;
  };
  const Case cases[] = {
      {""},
      {"foo=1\r\nnothing here\r\n=2\r\n"},
      {"ver=3.6\r\nlng=2\r\ngri=4\r\ntca=60\r\ntop=10\r\nleft=20\r\nchro=0\r\ncviz=1\r\n", 4, true,
       60, 10, 20, false, true},
      {"lng=3", 1, false},
      {"lng=2", 1, true},
      {"tca=47", 1, false, 50},
      {"tca=45", 1, false, 40},
      {"tca=65", 1, false, 60},
      {"tca=70", 1, false, 70},
      {"tca=1000", 1, false, 150},
      {"tca=99999999999", 1, false, 150},
      {"tca=114", 1, false, 110},
      {"tca=0", 1, false, 40},
      {"tca=-60", 1, false, 40},
      {"top=0", 1, false, 40, 60},
      {"top=-5", 1, false, 40, 60},
      {"top=12abc", 1, false, 40, 12},
      {"top=32767", 1, false, 40, 32767},
      {"top=32768", 1, false, 40, 60},
      {"left=200", 1, false, 40, 60, 200},
      {"left=70000", 1, false, 40, 60, 60},
      {"gri=5", 5},
      {"gri=3,xyz", 3},
      {"gri=0", 1},
      {"gri=6", 1},
      {"gri=-2", 1},
      {"gri=abc", 1},
      {"gri=65537", 1},
      {"chro=", 1, false, 40, 60, 60, true},
      {"chro=1", 1, false, 40, 60, 60, true},
      {"chro=256", 1, false, 40, 60, 60, false},
      {"chro=x", 1, false, 40, 60, 60, false},
      {"cviz=", 1, false, 40, 60, 60, true, false},
      {"cviz=-1", 1, false, 40, 60, 60, true, true},
      // Two lines with one key: the one that sorts first counts.
      {"gri=3\r\ngri=2\r\n", 2},
      {"tca=70\r\nTCA=50\r\n", 1, false, 50},
  };
  for (const Case& c : cases) {
    const ShellState state = read(c.file);
    EXPECT_EQ(state.currentGridNumber, c.grid) << c.file;
    EXPECT_EQ(state.englishUi, c.english) << c.file;
    EXPECT_EQ(state.cellSize, c.cellSize) << c.file;
    EXPECT_EQ(state.windowTop, c.top) << c.file;
    EXPECT_EQ(state.windowLeft, c.left) << c.file;
    EXPECT_EQ(state.chronoEnabled, c.chrono) << c.file;
    EXPECT_EQ(state.markToggleOnly, c.toggleOnly) << c.file;
  }
}

TEST_F(PreferencesTest, OptionLinesReadWithTheirRules) {
  struct Case {
    const char* file;
    bool tint, clash, candidates, clean;
  };
  const Case cases[] = {
      {"", true, true, false, false},
      {"htnt=0\r\nclsh=0\r\ncand=1\r\nclmk=1\r\n", false, false, true, true},
      // A line without a value is the default, as no line is.
      {"htnt=\r\nclsh=\r\ncand=\r\nclmk=\r\n", true, true, false, false},
      {"HTNT=0\r\ncand=2\r\nclsh=x\r\n clmk=-1\r\n", false, false, true, true},
      {"htnt=1\r\nclsh=1\r\ncand=0\r\nclmk=0\r\n", true, true, false, false},
  };
  for (const Case& c : cases) {
    const ShellState state = read(c.file);
    EXPECT_EQ(state.tintHexagons, c.tint) << c.file;
    EXPECT_EQ(state.showClash, c.clash) << c.file;
    EXPECT_EQ(state.candidatesOnly, c.candidates) << c.file;
    EXPECT_EQ(state.cleanMarks, c.clean) << c.file;
  }
}

// An option at its default writes no line, so a player who uses none keeps the file as
// earlier versions wrote it; away from its default it is one line that reads back.
TEST_F(PreferencesTest, EachOptionIsALineOnlyAwayFromItsDefault) {
  ShellState defaults;
  defaults.currentGridNumber = 1;
  const std::string plain = save(defaults);
  EXPECT_EQ(plain, headerLines() + settingLines(1));
  struct Case {
    std::string line;
    bool ShellState::*option;
  };
  const Case cases[] = {
      {"htnt=0", &ShellState::tintHexagons},   {"clsh=0", &ShellState::showClash},
      {"cand=1", &ShellState::candidatesOnly}, {"clmk=1", &ShellState::cleanMarks},
      {"whnt=1", &ShellState::wholeHint},
  };
  for (const Case& c : cases) {
    ShellState state = defaults;
    state.*c.option = !(state.*c.option);
    const std::string bytes = save(state);
    std::string without = bytes;
    const std::size_t at = without.find("\r\n" + c.line + "\r\n");
    ASSERT_NE(at, std::string::npos) << c.line;
    without.erase(at, c.line.size() + 2);
    EXPECT_EQ(without, plain) << c.line;

    const ShellState back = readBack("out.TXT");
    for (const Case& other : cases)
      EXPECT_EQ(back.*other.option, state.*other.option) << c.line << ", " << other.line;
    EXPECT_EQ(save(back, "again.TXT"), bytes) << c.line;
  }
}

TEST_F(PreferencesTest, LineEndsLetterCaseAndLeadingSpacesReadAlike) {
  const std::string variants[] = {
      "ver=3.6\r\ngri=2\r\nlng=2\r\ngv2:A=ABGC\r\ntps2=42\r\nusr=mine\r\n",
      "ver=3.6\ngri=2\nlng=2\ngv2:A=ABGC\ntps2=42\nusr=mine",
      "ver=3.6\rgri=2\rlng=2\rgv2:A=ABGC\rtps2=42\rusr=mine\r",
      "ver=3.6\n\rgri=2\n\rlng=2\n\rgv2:A=ABGC\n\rtps2=42\n\rusr=mine\n\r",
      "VER=3.6\r\nGri=2\r\nLNG=2\r\nGV2:a=ABGC\r\nTPS2=42\r\nusr=mine\r\n",
      "  ver=3.6\r\n gri=2   \r\n\r\n\r\n   lng=2\r\n  gv2:A=ABGC\r\ntps2=42\r\nusr=mine  \r\n",
  };
  for (const std::string& bytes : variants) {
    setTimes({});
    const ShellState state = read(bytes);
    EXPECT_EQ(state.currentGridNumber, 2) << bytes;
    EXPECT_TRUE(state.englishUi) << bytes;
    EXPECT_EQ(entriesOf(state.savedGridStates), (Strings{"", "ABGC", "", "", ""})) << bytes;
    EXPECT_EQ(times(), (Times{0, 42, 0, 0, 0})) << bytes;
    EXPECT_EQ(entriesOf(state.userLines), Strings{"usr=mine"}) << bytes;
  }
}

TEST_F(PreferencesTest, EarlierFormatCarriesTheStateOfTheGridInPlayInGri) {
  struct Case {
    const char* file;
    int grid;
    Strings states;
  };
  const Case cases[] = {
      {"ver=1\r\ngri=2,1203\r\n", 2, {"", "ABGC"}},
      {"gri=2,1203\r\n", 2, {"", "ABGC"}},
      {"ver=0\r\ngri=3,1,27x\r\n", 3, {"", "", "A,B7x"}},
      {"gri=2\r\n", 2, {"", ""}},
      // A number that names no grid reads as grid 1, and its state goes nowhere.
      {"ver=1\r\ngri=9,1203\r\n", 1, {}},
      {"gri=-1,1203\r\n", 1, {}},
      {"gri=0,1203\r\n", 1, {}},
  };
  for (const Case& c : cases) {
    const ShellState state = read(c.file);
    EXPECT_EQ(state.currentGridNumber, c.grid) << c.file;
    EXPECT_EQ(entriesOf(state.savedGridStates), c.states) << c.file;
  }
}

TEST_F(PreferencesTest, ReadsEachGridsStateFromItsPiecesAndItsTime) {
  struct Case {
    const char* file;
    Strings states;
    Times seconds;
  };
  const Case cases[] = {
      {"ver=3.6\r\ngv1:A=AB\r\ngv1:B=CD\r\ngv1:D=EF\r\ntps1=30\r\ntps4=-5\r\ntps5=7x\r\n",
       {"ABCD", "", "", "", ""},
       {30, 0, 0, 0, 7}},
      // An empty piece ends the state; grids past the fifth are not read.
      {"ver=2\r\ngv5:A=\r\ngv5:B=CD\r\ngv6:A=AB\r\ntps6=9\r\n",
       {"", "", "", "", ""},
       {0, 0, 0, 0, 0}},
      // Two lines with one key: the one that sorts first counts.
      {"ver=3\r\ngv3:A=BB\r\ngv3:A=AA\r\ntps3=8\r\ntps3=10\r\n",
       {"", "", "AA", "", ""},
       {0, 0, 10, 0, 0}},
      // "ver" was lost by hand, but the "gv" lines still say which format this is.
      {"gri=2,1203\r\ngv1:A=BH\r\n", {"BH", "", "", "", ""}, {0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    setTimes({100, 100, 100, 100, 100});
    const ShellState state = read(c.file);
    EXPECT_EQ(entriesOf(state.savedGridStates), c.states) << c.file;
    EXPECT_EQ(times(), c.seconds) << c.file;
  }
}

TEST_F(PreferencesTest, SavingOnGridThreeWithoutEarlierFileWritesOnlyWhatGridsOneToThreeHold) {
  ShellState state;
  state.currentGridNumber = 3;
  setStates(state, {"", "", "BH11H"});
  setTimes({5, 0, 7, 9, 11});
  EXPECT_EQ(save(state), headerLines() + settingLines(3) + "tps1=5\r\ngv3:A=BH11H\r\ntps3=7\r\n");

  // Without the chronometer no time is written.
  state.chronoEnabled = false;
  EXPECT_EQ(save(state),
            headerLines() + settingLines(3, false, 40, 60, 60, false) + "gv3:A=BH11H\r\n");
  // The comment is never taken for a setting when the file is read.
  EXPECT_EQ(std::string(preferencesComment().view()).find('='), std::string::npos);
}

TEST_F(PreferencesTest, StatesAreCutIntoLetteredPiecesOfSixty) {
  struct Case {
    int length;
    std::vector<int> pieces;
  };
  const Case cases[] = {
      {0, {}},       {59, {59}},          {60, {60}},
      {61, {60, 1}}, {130, {60, 60, 10}}, {26 * 60, std::vector<int>(26, 60)},
  };
  for (const Case& c : cases) {
    std::string text;
    for (int i = 0; i < c.length; ++i)
      text.push_back("ABCDEFGHK01234567"[i % 17]);
    ShellState state;
    state.currentGridNumber = 1;
    setStates(state, {text});
    const std::string bytes = save(state);

    std::vector<int> pieces;
    std::string::size_type at = 0;
    for (char letter = 'A';
         (at = bytes.find("\r\ngv1:" + std::string(1, letter) + "=")) != std::string::npos;
         ++letter) {
      const std::string::size_type value = at + 8;
      pieces.push_back(static_cast<int>(bytes.find("\r\n", value) - value));
    }
    EXPECT_EQ(pieces, c.pieces) << c.length;
    EXPECT_EQ(readBack("out.TXT").savedGridStates.item(1)->view(), text) << c.length;
  }
}

TEST_F(PreferencesTest, HandWrittenUserLinesSurviveEverySave) {
  writeBytes("out.TXT",
             "gri=2\r\nusr=zeta\r\n  USR = alpha\r\nuser=not one\r\nusr:no\r\nUsr=Beta\r\n"
             "usr=Same\r\nUSR=SAME\r\n");
  const Strings expected = {"usr=zeta", "  USR = alpha", "Usr=Beta", "usr=Same", "USR=SAME"};
  std::string tail;
  for (const std::string& line : expected)
    tail += line + "\r\n";
  std::string previous;
  for (int round = 1; round <= 3; ++round) {
    const ShellState state = readBack("out.TXT");
    EXPECT_EQ(entriesOf(state.userLines), expected) << round;
    const std::string bytes = save(state);
    EXPECT_TRUE(bytes.ends_with(tail)) << round;
    EXPECT_EQ(bytes.find("not one"), std::string::npos);
    if (round > 1) {
      EXPECT_EQ(bytes, previous) << round;
    }
    previous = bytes;
  }
}

TEST_F(PreferencesTest, ASavedFileReadsBackAsItWasAndSavesAgainByteForByte) {
  struct Case {
    int grid;
    Strings states;
    Times seconds;
    bool english = false;
    int cellSize = 40;
    int top = 60;
    int left = 60;
    bool toggleOnly = false;
    Strings users = {};
  };
  const Case cases[] = {
      {1, {}, {}},
      {3, {"", "ABC", "", "H11K"}, {0, 12, 0, 3600, 0}, true, 60, 1, 32767},
      {5,
       {"A", "BH11H", std::string(1560, '7'), "KKKK", "F77G"},
       {1, 2, 3, 4, 2147483647},
       false,
       70,
       300,
       20,
       true,
       {"usr=one", "usr =two"}},
      {2, {"", "", "", "", "ABC"}, {0, 0, 0, 0, 59}, true, 50},
  };
  for (const Case& c : cases) {
    ShellState state;
    state.currentGridNumber = c.grid;
    state.englishUi = c.english;
    state.cellSize = c.cellSize;
    state.windowTop = c.top;
    state.windowLeft = c.left;
    state.markToggleOnly = c.toggleOnly;
    setStates(state, c.states);
    for (const std::string& line : c.users)
      state.userLines.append(line);
    setTimes(c.seconds);
    const std::string first = save(state, "first.TXT");

    setTimes({77, 77, 77, 77, 77});
    const ShellState back = readBack("first.TXT");
    EXPECT_EQ(back.currentGridNumber, c.grid);
    EXPECT_EQ(back.englishUi, c.english);
    EXPECT_EQ(back.cellSize, c.cellSize);
    EXPECT_EQ(back.windowTop, c.top);
    EXPECT_EQ(back.windowLeft, c.left);
    EXPECT_TRUE(back.chronoEnabled);
    EXPECT_EQ(back.markToggleOnly, c.toggleOnly);
    EXPECT_EQ(entriesOf(back.userLines), c.users);
    for (int n = 1; n <= kGridStopwatchCount; ++n) {
      const std::string saved = n <= static_cast<int>(c.states.size()) ? c.states[n - 1] : "";
      EXPECT_EQ(TextView(back.savedGridStates.item(n)).view(), saved) << c.grid << " " << n;
      const int seconds = n <= static_cast<int>(c.seconds.size()) ? c.seconds[n - 1] : 0;
      EXPECT_EQ(stopwatches.of(n).elapsedSeconds(), seconds) << c.grid << " " << n;
    }
    EXPECT_EQ(save(back, "second.TXT"), first) << c.grid;
  }
}

// Level lines sort in among the settings; best lines follow every grid's game, before the
// user lines, and stay while the chronometer is off.
TEST_F(PreferencesTest, LevelsAndBestTimesAreLinesInTheirPlacesAndReadBack) {
  for (const bool chrono : {true, false}) {
    ShellState state;
    state.currentGridNumber = 3;
    state.chronoEnabled = chrono;
    setStates(state, {"", "ABC", "", "H11K"});
    setTimes({0, 12, 0, 3600, 0});
    state.gridLevels = {0, 5, 0, 0, 7};
    state.bestTimes.set(5, 7, 0);
    state.bestTimes.set(2, 5, 754);
    state.bestTimes.set(1, 1, 30);
    state.bestTimes.set(2, 1, 2147483647);
    state.userLines.append("usr=mine");

    std::string settings = settingLines(3, false, 40, 60, 60, chrono);
    settings.insert(settings.find("tca="), "lvl2=5\r\nlvl5=7\r\n");
    const std::string games = chrono ? "gv2:A=ABC\r\ntps2=12\r\ngv4:A=H11K\r\ntps4=3600\r\n"
                                     : "gv2:A=ABC\r\ngv4:A=H11K\r\n";
    std::string expected = headerLines();
    expected.append(settings).append(games).append(
        "best1:1=30\r\nbest2:1=2147483647\r\nbest2:5=754\r\nbest5:7=0\r\nusr=mine\r\n");
    const std::string bytes = save(state);
    EXPECT_EQ(bytes, expected) << chrono;

    const ShellState back = readBack("out.TXT");
    EXPECT_EQ(back.gridLevels, state.gridLevels) << chrono;
    EXPECT_EQ(bestsOf(back.bestTimes), bestsOf(state.bestTimes)) << chrono;
    EXPECT_EQ(entriesOf(back.userLines), Strings{"usr=mine"}) << chrono;
    EXPECT_EQ(save(back, "again.TXT"), bytes) << chrono;
  }
}

TEST_F(PreferencesTest, LevelAndBestLinesReadWithTheirRules) {
  struct Case {
    const char* file;
    Levels levels;
    Strings bests;
  };
  const Case cases[] = {
      {"", {}, {}},
      // Only 1 to 7 names a level; anything else is the collection's own.
      {"lvl1=1\r\nlvl2=7\r\nlvl3=8\r\nlvl4=0\r\nlvl5=-3\r\n", {1, 7, 0, 0, 0}, {}},
      {"lvl1=\r\nlvl2=abc\r\nlvl3=5x\r\nLVL4=2\r\n  lvl5=4\r\nlvl6=3\r\n", {0, 0, 5, 2, 4}, {}},
      // A longer key or one spelt otherwise is not grid 1's.
      {"lvl10=4\r\nlvl1 =3\r\nlvl01=2\r\n", {}, {}},
      // Two lines with one key: the one that sorts first counts.
      {"lvl2=3\r\nlvl2=2\r\n", {0, 2, 0, 0, 0}, {}},
      // A line without a value is no best; a value below zero or no number is 0 seconds.
      {"best1:1=30\r\nbest1:2=\r\nbest2:3=-5\r\nbest2:4=abc\r\nBEST5:7=12x\r\n",
       {},
       {"1:1=30", "2:3=0", "2:4=0", "5:7=12"}},
      // No such grid or level, and keys that only start like a real one.
      {"best6:1=9\r\nbest4:0=9\r\nbest3:8=9\r\nbest1:10=7\r\nbest1:1 =5\r\nbest11:1=4\r\n", {}, {}},
      {"best3:3=20\r\nbest3:3=100\r\n", {}, {"3:3=100"}},
  };
  for (const Case& c : cases) {
    const ShellState state = read(c.file);
    EXPECT_EQ(state.gridLevels, c.levels) << c.file;
    EXPECT_EQ(bestsOf(state.bestTimes), c.bests) << c.file;
  }
}

TEST_F(PreferencesTest, AFailedSaveAnswersFalseAndLeavesTheEarlierFile) {
  const std::string earlier = "***-old-***\r\ngri=4\r\ngv4:A=ABC\r\n";
  ShellState state;
  state.currentGridNumber = 2;

  // The temporary file cannot be made: every name it tries is taken.
  writeBytes("blocked.TXT", earlier);
  makeFolder("blocked.TXT.tmp-XXXXXX", false);
  setTemporaryNamesForTesting(
      [](std::string_view target, int) { return std::string(target) + ".tmp-XXXXXX"; });
  // A folder that does not exist.
  for (const char* name : {"blocked.TXT", "nowhere/prefs.TXT"}) {
    const PreferencesSave result = savePreferences(state, stopwatches, pathOf(name));
    EXPECT_FALSE(result.written) << name;
    EXPECT_FALSE(result.reason.empty()) << name;
    EXPECT_EQ(std::filesystem::path(result.file.view()), native(name));
  }
  setTemporaryNamesForTesting({});
  EXPECT_EQ(readBytes("blocked.TXT"), earlier);
}

// The reader takes 26 pieces of 60 characters. A cell takes at most two characters (an
// empty cell with marks), so every built-in grid with all its cells marked must fit.
TEST_F(PreferencesTest, TheLongestStateOfEveryBuiltinGridSurvivesASave) {
  int longest = 0;
  for (const BuiltinGrid& entry : builtinGrids()) {
    Grid grid;
    grid.setfromgrivecdef(definitionTokensOf(plainLinesOf(entry)));
    ASSERT_GT(grid.cellCount(), 0) << entry.key;
    for (int c = 1; c <= grid.cellCount(); ++c) {
      grid.setCellValue(c, 0);
      grid.setMarks(c, 63);
    }
    const Text state = encodeState(grid);
    EXPECT_EQ(state.length(), 2 * grid.cellCount()) << entry.key;
    EXPECT_LE(state.length(), 26 * 60) << entry.key;
    longest = std::max(longest, state.length());

    ShellState saved;
    saved.currentGridNumber = 1;
    setStates(saved, {std::string(state.view())});
    save(saved);
    EXPECT_EQ(readBack("out.TXT").savedGridStates.item(1)->view(), state.view()) << entry.key;
  }
  EXPECT_GT(longest, 0);
}

// Whatever bytes the file holds: no crash, a usable state, and a save that reads back
// with every grid's state as it was read.
TEST_F(PreferencesTest, AnyBytesGiveAUsableStateThatASaveKeeps) {
  const std::string pieces[] = {"ver=",
                                "3.6",
                                "gri=",
                                "gv1:A=",
                                "gv2:B=",
                                "gv5:A=",
                                "tps3=",
                                "tca=",
                                "top=",
                                "left=",
                                "chro=",
                                "cviz=",
                                "usr=",
                                "lng=",
                                "-",
                                ",",
                                "=",
                                "\r",
                                "\n",
                                " ",
                                "ABC",
                                "99999999999",
                                std::string(1, '\0'),
                                "\xff\xe9",
                                "12"};
  std::mt19937 random(12);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
  for (int round = 0; round < 300; ++round) {
    std::string bytes;
    for (int i = 0; i < 40; ++i)
      bytes += pieces[pick(random)];
    setTimes({});
    const ShellState state = read(bytes);
    ASSERT_GE(state.currentGridNumber, 1) << round;
    ASSERT_LE(state.currentGridNumber, 5) << round;
    ASSERT_EQ((state.cellSize - 40) % 10, 0) << round;
    ASSERT_GE(state.cellSize, 40) << round;
    ASSERT_LE(state.cellSize, 150) << round;
    ASSERT_GE(state.windowTop, 1) << round;
    ASSERT_LE(state.windowTop, 32767) << round;
    ASSERT_GE(state.windowLeft, 1) << round;
    ASSERT_LE(state.windowLeft, 32767) << round;
    ASSERT_LE(state.savedGridStates.count(), 5) << round;

    const Times seconds = times();
    save(state);
    setTimes({});
    const ShellState back = readBack("out.TXT");
    for (int n = 1; n <= 5; ++n) {
      ASSERT_EQ(TextView(back.savedGridStates.item(n)).view(),
                TextView(state.savedGridStates.item(n)).view())
          << round << " " << n;
    }
    if (state.chronoEnabled) {
      ASSERT_EQ(times(), seconds) << round;
    }
    ASSERT_EQ(entriesOf(back.userLines), entriesOf(state.userLines)) << round;
  }
}

// A game of its own: its state, its grids' times and its file.
class OtherGame {
 public:
  explicit OtherGame(Text path) : file_(std::move(path)) {}
  ShellState state;
  GridStopwatches stopwatches;

  PreferencesLoad load() { return file_.load(state, stopwatches); }
  PreferencesSave save() { return file_.save(state, stopwatches); }
  // Grid n now holds moves, and the time spent on it grows.
  void playOn(int n, const std::string& moves, int seconds) {
    state.currentGridNumber = n;
    while (state.savedGridStates.count() < n)
      state.savedGridStates.append("");
    state.savedGridStates.replaceAt(n, TextView(moves));
    stopwatches.of(n).addSeconds(seconds);
  }
  void lookAt(int n, int seconds) { stopwatches.of(n).addSeconds(seconds); }
  Times times() { return timesOf(stopwatches); }

 private:
  PreferencesFile file_;
};

std::string gridLine(const std::string& bytes, const std::string& key) {
  const std::size_t at = bytes.find("\r\n" + key + "=");
  if (at == std::string::npos) return "";
  const std::size_t start = at + 2;
  return bytes.substr(start, bytes.find("\r\n", start) - start);
}

TEST_F(PreferencesTest, TwoGamesInOneFolderThatSaveInTurnKeepEachOthersGrids) {
  writeBytes(kFile, "ver=3.6\r\ngri=1\r\ngv1:A=AB\r\ngv3:A=CC\r\ntps3=30\r\nusr=one\r\n");
  OtherGame a(pathOf(kFile));
  OtherGame b(pathOf(kFile));
  a.load();
  b.load();

  a.playOn(1, "ABCABC", 100);
  ASSERT_TRUE(a.save().written);
  b.playOn(2, "DEFDEF", 50);
  b.state.englishUi = true;
  const PreferencesSave second = b.save();
  ASSERT_TRUE(second.written);
  EXPECT_TRUE(second.replacedGrids.empty());
  std::string bytes = readBytes(kFile);
  EXPECT_EQ(gridLine(bytes, "gv1:A"), "gv1:A=ABCABC") << "the first game's grid stays";
  EXPECT_EQ(gridLine(bytes, "tps1"), "tps1=100");
  EXPECT_EQ(gridLine(bytes, "gv2:A"), "gv2:A=DEFDEF");
  EXPECT_EQ(gridLine(bytes, "gv3:A"), "gv3:A=CC");
  EXPECT_EQ(gridLine(bytes, "tps3"), "tps3=30");
  EXPECT_EQ(gridLine(bytes, "lng"), "lng=2");
  EXPECT_EQ(gridLine(bytes, "gri"), "gri=2");
  // The second game now knows the first one's grid 1, the grid it does not play.
  EXPECT_EQ(TextView(b.state.savedGridStates.item(1)).view(), "ABCABC");
  EXPECT_EQ(b.times()[0], 100);

  // A line the player adds by hand meanwhile, then the first game saves again.
  writeBytes(kFile, readBytes(kFile) + "usr=two\r\n");
  a.playOn(1, "ABCABD", 10);
  a.state.cellSize = 50;
  ASSERT_TRUE(a.save().written);
  bytes = readBytes(kFile);
  EXPECT_EQ(gridLine(bytes, "gv1:A"), "gv1:A=ABCABD");
  EXPECT_EQ(gridLine(bytes, "tps1"), "tps1=110");
  EXPECT_EQ(gridLine(bytes, "gv2:A"), "gv2:A=DEFDEF") << "the second game's grid stays";
  EXPECT_EQ(gridLine(bytes, "tps2"), "tps2=50");
  EXPECT_EQ(gridLine(bytes, "lng"), "lng=2") << "settings the first game never changed";
  EXPECT_EQ(gridLine(bytes, "gri"), "gri=2");
  EXPECT_EQ(gridLine(bytes, "tca"), "tca=50") << "a setting it did change";
  EXPECT_NE(bytes.find("usr=one\r\nusr=two\r\n"), std::string::npos);
}

TEST_F(PreferencesTest, AGridChangedInBothGamesIsThisGamesAndNamedButALookYieldsToMoves) {
  writeBytes(kFile, "ver=3.6\r\ngri=1\r\ngv1:A=AB\r\ntps1=5\r\n");
  OtherGame a(pathOf(kFile));
  OtherGame b(pathOf(kFile));
  a.load();
  b.load();

  a.playOn(1, "AAAA", 20);
  ASSERT_TRUE(a.save().written);
  b.playOn(1, "BBBB", 7);
  const PreferencesSave replaced = b.save();
  ASSERT_TRUE(replaced.written);
  EXPECT_EQ(replaced.replacedGrids, std::vector<int>{1});
  EXPECT_EQ(gridLine(readBytes(kFile), "gv1:A"), "gv1:A=BBBB");
  EXPECT_EQ(gridLine(readBytes(kFile), "tps1"), "tps1=12");

  // A third game only looks at grid 1 while the second saves moves on it again: the moves
  // are not lost to the look.
  OtherGame c(pathOf(kFile));
  c.load();
  b.playOn(1, "BBBC", 3);
  ASSERT_TRUE(b.save().written);
  c.lookAt(1, 60);
  const PreferencesSave look = c.save();
  ASSERT_TRUE(look.written);
  EXPECT_TRUE(look.replacedGrids.empty());
  EXPECT_EQ(gridLine(readBytes(kFile), "gv1:A"), "gv1:A=BBBC");
  EXPECT_EQ(gridLine(readBytes(kFile), "tps1"), "tps1=15");
}

TEST_F(PreferencesTest, AnOptionOnlyAnotherGameChangedIsKept) {
  writeBytes(kFile, "ver=3.6\r\ngri=1\r\n");
  OtherGame a(pathOf(kFile));
  OtherGame b(pathOf(kFile));
  a.load();
  b.load();
  b.state.cleanMarks = true;
  ASSERT_TRUE(b.save().written);
  a.state.tintHexagons = false;
  ASSERT_TRUE(a.save().written);
  std::string bytes = readBytes(kFile);
  EXPECT_EQ(gridLine(bytes, "clmk"), "clmk=1");
  EXPECT_EQ(gridLine(bytes, "htnt"), "htnt=0");

  // Set back to its default elsewhere, the option loses its line here too.
  b.state.cleanMarks = false;
  ASSERT_TRUE(b.save().written);
  ASSERT_TRUE(a.save().written);
  bytes = readBytes(kFile);
  EXPECT_EQ(gridLine(bytes, "clmk"), "");
  EXPECT_EQ(gridLine(bytes, "htnt"), "htnt=0");
}

// A version that knows neither levels nor best times rewrites the file without their lines.
TEST_F(PreferencesTest, AnEarlierVersionsRewriteKeepsTheBestsAndTheLevelsOfGridsItLeft) {
  writeBytes(kFile,
             "ver=3.6\r\ngri=1\r\nlvl1=5\r\nlvl2=3\r\nlvl4=2\r\ngv1:A=AB\r\ngv2:A=CD\r\n"
             "tps1=10\r\nbest1:5=100\r\nbest2:3=200\r\n");
  OtherGame game(pathOf(kFile));
  game.load();
  const BestTimes bests = game.state.bestTimes;
  // Meanwhile the earlier version looked at grid 1 and played grid 2.
  writeBytes(kFile, "ver=3.6\r\ngri=2\r\ngv1:A=AB\r\ngv2:A=CDEF\r\ntps1=50\r\ntps2=40\r\n");
  game.state.gridLevels[2] = 6;
  game.playOn(3, "GG", 5);
  const PreferencesSave saved = game.save();
  ASSERT_TRUE(saved.written);
  EXPECT_TRUE(saved.replacedGrids.empty());

  const std::string bytes = readBytes(kFile);
  EXPECT_EQ(gridLine(bytes, "lvl1"), "lvl1=5") << "only looked at: its level stays";
  EXPECT_EQ(gridLine(bytes, "tps1"), "tps1=50");
  EXPECT_EQ(gridLine(bytes, "lvl2"), "") << "played at the collection's own level";
  EXPECT_EQ(gridLine(bytes, "gv2:A"), "gv2:A=CDEF");
  EXPECT_EQ(gridLine(bytes, "lvl3"), "lvl3=6");
  EXPECT_EQ(gridLine(bytes, "lvl4"), "lvl4=2") << "a grid without a game keeps its level too";
  EXPECT_EQ(gridLine(bytes, "best1:5"), "best1:5=100");
  EXPECT_EQ(gridLine(bytes, "best2:3"), "best2:3=200");
  EXPECT_EQ(game.state.gridLevels, (Levels{5, 0, 6, 2, 0}));
  EXPECT_EQ(TextView(game.state.savedGridStates.item(2)).view(), "CDEF");
  EXPECT_EQ(game.state.bestTimes, bests);
}

TEST_F(PreferencesTest, AGridsLevelTravelsWithItsGameBetweenTwoGames) {
  writeBytes(kFile, "ver=3.6\r\ngri=1\r\n");
  OtherGame a(pathOf(kFile));
  OtherGame b(pathOf(kFile));
  a.load();
  b.load();
  a.state.gridLevels[1] = 4;
  a.playOn(2, "AB", 3);
  ASSERT_TRUE(a.save().written);
  b.state.cellSize = 60;
  ASSERT_TRUE(b.save().written);
  std::string bytes = readBytes(kFile);
  EXPECT_EQ(gridLine(bytes, "lvl2"), "lvl2=4");
  EXPECT_EQ(gridLine(bytes, "gv2:A"), "gv2:A=AB");
  EXPECT_EQ(b.state.gridLevels, (Levels{0, 4, 0, 0, 0})) << "taken with the grid";

  // The same moves at another level are another game: this game's wins, and is told.
  a.state.gridLevels[3] = 2;
  a.playOn(4, "XY", 1);
  ASSERT_TRUE(a.save().written);
  b.state.gridLevels[3] = 3;
  b.playOn(4, "XY", 1);
  const PreferencesSave replaced = b.save();
  ASSERT_TRUE(replaced.written);
  EXPECT_EQ(replaced.replacedGrids, std::vector<int>{4});
  bytes = readBytes(kFile);
  EXPECT_EQ(gridLine(bytes, "lvl4"), "lvl4=3");

  // A level changed elsewhere on a grid this game only looked at comes with the grid, and
  // its fresh game (the given numbers alone) with it.
  b.state.gridLevels[3] = 0;
  b.playOn(4, "KK", 0);
  ASSERT_TRUE(b.save().written);
  a.lookAt(4, 30);
  a.state.currentGridNumber = 1;
  ASSERT_TRUE(a.save().written);
  EXPECT_EQ(gridLine(readBytes(kFile), "lvl4"), "");
  EXPECT_EQ(a.state.gridLevels, (Levels{0, 4, 0, 0, 0}));
}

// Neither this game (no file at its start) nor the file lists a game for grid 4.
TEST_F(PreferencesTest, ALevelWrittenByHandForAGridWithoutAGameIsKept) {
  OtherGame game(pathOf(kFile));
  game.load();
  writeBytes(kFile, "lvl4=3\r\n");
  ASSERT_TRUE(game.save().written);
  EXPECT_EQ(gridLine(readBytes(kFile), "lvl4"), "lvl4=3");
  EXPECT_EQ(game.state.gridLevels, (Levels{0, 0, 0, 3, 0}));
}

TEST_F(PreferencesTest, TheFasterBestTimeWinsWhicheverGameHoldsIt) {
  writeBytes(kFile, "ver=3.6\r\ngri=1\r\nbest1:1=100\r\nbest2:2=50\r\n");
  OtherGame a(pathOf(kFile));
  OtherGame b(pathOf(kFile));
  a.load();
  b.load();
  b.state.bestTimes.record(1, 1, 80);
  b.state.bestTimes.record(3, 1, 70);
  ASSERT_TRUE(b.save().written);
  a.state.bestTimes.record(2, 2, 40);
  a.state.bestTimes.record(1, 1, 90);
  ASSERT_TRUE(a.save().written);
  const Strings merged = {"1:1=80", "2:2=40", "3:1=70"};
  EXPECT_EQ(bestsOf(a.state.bestTimes), merged) << "the game knows them after its save";
  // The other game's slower 2:2 yields to the file's.
  ASSERT_TRUE(b.save().written);
  EXPECT_EQ(bestsOf(b.state.bestTimes), merged);
  const std::string bytes = readBytes(kFile);
  EXPECT_NE(bytes.find("\r\nbest1:1=80\r\nbest2:2=40\r\nbest3:1=70\r\n"), std::string::npos)
      << bytes;
}

TEST_F(PreferencesTest, ASingleGameWritesWhatAOneOffSaveWrites) {
  writeBytes(kFile, "ver=3.6\r\ngri=2\r\ntca=47\r\ntop=0\r\ngv2:A=AB\r\ntps2=5\r\nusr=x\r\n");
  OtherGame game(pathOf(kFile));
  game.load();
  for (int round = 0; round < 2; ++round) {
    game.playOn(2, round == 0 ? "ABC" : "ABCD", 9);
    ASSERT_TRUE(game.save().written);
    ASSERT_TRUE(savePreferences(game.state, game.stopwatches, pathOf("one-off.TXT")).written);
    EXPECT_EQ(readBytes(kFile), readBytes("one-off.TXT")) << round;
  }
}

// A file that cannot be read whole, whatever the reason, is told about at the load and
// moved aside by the save, byte for byte; nothing of it is lost.
TEST_F(PreferencesTest, AFileThatCannotBeReadIsKeptAsideNeverDestroyed) {
  const std::string saved =
      "ver=3.6\r\ngri=4\r\nlng=2\r\ngv1:A=AB\r\ngv2:A=CD\r\ngv3:A=EF\r\n"
      "gv4:A=GH\r\ngv5:A=KK\r\nusr=mine\r\n";
  struct Case {
    const char* what;
    ReadFailure failure;
  };
  for (const Case c :
       {Case{"a read error", ReadFailure::kSystem}, Case{"over 4 MiB", ReadFailure::kTooLarge}}) {
    const std::string bytes =
        c.failure == ReadFailure::kTooLarge ? saved + std::string(4 << 20, 'z') : saved;
    writeBytes(kFile, bytes);
    if (c.failure == ReadFailure::kSystem)
      setReadFaultForTesting([](std::string_view) { return EIO; });
    OtherGame game(pathOf(kFile));
    const PreferencesLoad load = game.load();
    setReadFaultForTesting({});
    EXPECT_EQ(load.failure, c.failure) << c.what;
    EXPECT_TRUE(load.unreadable()) << c.what;
    EXPECT_EQ(std::filesystem::path(load.file.view()), native(kFile));
    EXPECT_EQ(game.state.currentGridNumber, 1) << c.what << ": played on the defaults";
    EXPECT_FALSE(game.state.englishUi) << c.what;

    game.playOn(1, "ABC", 4);
    if (c.failure == ReadFailure::kSystem)
      setReadFaultForTesting([](std::string_view) { return EIO; });
    const PreferencesSave save = game.save();
    setReadFaultForTesting({});
    ASSERT_TRUE(save.written) << c.what << ": " << save.reason;
    const std::filesystem::path aside(save.keptAside.view());
    EXPECT_EQ(aside.parent_path(), native("").parent_path());
    EXPECT_TRUE(aside.filename().string().starts_with(std::string(kFile) + ".unread-")) << aside;
    EXPECT_EQ(readBytes(aside.filename().string()), bytes) << c.what;
    EXPECT_EQ(gridLine(readBytes(kFile), "gv1:A"), "gv1:A=ABC");
    std::filesystem::remove(aside);
  }
}

// What the file lost while the game ran (all of it, or some lines cut by hand) is written
// back by the next save, and stays in the running game; nothing is named as replaced.
TEST_F(PreferencesTest, WhatTheFileLostIsWrittenBackAndStaysInTheGame) {
  const std::string full =
      "ver=3.6\r\ngri=1\r\nlng=2\r\nlvl3=5\r\nlvl4=2\r\ngv1:A=AB\r\ntps1=5\r\n"
      "gv2:A=CD\r\ntps2=20\r\ngv3:A=EF\r\ntps3=30\r\ngv4:A=GH\r\ntps4=40\r\n"
      "best2:3=70\r\nusr=one\r\nusr=two\r\n";
  const std::pair<const char*, std::string> losses[] = {
      {"emptied", ""},
      {"lines cut",
       "ver=3.6\r\ngri=1\r\nlvl3=5\r\ngv1:A=AB\r\ntps1=5\r\ngv2:A=CD\r\n"
       "gv3:A=EF\r\ntps3=30\r\nusr=two\r\n"},
  };
  for (const auto& [what, left] : losses) {
    writeBytes(kFile, full);
    OtherGame game(pathOf(kFile));
    game.load();
    writeBytes(kFile, left);
    game.playOn(1, "ABC", 4);
    const PreferencesSave save = game.save();
    ASSERT_TRUE(save.written) << what;
    EXPECT_TRUE(save.replacedGrids.empty()) << what;
    const std::string bytes = readBytes(kFile);
    EXPECT_EQ(gridLine(bytes, "gv1:A"), "gv1:A=ABC") << what;
    EXPECT_EQ(gridLine(bytes, "tps1"), "tps1=9") << what;
    for (const char* line : {"gv2:A=CD", "tps2=20", "gv3:A=EF", "tps3=30", "gv4:A=GH", "tps4=40",
                             "lvl3=5", "lvl4=2", "lng=2", "best2:3=70"}) {
      EXPECT_EQ(gridLine(bytes, std::string(line).substr(0, std::string(line).find('='))), line)
          << what << ":\n"
          << bytes;
    }
    EXPECT_NE(bytes.find("usr=one\r\n"), std::string::npos) << what;
    EXPECT_NE(bytes.find("usr=two\r\n"), std::string::npos) << what;
    EXPECT_EQ(TextView(game.state.savedGridStates.item(3)).view(), "EF") << what;
    EXPECT_EQ(game.times()[2], 30) << what;
    EXPECT_EQ(game.state.gridLevels, (Levels{0, 0, 5, 2, 0})) << what;
  }
}

// A file of another program's at the name, from the start or put there while the game runs
// (directly or through a link in the same folder): kept aside byte for byte, never
// overwritten. Through a link to another folder, the save is refused and nothing moves.
TEST_F(PreferencesTest, AFileWithNoLineOfTheGamesIsKeptAsideNeverOverwritten) {
  std::string foreign;
  for (int i = 0; i < 24; ++i)
    foreign += "option" + std::to_string(i) + " = value " + std::to_string(i) + "\n";
  makeFolder("etc", false);
  writeBytes("etc/system.conf", foreign);

  enum class When { kAtStart, kWhilePlaying, kLinkHere, kLinkElsewhere };
  for (const When when :
       {When::kAtStart, When::kWhilePlaying, When::kLinkHere, When::kLinkElsewhere}) {
    std::filesystem::remove(native(kFile));
    std::filesystem::remove(native("copy.conf"));
    if (when == When::kAtStart) writeBytes(kFile, foreign);
    OtherGame game(pathOf(kFile));
    const PreferencesLoad load = game.load();
    EXPECT_EQ(load.foreign, when == When::kAtStart);
    EXPECT_EQ(load.keptAsideAtSave, when == When::kAtStart);
    if (when == When::kWhilePlaying) writeBytes(kFile, foreign);
    if (when == When::kLinkHere) {
      writeBytes("copy.conf", foreign);
      std::filesystem::create_symlink("copy.conf", native(kFile));
    }
    if (when == When::kLinkElsewhere)
      std::filesystem::create_symlink(native("etc/system.conf"), native(kFile));
    game.playOn(1, "ABC", 4);
    const PreferencesSave save = game.save();
    EXPECT_EQ(readBytes("etc/system.conf"), foreign);
    if (when == When::kLinkElsewhere) {
      EXPECT_FALSE(save.written);
      EXPECT_EQ(save.refusal, SaveRefusal::kLinkElsewhere);
      EXPECT_TRUE(std::filesystem::is_symlink(native(kFile)));
      continue;
    }
    ASSERT_TRUE(save.written) << static_cast<int>(when) << ": " << save.reason;
    EXPECT_TRUE(save.keptForeign);
    EXPECT_EQ(readBytes(std::filesystem::path(save.keptAside.view()).filename().string()), foreign);
    EXPECT_EQ(gridLine(readBytes(kFile), "gv1:A"), "gv1:A=ABC");
    std::filesystem::remove(std::filesystem::path(save.keptAside.view()));
  }
}

// A folder, a pipe or a device at the name or at the end of its link: the save is refused
// and names it, and nothing on the disk changes.
TEST_F(PreferencesTest, ASaveNeverReplacesWhatIsNotAPlainFile) {
  makeFolder("elsewhere/folder", true);
  ASSERT_EQ(mkfifo(native("elsewhere/pipe").c_str(), 0600), 0);
  std::vector<std::string> targets = {"elsewhere/folder", "elsewhere/pipe"};
  if (mknod(native("elsewhere/null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
    targets.emplace_back("elsewhere/null");
  for (const std::string& target : targets) {
    std::filesystem::remove(native(kFile));
    std::filesystem::create_symlink(native(target), native(kFile));
    const std::filesystem::file_type type = std::filesystem::status(native(target)).type();
    OtherGame game(pathOf(kFile));
    const PreferencesLoad load = game.load();
    EXPECT_TRUE(load.unreadable()) << target;
    EXPECT_FALSE(load.keptAsideAtSave) << target;
    game.playOn(1, "ABC", 4);
    const PreferencesSave save = game.save();
    EXPECT_FALSE(save.written) << target;
    EXPECT_EQ(save.refusal, SaveRefusal::kNotPlainFile) << target;
    EXPECT_EQ(std::filesystem::path(save.blocking.view()), native(target));
    EXPECT_TRUE(save.keptAside.isEmpty()) << target;
    EXPECT_TRUE(std::filesystem::is_symlink(native(kFile))) << target;
    EXPECT_EQ(std::filesystem::status(native(target)).type(), type) << target;
  }
  EXPECT_EQ(readBytes("elsewhere/folder/inside"), "keep");
}

// A file just under the bound, written with LF ends by hand: the save would pass the bound
// with CR LF, so it is refused, again and again, the file left byte for byte and no copy of
// it made anywhere; the player's user lines are never cut to make room.
TEST_F(PreferencesTest, ASaveNeverWritesAFileTheGameWouldNotReadBack) {
  std::string bytes = "ver=3.6\ngri=2\ngv2:A=AB\n";
  const std::string line = "usr=" + std::string(95, 'u') + "\n";
  while (bytes.size() + line.size() <= 4194115)
    bytes += line;
  writeBytes(kFile, bytes);
  OtherGame game(pathOf(kFile));
  ASSERT_FALSE(game.load().unreadable());
  const int users = game.state.userLines.count();
  for (int save = 0; save < 3; ++save) {
    game.playOn(2, "ABC", 4);
    const PreferencesSave result = game.save();
    EXPECT_FALSE(result.written) << save;
    EXPECT_EQ(result.refusal, SaveRefusal::kTooLarge) << save;
    EXPECT_TRUE(result.keptAside.isEmpty()) << save;
  }
  EXPECT_TRUE(readBytes(kFile) == bytes) << "the file, byte for byte";
  EXPECT_EQ(entryCount(), 2) << "the file and its lock file, nothing else";
  EXPECT_EQ(game.state.userLines.count(), users);
}

// Another game holds the folder's lock for longer than the wait: the save gives up, the file
// untouched, and succeeds once the lock is free.
TEST_F(PreferencesTest, ASaveWaitsForTheLockAndGivesUpLeavingTheFile) {
  const std::string earlier = "ver=3.6\r\ngri=1\r\ngv1:A=AB\r\n";
  writeBytes(kFile, earlier);
  ShellState state;
  PreferencesFile file(pathOf(kFile), std::chrono::milliseconds(50));
  file.load(state, stopwatches);
  state.savedGridStates.replaceAt(1, TextView("ABC"));
  const int other = open(native(std::string(kFile) + ".lock").c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(other, 0);
  ASSERT_EQ(flock(other, LOCK_EX), 0);
  const PreferencesSave busy = file.save(state, stopwatches);
  EXPECT_FALSE(busy.written);
  EXPECT_EQ(busy.refusal, SaveRefusal::kBusy);
  EXPECT_EQ(readBytes(kFile), earlier);
  close(other);
  EXPECT_TRUE(file.save(state, stopwatches).written);
  EXPECT_EQ(gridLine(readBytes(kFile), "gv1:A"), "gv1:A=ABC");
}

}  // namespace
}  // namespace qiro
