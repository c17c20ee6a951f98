// Tests of qiro-tool toolbar, layout and cursors.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tool_run.h"

namespace qiro {
namespace {

// True when line followed by a newline appears anywhere in out; no start of line is checked, so it
// also matches when line is the tail of a longer line.
bool has(const std::string& out, std::string_view line) {
  return out.find(std::string(line) + "\n") != std::string::npos;
}

// The listing is checked exactly at its start and its end, with the hover and chrono controls only
// required somewhere between; after the controls come the texts, the selector position and the
// column height last.
TEST(ToolbarCommand, ControlsInCreationOrderThenTextsAndHeight) {
  const ToolRun full = run({"toolbar"});
  ASSERT_EQ(full.status, kToolSuccess) << full.err;
  EXPECT_TRUE(
      full.out.starts_with("control FR/EN id=36 x=30 y=20 w=50 h=20\n"
                           "control Gr1 id=34 x=40 y=40 w=30 h=20\n"));
  EXPECT_TRUE(has(full.out, "control hover id=28 x=30 y=230 w=50 h=15"));
  EXPECT_TRUE(has(full.out, "control chrono id=28 x=30 y=375 w=50 h=15"));
  EXPECT_TRUE(
      full.out.ends_with("control X id=22 x=45 y=465 w=20 h=20\n"
                         "control R id=23 x=30 y=490 w=30 h=30\n"
                         "control < id=25 x=30 y=530 w=30 h=30\n"
                         "control > id=26 x=730 y=530 w=30 h=30\n"
                         "text level y=150\n"
                         "text selected y=282\n"
                         "selector x=55 y=320\n"
                         "column height=485\n"));

  // Dropping the chrono and keeping one grid removes every chrono and Gr control and shortens the
  // column from 485 to 370.
  const ToolRun bare = run({"toolbar", "--no-chrono", "--grids", "1"});
  ASSERT_EQ(bare.status, kToolSuccess);
  EXPECT_EQ(bare.out.find("chrono"), std::string::npos);
  EXPECT_EQ(bare.out.find("Gr"), std::string::npos);
  EXPECT_TRUE(has(bare.out, "control F id=27 x=45 y=280 w=20 h=20"));
  EXPECT_TRUE(bare.out.ends_with("column height=370\n"));
}

// The selector is listed at x=55 y=320: a point 20 to its right answers 1, one 35 to its right
// answers 0, and one 17 above it answers 6.
TEST(ToolbarCommand, HitTestsTheSelector) {
  EXPECT_EQ(run({"toolbar", "--hit", "75,320"}).out, "hit 1\n");
  EXPECT_EQ(run({"toolbar", "--hit", "90,320"}).out, "hit 0\n");
  EXPECT_EQ(run({"toolbar", "--hit", "55,303"}).out, "hit 6\n");
  // The selector moves up with the column.
  EXPECT_EQ(run({"toolbar", "--grids", "0", "--hit", "55,203"}).out, "hit 6\n");
  // A --hit without its second number, a grid count that is not a number and a stray word are each
  // a usage error.
  for (const auto& bad : {std::vector<std::string_view>{"toolbar", "--hit", "75"},
                          std::vector<std::string_view>{"toolbar", "--grids", "x"},
                          std::vector<std::string_view>{"toolbar", "extra"}}) {
    EXPECT_EQ(run(bad).status, kToolUsageError);
  }
}

// Grid 2026-1 at cell size 40 in a frame of 3 and 23 asks for a window 366 wide; a screen
// of 326 leaves room for 266 from x 60, so the board overflows by 100, 2.5 hexagon sizes.
TEST(LayoutCommand, OverflowLetsTheOffsetGoDownToItAndNoFurther) {
  // With a 326-wide screen the window of 366 cannot fit, which gives the overflow of 100 traced
  // above.
  const std::vector<std::string_view> base = {"layout", "2026-1",   "--frame",
                                              "3,23",   "--screen", "326,1024"};
  // Each call copies base, so the offsets never pile up from one run to the next.
  auto with = [&](std::string_view offset) {
    std::vector<std::string_view> args = base;
    args.push_back("--offset");
    args.push_back(offset);
    return run(args);
  };
  // At offset 0 the board starts at its left edge, so only the right arrow shows, pointing to the
  // part that overflows.
  const ToolRun start = with("0,0");
  ASSERT_EQ(start.status, kToolSuccess) << start.err;
  EXPECT_TRUE(
      start.out.starts_with("extent L=60 R=220 T=204 B=64\n"
                            "window width=366 height=294\n"
                            "available width=266 height=934\n"
                            "overflow x=100 y=0\n"
                            "offset x=0.0000 y=0.0000\n"
                            "origin x=140 y=204\n"
                            "arrow right rect=248,118,256,150 triangle=248,118 248,150 "
                            "256,134\n"
                            "region hexagons=15\n"));
  EXPECT_TRUE(start.out.ends_with("placement x=60 y=60 width=366 height=533\n"));

  // Asking for -3 hexagon sizes goes past the overflow: the offset stops at -100/40 = -2.5, the
  // origin moves from 140 to 140 - 2.5*40 = 40, and the arrow changes to the left side.
  const ToolRun past = with("-3,0");
  EXPECT_TRUE(has(past.out, "offset x=-2.5000 y=0.0000"));
  EXPECT_TRUE(has(past.out, "origin x=40 y=204"));
  EXPECT_TRUE(has(past.out, "arrow left rect=84,118,92,150 triangle=92,118 92,150 84,134"));
  EXPECT_EQ(past.out.find("arrow right"), std::string::npos);

  // Room enough: the offsets go back to 0 and there is no arrow.
  const ToolRun fits = run({"layout", "2026-1", "--frame", "3,23", "--offset", "-2,4"});
  EXPECT_TRUE(has(fits.out, "offset x=0.0000 y=0.0000"));
  EXPECT_EQ(fits.out.find("arrow"), std::string::npos);
}

// Each is refused: no grid, an unknown grid, a size of 80, offsets that are not numbers, and a
// screen width of 0.
TEST(LayoutCommand, RefusesWhatItCannotLayOut) {
  EXPECT_EQ(run({"layout"}).status, kToolUsageError);
  EXPECT_EQ(run({"layout", "no-such-grid"}).status, kToolUsageError);
  EXPECT_EQ(run({"layout", "2026-1", "--size", "80"}).status, kToolUsageError);
  EXPECT_EQ(run({"layout", "2026-1", "--offset", "a,b"}).status, kToolUsageError);
  EXPECT_EQ(run({"layout", "2026-1", "--screen", "0,100"}).status, kToolUsageError);
}

// Removing the file first makes file_size read the file this run wrote; without --out the command
// is a usage error.
TEST(CursorsCommand, WritesThePicture) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / "qiro-cursors-test.png";
  std::filesystem::remove(path);
  const ToolRun drawn = run({"cursors", "--out", path.string()});
  ASSERT_EQ(drawn.status, kToolSuccess) << drawn.err;
  EXPECT_GT(std::filesystem::file_size(path), 1000U);
  std::filesystem::remove(path);
  EXPECT_EQ(run({"cursors"}).status, kToolUsageError);
}

}  // namespace
}  // namespace qiro
