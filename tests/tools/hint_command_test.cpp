// Tests of the hint command: the next step, every step to the end, wrong numbers and a
// solved grid, and its usage errors.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tool_run.h"
#include "tools/tool.h"

namespace qiro {
namespace {

// Grid 1 solved, one letter a cell in cell order, as the game saves it.
constexpr std::string_view kSolvedState = "BEACFDCEADCBFDACEFCBADFA";

TEST(HintCommand, TheNextStepOnly) {
  const ToolRun r = run({"hint", "1805-9"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "step 1 cell :AB number 2 technique only-number\n");
  // The player's right number moves the hint on.
  EXPECT_EQ(run({"hint", "1805-9", "--state", "B"}).out,
            "step 1 cell BC:AF number 3 technique last-corner\n");
}

TEST(HintCommand, EveryStepToTheEnd) {
  const ToolRun r = run({"hint", "1805-9", "--level", "6", "--all"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> lines = linesOf(r.out);
  ASSERT_EQ(lines.size(), 17U);
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    EXPECT_TRUE(lines[i].starts_with("step " + std::to_string(i + 1) + " cell ")) << lines[i];
    EXPECT_NE(lines[i].find(" technique "), std::string::npos) << lines[i];
  }
  EXPECT_EQ(lines.back(), "solved steps=16 reveals=0");
}

TEST(HintCommand, WrongNumbersAndASolvedGrid) {
  // 5 and 6 where the solution has 2 and 5: both are told, and nothing else.
  EXPECT_EQ(run({"hint", "1805-9", "--state", "EF", "--all"}).out,
            "wrong cell :AB number 5\nwrong cell :AF number 6\n");
  EXPECT_EQ(run({"hint", "1805-9", "--state", std::string_view(kSolvedState)}).out,
            "solved steps=0 reveals=0\n");
}

TEST(HintCommand, BadArguments) {
  const std::vector<std::vector<std::string_view>> cases = {
      {"hint"},
      {"hint", "9999-9"},
      {"hint", "1805-9", "--level"},
      {"hint", "1805-9", "--level", "8"},
      {"hint", "1805-9", "--level", "7"},  // a level the grid's clues do not allow
      {"hint", "1805-9", "--state"},
      {"hint", "1805-9", "--state", "ZZ"},  // not a state
      {"hint", "1805-9", "--wrong"},
      {"hint", "1805-9", "1950-30"},
  };
  for (const std::vector<std::string_view>& args : cases) {
    const ToolRun r = run(args);
    EXPECT_EQ(r.status, 2) << args.back();
    EXPECT_TRUE(r.out.empty()) << args.back();
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one error line";
  }
}

}  // namespace
}  // namespace qiro
