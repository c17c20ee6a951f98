// Tests of the hint command: the next step, every step to the end, eliminations explained,
// wrong numbers and marks and a solved grid, and its usage errors; and the game's solution
// path against it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "content/builtin_grids.h"
#include "game/game_state.h"
#include "game/grid.h"
#include "game/hints.h"
#include "game/levels.h"
#include "game/moves.h"
#include "shell/hint_text.h"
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
  EXPECT_EQ(lines.back(), "solved steps=16 reveals=0 score=25 grade=easy");
}

// An elimination names every cell and number it rules out; --explain adds the sentences
// and, for a chain, the number assumed and the links between it and the break.
TEST(HintCommand, EliminationsAndTheirExplanation) {
  const ToolRun r = run({"hint", "1222-65", "--level", "2", "--explain"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "step 1 eliminate B:AF:1 technique shared-corners\n"
            "  say fr Dans cet hexagone, le 1 ne peut aller que dans les cases qu'il partage "
            "avec un autre hexagone : aucune autre case de celui-ci ne prend le 1.\n"
            "  say en In this hexagon, 1 can only go in the cells it shares with another "
            "hexagon: no other cell of that hexagon takes 1.\n");
  const ToolRun chains = run({"hint", "2043-12", "--level", "6", "--all", "--explain"});
  ASSERT_EQ(chains.status, 0) << chains.err;
  const std::vector<std::string> lines = linesOf(chains.out);
  const auto assume = std::ranges::find_if(
      lines, [](const std::string& line) { return line.starts_with("  chain assume "); });
  ASSERT_NE(assume, lines.end());
  // After the step's line and its two sentences, the number ruled out is the one assumed.
  const std::string& step = *(assume - 3);
  const std::string_view prefix = "  chain assume ";
  const std::string assumed =
      assume->substr(prefix.size(), assume->find(' ', prefix.size()) - prefix.size());
  EXPECT_NE(step.find(" eliminate " + assumed + " technique chain"), std::string::npos) << step;
  EXPECT_TRUE(lines.back().starts_with("solved ")) << lines.back();
  EXPECT_TRUE(lines.back().ends_with(" grade=expert")) << lines.back();
}

TEST(HintCommand, WrongNumbersWrongMarksAndASolvedGrid) {
  // 5 and 6 where the solution has 2 and 5: both are told, and nothing else.
  EXPECT_EQ(run({"hint", "1805-9", "--state", "EF", "--all"}).out,
            "wrong cell :AB number 5\nwrong cell :AF number 6\n");
  // Pencil marks without the solution's number in the first empty cell.
  EXPECT_EQ(run({"hint", "1805-9", "--level", "2", "--state", "50GGGGGGGGGGGGGGGGGGGGGGG"}).out,
            "wrong marks cell :AB\n");
  EXPECT_EQ(run({"hint", "1805-9", "--state", std::string_view(kSolvedState)}).out,
            "solved steps=0 reveals=0 score=0 grade=easy\n");
}

// A grid the designer made, from its file or its tokens: the hints follow it as a built-in
// one; a definition without a single solution is refused.
TEST(HintCommand, ADesignedGridFromItsFileOrItsTokens) {
  const ToolRun design = run({"design", "--seed", "3", "X,XA,XB,XC,XD,XE,XF"});
  ASSERT_EQ(design.status, 0) << design.err;
  const auto file = std::filesystem::temp_directory_path() / "qiro_hint_design_test.txt";
  std::ofstream(file) << design.out;
  const ToolRun hints = run({"hint", "--level", "6", "--all", "--file", file.string()});
  std::filesystem::remove(file);
  ASSERT_EQ(hints.status, 0) << hints.err;
  EXPECT_TRUE(linesOf(hints.out).back().starts_with("solved ")) << hints.out;
  EXPECT_NE(linesOf(hints.out).back().find(" reveals=0 "), std::string::npos) << hints.out;

  const ToolRun open = run({"hint", "--tokens", "X,WJJ%100"});
  EXPECT_EQ(open.status, 1);
  EXPECT_EQ(open.err, "qiro-tool hint: the grid has no single solution at level 1\n");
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
      {"hint", "1805-9", "--file", "grid.txt"},  // two grids
      {"hint", "--file"},
      {"hint", "--tokens", "X", "--wrong"},
  };
  for (const std::vector<std::string_view>& args : cases) {
    const ToolRun r = run(args);
    EXPECT_EQ(r.status, 2) << args.back();
    EXPECT_TRUE(r.out.empty()) << args.back();
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one error line";
  }
}

