// Tests of qiro-tool prefs: a preferences file printed as the game reads it, and saved.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "shell/preferences.h"
#include "sys/whole_file.h"
#include "tool_run.h"
#include "toolkit/stopwatch.h"

namespace qiro {
namespace {

// Each test gets its own folder under the temp directory, named by a random number, so the files
// of one test never meet those of another; every file name below is relative to it.
class PrefsCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("qiro-prefs-" + std::to_string(std::random_device{}()));
    // create_directory returns false if the folder already exists, so a name clash fails the test
    // rather than running against leftover files.
    ASSERT_TRUE(std::filesystem::create_directory(folder_));
  }
  void TearDown() override {
    // The error_code overload keeps TearDown from throwing if removal fails or the folder is
    // already gone.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  std::string path(const std::string& name) const { return (folder_ / name).string(); }
  // Binary mode keeps the "\r\n" line ends byte for byte on every platform, as the preference
  // files hold them.
  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
  }
  // A missing file gives an empty string, since the stream fails on its first read.
  std::string read(const std::string& name) const {
    std::ifstream in(folder_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  std::filesystem::path folder_;
};

TEST_F(PrefsCommandTest, PrintsWhatTheGameReads) {
  // Worked through the expected output: gri=3 gives grid=3, lng=2 english, tca=47 cell-size=50,
  // left and top print as window=7,100, chro=0 chronometer=off, cviz=1 marks=toggle-only. The ver
  // line prints nothing, and lines the tool does not know print as user lines, spaces kept.
  write("in.TXT",
        "ver=3.6\r\ngri=3\r\nlng=2\r\ntca=47\r\ntop=100\r\nleft=7\r\nchro=0\r\ncviz=1\r\n"
        "gv2:A=ABGC\r\ntps1=65\r\nusr=b\r\n usr =a\r\n");
  const std::string in = path("in.TXT");
  const ToolRun printed = run({"prefs", in});
  ASSERT_EQ(printed.status, kToolSuccess) << printed.err;
  EXPECT_EQ(printed.out,
            "grid=3\nlanguage=english\ncell-size=50\nwindow=7,100\nchronometer=off\n"
            "marks=toggle-only\nstate 1=\nstate 2=ABGC\nstate 3=\nstate 4=\nstate 5=\n"
            "time 1=65\ntime 2=0\ntime 3=0\ntime 4=0\ntime 5=0\nuser=usr=b\nuser= usr =a\n");

  // A missing file: the defaults, from a clean start whatever ran before.
  const std::string missing = path("missing.TXT");
  // Unlike the first file, which had a gv2 line and printed all five state lines, this output has
  // no state lines.
  EXPECT_EQ(run({"prefs", missing}).out,
            "grid=1\nlanguage=french\ncell-size=40\nwindow=60,60\nchronometer=on\n"
            "marks=all-six\ntime 1=0\ntime 2=0\ntime 3=0\ntime 4=0\ntime 5=0\n");

  // The options show only away from their defaults, as the file keeps them.
  write("options.TXT", "htnt=0\r\nclsh=0\r\ncand=1\r\nclmk=1\r\nwhnt=1\r\nlmrk=1\r\nthm=2\r\n");
  // The time lines print in every case; each option line appears only here, where the file sets
  // it.
  EXPECT_EQ(run({"prefs", path("options.TXT")}).out,
            "grid=1\nlanguage=french\ncell-size=40\nwindow=60,60\nchronometer=on\n"
            "marks=all-six\ntint=off\nclash=off\ncandidates-only=on\nclean-marks=on\n"
            "whole-hint=on\nlarge-marks=on\ntheme=high-contrast\n"
            "time 1=0\ntime 2=0\ntime 3=0\ntime 4=0\ntime 5=0\n");
  // A theme this version does not know is the classic one.
  write("theme.TXT", "thm=9\r\n");
  // thm=9 prints no theme line, the same as the default theme in the missing-file case.
  EXPECT_EQ(run({"prefs", path("theme.TXT")}).out.find("theme="), std::string::npos);
}

// After every other line, and only for a file that has them.
TEST_F(PrefsCommandTest, PrintsTheLevelsAndBestTimesLast) {
  // The lines are out of order; the expected output lists levels then bests, each sorted by
  // number, after the user line, and has no line for lvl2=9.
  write("in.TXT",
        "best3:5=754\r\nlvl3=5\r\nbest1:2=30\r\nlvl1=2\r\nlvl2=9\r\nbest1:1=31\r\nusr=u\r\n");
  const ToolRun printed = run({"prefs", path("in.TXT")});
  ASSERT_EQ(printed.status, kToolSuccess) << printed.err;
  EXPECT_EQ(printed.out,
            "grid=1\nlanguage=french\ncell-size=40\nwindow=60,60\nchronometer=on\n"
            "marks=all-six\ntime 1=0\ntime 2=0\ntime 3=0\ntime 4=0\ntime 5=0\nuser=usr=u\n"
            "level 1=2\nlevel 3=5\nbest 1:1=31\nbest 1:2=30\nbest 3:5=754\n");
}

TEST_F(PrefsCommandTest, SaveWritesTheFileAsTheGameWould) {
  write("in.TXT", "gri=2,1203\r\ntop=9\r\nusr=mine\r\n");
  const std::string in = path("in.TXT");
  const std::string out = path("out.TXT");
  // The printed listing is checked for grid=2 while saving, showing both happen in one run.
  const ToolRun saved = run({"prefs", in, "--save", out});
  ASSERT_EQ(saved.status, kToolSuccess) << saved.err;
  EXPECT_NE(saved.out.find("grid=2\n"), std::string::npos);

  // The same input loaded and saved through the game's own functions gives the bytes the tool must
  // match.
  ShellState state;
  GridStopwatches stopwatches;
  loadPreferences(state, stopwatches, in);
  ASSERT_TRUE(savePreferences(state, stopwatches, path("expected.TXT")).written);
  EXPECT_EQ(read("out.TXT"), read("expected.TXT"));
  // The number after gri=2 comes back out as a gv2:A state line in the saved file.
  EXPECT_NE(read("out.TXT").find("\r\ngv2:A=ABGC\r\n"), std::string::npos);
  // Read back and saved again, the file comes out the same.
  const std::string again = path("again.TXT");
  // Saving the tool's own output again must change nothing, so the format is a fixed point.
  EXPECT_EQ(run({"prefs", out, "--save", again}).status, kToolSuccess);
  EXPECT_EQ(read("again.TXT"), read("out.TXT"));
}

TEST_F(PrefsCommandTest, RefusesBadArgumentsAndReportsAFailedSave) {
  const std::string in = path("in.TXT");
  // In turn: no file, --save without a target, --save before the input, two inputs, an unknown
  // option, and --save given twice.
  for (const std::vector<std::string_view>& bad : {std::vector<std::string_view>{"prefs"},
                                                   {"prefs", in, "--save"},
                                                   {"prefs", "--save", in},
                                                   {"prefs", in, in},
                                                   {"prefs", in, "--english"},
                                                   {"prefs", in, "--save", in, "--save", in}})
    EXPECT_EQ(run(bad).status, kToolUsageError);

  // The folder nowhere does not exist, so the save cannot be made and the error names the target.
  const std::string nowhere = path("nowhere/out.TXT");
  const ToolRun failed = run({"prefs", in, "--save", nowhere});
  EXPECT_EQ(failed.status, kToolFailure);
  EXPECT_NE(failed.err.find(nowhere), std::string::npos) << failed.err;
}

// A file that exists but cannot be read whole is neither printed nor replaced.
TEST_F(PrefsCommandTest, AFileThatCannotBeReadIsReportedAndLeftAlone) {
  const std::string earlier = "ver=3.6\r\ngri=2\r\ngv2:A=AB\r\nusr=mine\r\n";
  struct Case {
    const char* what;
    std::string bytes;
    bool readError;
    std::string reason;
  };
  // The second case is one byte over the limit: (4 << 20) + 1 is 4194305 bytes.
  const Case cases[] = {
      {"a read error", earlier, true, std::generic_category().message(EIO)},
      {"over 4 MiB", earlier + std::string((4 << 20) + 1, 'z'), false, "larger than 4 MiB"},
  };
  for (const Case& c : cases) {
    write("in.TXT", c.bytes);
    // The fault hook makes every read fail with EIO; it is cleared after the inner loop so later
    // cases and tests read normally.
    if (c.readError) setReadFaultForTesting([](std::string_view) { return EIO; });
    // Both saving over the input itself and saving to a new file are refused.
    for (const std::string& out : {path("in.TXT"), path("out.TXT")}) {
      const ToolRun refused = run({"prefs", path("in.TXT"), "--save", out});
      EXPECT_EQ(refused.status, kToolFailure) << c.what;
      EXPECT_TRUE(refused.out.empty()) << c.what;
      EXPECT_NE(refused.err.find("cannot read " + path("in.TXT") + ": "), std::string::npos)
          << refused.err;
      EXPECT_NE(refused.err.find(c.reason), std::string::npos) << refused.err;
    }
    setReadFaultForTesting({});
    EXPECT_EQ(read("in.TXT"), c.bytes) << c.what;
    EXPECT_FALSE(std::filesystem::exists(path("out.TXT"))) << c.what;
  }
}

TEST_F(PrefsCommandTest, SavingOverALinkWritesItsTargetAndKeepsItsMode) {
  write("real.TXT", "gri=3\r\nusr=mine\r\n");
  // A mode of owner read and write only is set first, so the check at the end shows it kept.
  std::filesystem::permissions(
      path("real.TXT"), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  std::filesystem::create_symlink("real.TXT", path("link.TXT"));
  // Reading and saving through the link must leave it a link and write the new contents into
  // real.TXT.
  const ToolRun saved = run({"prefs", path("link.TXT"), "--save", path("link.TXT")});
  ASSERT_EQ(saved.status, kToolSuccess) << saved.err;
  EXPECT_TRUE(std::filesystem::is_symlink(path("link.TXT")));
  EXPECT_NE(read("real.TXT").find("\r\ngri=3\r\n"), std::string::npos);
  EXPECT_NE(read("real.TXT").find("\r\nusr=mine\r\n"), std::string::npos);
  EXPECT_EQ(std::filesystem::status(path("real.TXT")).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

}  // namespace
}  // namespace qiro
