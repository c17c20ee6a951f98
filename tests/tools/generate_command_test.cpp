// Tests of qiro-tool generate, and of grid IDs where the other commands take a built-in key.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tool_run.h"
#include "tools/tool.h"

namespace qiro {
namespace {

// The ID, level, grade and score read from one generate line; all are empty when the line is
// malformed.
struct GeneratedLine {
  std::string id;
  std::string level;
  std::string grade;
  std::string score;
};

// Decimal digits only, at least one: no sign, space or point.
bool isNumber(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// "grid ID shape SHAPE size N[xM] hexagons H cells C level L grade G score S", checked word
// by word.
GeneratedLine parsed(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream stream(line);
  for (std::string word; stream >> word;)
    words.push_back(word);
  const std::vector<std::string_view> keys = {"grid",  "shape", "size",  "hexagons",
                                              "cells", "level", "grade", "score"};
  // Eight keys, each followed by its value, make exactly 16 words.
  bool sound = words.size() == 2 * keys.size();
  for (std::size_t i = 0; sound && i < keys.size(); ++i)
    sound = words[2 * i] == keys[i];
  if (sound) {
    const std::string_view size = words[5];
    // With no 'x', substr(0, npos) is the whole size, so "2" passes; "3x4" checks "3" and "4", and
    // "3x" fails on the empty second part.
    const std::size_t by = size.find('x');
    sound = words[1].starts_with("Q1") &&
            words[1].find_first_not_of(
                "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                "0123456789-_") == std::string::npos &&
            isNumber(size.substr(0, by)) &&
            (by == std::string_view::npos || isNumber(size.substr(by + 1))) && isNumber(words[7]) &&
            isNumber(words[9]) && words[11].size() == 1 && words[11][0] >= '1' &&
            words[11][0] <= '7' &&
            (words[13] == "easy" || words[13] == "medium" || words[13] == "hard" ||
             words[13] == "expert") &&
            isNumber(words[15]);
  }
  // A malformed line is reported without stopping; the empty result lets callers stop on an empty
  // ID.
  EXPECT_TRUE(sound) << line;
  if (!sound) return {};
  return {words[1], words[11], words[13], words[15]};
}

// Splits at each comma, keeping empty parts: "a,,b" gives "a", "" and "b", a trailing comma gives
// a last empty part, and empty text gives one empty part.
std::vector<std::string_view> splitOnCommas(std::string_view text) {
  std::vector<std::string_view> parts;
  for (std::size_t at = 0; at <= text.size();) {
    // npos becomes the text's size, so the last part runs to the end, and at moves past it to end
    // the loop.
    const std::size_t comma = std::min(text.find(',', at), text.size());
    parts.push_back(text.substr(at, comma - at));
    at = comma + 1;
  }
  return parts;
}

TEST(GenerateCommand, ALineAGridItsTokensAndTheSameGridsFromTheSameSeed) {
  const std::vector<std::string_view> args = {
      "generate", "--shape", "parallelogram", "--size", "3x4",     "--difficulty", "hard",
      "--seed",   "12",      "--count",       "2",      "--tokens"};
  const ToolRun r = run(args);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const std::vector<std::string> lines = linesOf(r.out);
  // With --tokens, each of the 2 grid lines is followed by its tokens line, so 4 lines.
  ASSERT_EQ(lines.size(), 4U) << r.out;
  EXPECT_NE(lines[0], lines[2]);
  for (std::size_t i = 0; i < lines.size(); i += 2) {
    EXPECT_NE(lines[i].find(" shape parallelogram size 3x4 hexagons 12 "), std::string::npos);
    EXPECT_NE(lines[i].find(" grade hard "), std::string::npos) << lines[i];
    ASSERT_TRUE(lines[i + 1].starts_with("tokens ")) << lines[i + 1];
    // The tokens are the grid the ID holds, clue percentages and all.
    const GeneratedLine grid = parsed(lines[i]);
    std::vector<std::string_view> gridArgs = {"grid"};
    // substr(7) drops the "tokens " prefix; the rest are comma-separated grid tokens.
    for (const std::string_view token : splitOnCommas(std::string_view(lines[i + 1]).substr(7)))
      gridArgs.push_back(token);
    EXPECT_NE(lines[i + 1].find('%'), std::string::npos);
    const ToolRun fromTokens = run(gridArgs);
    ASSERT_EQ(fromTokens.status, 0) << fromTokens.err;
    // Loading the ID and describing its tokens must print the same grid.
    EXPECT_EQ(run({"load", grid.id}).out, fromTokens.out);
  }
  // The same arguments give the same output.
  EXPECT_EQ(run(args).out, r.out);
  // The second grid is the first from the next seed.
  const ToolRun next = run({"generate", "--shape", "parallelogram", "--size", "3x4", "--difficulty",
                            "hard", "--seed", "13"});
  // With no count, one grid is made, and it equals the second grid made from seed 12.
  EXPECT_EQ(next.out, lines[2] + "\n");
}

// Every command that takes a built-in key takes an ID, and tells the same grid of it: the
// solver finds one solution at the level offered, and the hints grade it as generate did.
TEST(GenerateCommand, AnIdServesEveryCommandThatTakesAGrid) {
  const ToolRun r = run({"generate", "--shape", "ring", "--size", "2", "--seed", "3"});
  ASSERT_EQ(r.status, 0) << r.err;
  const GeneratedLine grid = parsed(linesOf(r.out).front());
  ASSERT_FALSE(grid.id.empty());

  const ToolRun loaded = run({"load", grid.id});
  ASSERT_EQ(loaded.status, 0) << loaded.err;
  // A ring of size 2 loads as 48 cells on 12 hexagons.
  EXPECT_TRUE(loaded.out.starts_with("grid cells=48 hexagons=12 ")) << loaded.out;

  const ToolRun solved = run({"solve", grid.id});
  ASSERT_EQ(solved.status, 0) << solved.err;
  const std::vector<std::string> levels = linesOf(solved.out);
  // The solve line for the level the ID was made at must show one solution and the grade and score
  // that generate gave.
  const auto offered = std::ranges::find_if(levels, [&](const std::string& line) {
    return line.starts_with("level " + grid.level + " ");
  });
  ASSERT_NE(offered, levels.end()) << solved.out;
  EXPECT_NE(offered->find(" solutions 1 grade " + grid.grade + " score " + grid.score + " "),
            std::string::npos)
      << *offered;

  const ToolRun hints = run({"hint", grid.id, "--level", grid.level, "--all"});
  ASSERT_EQ(hints.status, 0) << hints.err;
  // Hints over every step end with the same score and grade.
  EXPECT_TRUE(linesOf(hints.out).back().ends_with(" score=" + grid.score + " grade=" + grid.grade))
      << hints.out;

  const std::filesystem::path picture =
      std::filesystem::temp_directory_path() / "qiro_generate_test.png";
  const ToolRun drawn = run({"render", "--out", picture.string(), grid.id});
  EXPECT_EQ(drawn.status, 0) << drawn.err;
  EXPECT_GT(std::filesystem::file_size(picture), 0U);
  std::filesystem::remove(picture);
}

// A usage error or a bad ID: status 2 and one line on standard error saying why.
TEST(GenerateCommand, UsageErrorsAndBadIdsExitWith2AndOneLine) {
  const std::string id =
      parsed(linesOf(run({"generate", "--shape", "hexagon", "--size", "1"}).out).front()).id;
  ASSERT_FALSE(id.empty());
  std::string altered = id;
  // Flipping the character at index 5 between 'A' and 'B' makes an ID that solve must refuse with
  // its own prefix.
  altered[5] = altered[5] == 'A' ? 'B' : 'A';
  struct Case {
    std::vector<std::string_view> args;
    std::string_view said;
  };
  const Case cases[] = {
      {{"generate", "--shape", "star"}, "no shape 'star'"},
      {{"generate", "--shape", "triangle", "--size", "9"}, "a triangle takes a size from 2 to 8"},
      {{"generate", "--shape", "parallelogram", "--size", "4"}, ", as AxB"},
      {{"generate", "--difficulty", "impossible"}, "no difficulty 'impossible'"},
      {{"generate", "--seed", "-1"}, "--seed takes a whole number"},
      {{"generate", "--count", "0"}, "--count takes 1 to 100000"},
      {{"generate", "--count"}, "'--count' needs a value"},
      {{"generate", "extra"}, "unexpected 'extra'"},
      {{"load", "Q1"}, "incomplete"},
      {{"solve", altered}, "qiro-tool solve: "},
      {{"hint", "Q1C!"}, "qiro-tool hint: "},
      {{"render", "--out", "unwritten.png", "Q9AAAA"}, "later version"},
  };
  for (const Case& c : cases) {
    const ToolRun r = run(c.args);
    // Failures are labelled with the command and its last argument.
    const std::string name = std::string(c.args[0]) + " " + std::string(c.args.back());
    EXPECT_EQ(r.status, kToolUsageError) << name;
    EXPECT_EQ(r.out, "") << name;
    EXPECT_EQ(linesOf(r.err).size(), 1U) << name << ": " << r.err;
    EXPECT_NE(r.err.find(c.said), std::string::npos) << name << ": " << r.err;
  }
  // No grid of that difficulty on the board is a failure, told once, whatever the count.
  const ToolRun none = run(
      {"generate", "--shape", "triangle", "--size", "2", "--difficulty", "expert", "--count", "3"});
  // Finding no grid is a failure status, not a usage error, and is reported once for a count of 3.
  EXPECT_EQ(none.status, kToolFailure);
  EXPECT_EQ(none.err, "qiro-tool generate: no expert grid on a triangle of size 2 from seed 1\n");
}

}  // namespace
}  // namespace qiro