// A built-in grid at a level and a state, loaded as the tool and the game load it.
Grid builtinGridAt(std::string_view key, int level, std::string_view state) {
  Grid grid;
  grid.setfromgrivecdef(definitionTokensOf(plainLinesOf(*findBuiltinEntry(TextView(key)))));
  runPostLoadSteps(grid);
  setLevel(grid, level);
  grid.prepareForPlay();
  if (!state.empty()) {
    EXPECT_EQ(decodeState(grid, TextView(state)), StateFit::kFits);
    grid.prepareForPlay();
  }
  return grid;
}

// A line of the game's solution path, in English, as the tool writes the same hint.
std::vector<std::string> toolLinesOf(const std::string& line) {
  std::map<std::string, std::string> names;
  for (int t = 0; t < techniqueCount(); ++t) {
    const auto technique = static_cast<Technique>(t);
    names[std::string(techniqueTitle(technique, true).view())] = techniqueName(technique);
  }
  std::vector<std::string> lines;
  const std::size_t colon = line.find(": ");
  const std::string head = line.substr(0, colon);
  const std::string rest = line.substr(colon + 2);
  if (head == "Wrong numbers" || head == "Wrong marks") {
    std::istringstream cells(rest);
    for (std::string cell; std::getline(cells, cell, ',');) {
      if (cell.starts_with(' ')) cell.erase(0, 1);
      if (head == "Wrong marks") {
        lines.push_back("wrong marks cell " + cell);
      } else {
        const std::size_t open = cell.find(" (");
        lines.push_back("wrong cell " + cell.substr(0, open) + " number " +
                        cell.substr(open + 2, cell.size() - open - 3));
      }
    }
    return lines;
  }
  const std::size_t dot = head.find(". ");
  const std::string n = head.substr(0, dot);
  const std::string title = head.substr(dot + 2);
  if (const std::size_t in = rest.find(" in "); in != std::string::npos) {
    const std::string cellAndNumber =
        " cell " + rest.substr(in + 4) + " number " + rest.substr(0, in);
    lines.push_back(title == "To reveal"
                        ? "reveal " + n + cellAndNumber
                        : "step " + n + cellAndNumber + " technique " + names.at(title));
    return lines;
  }
  std::string eliminated;
  std::istringstream cells(rest);
  for (std::string cell; std::getline(cells, cell, ';');) {
    if (cell.starts_with(' ')) cell.erase(0, 1);
    const std::size_t not_ = cell.find(" not ");
    std::istringstream numbers(cell.substr(not_ + 5));
    for (std::string number; std::getline(numbers, number, ',');) {
      if (number.starts_with(' ')) number.erase(0, 1);
      eliminated += (eliminated.empty() ? "" : ",") + cell.substr(0, not_) + ":" + number;
    }
  }
  lines.push_back("step " + n + " eliminate " + eliminated + " technique " + names.at(title));
  return lines;
}

// The game's "Solution path..." lists the steps the tool follows, line for line.
TEST(HintCommand, TheGamesSolutionPathListsTheToolsSteps) {
  struct Case {
    std::string_view key;
    int level;
    std::string_view state;
  };
  const Case cases[] = {
      {"1805-9", 6, ""},
      {"1222-65", 2, ""},
      {"2043-12", 6, ""},
      {"1805-9", 2, "50GGGGGGGGGGGGGGGGGGGGGGG"},  // marks that leave out the solution
      {"1805-9", 1, "C"},                          // a wrong number
  };
  for (const Case& c : cases) {
    const std::string level = std::to_string(c.level);
    std::vector<std::string_view> args = {"hint", c.key, "--level", level, "--all"};
    if (!c.state.empty()) args.insert(args.end(), {"--state", c.state});
    const ToolRun tool = run(args);
    ASSERT_EQ(tool.status, 0) << tool.err;
    std::vector<std::string> expected = linesOf(tool.out);
    const Grid grid = builtinGridAt(c.key, c.level, c.state);
    const SolutionPath path = solutionPath(grid);
    const PathTexts texts = pathTexts(grid, path, true);
    std::vector<std::string> listed;
    for (const std::string& line : texts.lines) {
      for (std::string& toolLine : toolLinesOf(line))
        listed.push_back(std::move(toolLine));
    }
    if (path.run.solved) {
      ASSERT_TRUE(expected.back().starts_with("solved "));
      EXPECT_NE(expected.back().find(" score=" + std::to_string(path.run.score) + " "),
                std::string::npos);
      EXPECT_NE(texts.footer.find("Score: " + std::to_string(path.run.score) + " ("),
                std::string::npos)
          << texts.footer;
      expected.pop_back();
    }
    EXPECT_EQ(listed, expected) << c.key << " level " << c.level << " state " << c.state;
  }
}

}  // namespace
}  // namespace qiro
