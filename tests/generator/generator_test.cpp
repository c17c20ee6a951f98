// Tests of the generator: every shape at the ends of its sizes, grades that rise with the
// level and the difficulty asked for offered, the same grid from the same seed, and the grid
// of the day.
#include "generator/generator.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace qiro {
namespace {

// The grid an ID gives back, checked: one solution at every level.
void expectSound(const GeneratedGrid& grid, Difficulty asked, const std::string& name) {
  const GridIdReading reading = readGridId(grid.id);
  ASSERT_TRUE(reading.content.has_value()) << name << ": " << static_cast<int>(reading.error);
  EXPECT_EQ(reading.content->solution, grid.content.solution) << name;
  EXPECT_EQ(reading.content->clues, grid.content.clues) << name;
  ASSERT_FALSE(grid.grades.empty()) << name;
  for (std::size_t i = 1; i < grid.grades.size(); ++i)
    EXPECT_LE(grid.grades[i - 1].difficulty, grid.grades[i].difficulty) << name << " level " << i;
  for (const LevelGrade& grade : grid.grades) {
    if (grade.level <= grid.level) {
      EXPECT_EQ(grade.difficulty == asked, grade.level == grid.level) << name << " " << grade.level;
    }
  }
  if (grid.content.hexagons.size() <= 61) {
    EXPECT_LE(grid.id.size(), 200U) << name;
  }
  EXPECT_EQ(grid.id.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                      "0123456789-_"),
            std::string::npos);
}

TEST(Generator, EveryShapeGeneratesAtBothEndsOfItsSizes) {
  struct Case {
    BoardSpec board;
    std::size_t hexagons;  // 0 for a blob's, which is its size
  };
  const Case cases[] = {
      {{BoardShape::kHexagon, 1}, 7},
      {{BoardShape::kHexagon, 4}, 61},
      {{BoardShape::kTriangle, 2}, 3},
      {{BoardShape::kTriangle, 8}, 36},
      {{BoardShape::kParallelogram, 2, 2}, 4},
      {{BoardShape::kParallelogram, 8, 8}, 64},
      {{BoardShape::kParallelogram, 2, 8}, 16},
      {{BoardShape::kRing, 2}, 12},
      {{BoardShape::kRing, 3}, 30},
      {{BoardShape::kRing, 4}, 54},
      {{BoardShape::kBlob, 3}, 3},
      {{BoardShape::kBlob, 61}, 61},
  };
  for (const Case& c : cases) {
    const std::string name = std::string(shapeName(c.board.shape)) + " " + sizeText(c.board);
    const std::optional<GeneratedGrid> grid =
        generateGrid({.board = c.board, .difficulty = Difficulty::kEasy, .seed = 5});
    ASSERT_TRUE(grid.has_value()) << name;
    EXPECT_EQ(grid->content.hexagons.size(), c.hexagons) << name;
    // The board in play has those hexagons and no other: a ring's hole stays a hole.
    Grid played = gridOf(grid->content);
    played.prepareForPlay();
    EXPECT_EQ(static_cast<std::size_t>(played.hexagonCount()), grid->content.hexagons.size())
        << name;
    expectSound(*grid, Difficulty::kEasy, name);
  }
  // Sizes past either end make nothing.
  for (const BoardSpec& bad :
       {BoardSpec{BoardShape::kHexagon, 0}, BoardSpec{BoardShape::kHexagon, 5},
        BoardSpec{BoardShape::kTriangle, 9}, BoardSpec{BoardShape::kParallelogram, 8, 1},
        BoardSpec{BoardShape::kBlob, 62}}) {
    EXPECT_FALSE(generateGrid({.board = bad}).has_value()) << sizeText(bad);
  }
}

TEST(Generator, OffersTheDifficultyAskedForAndTheSameSeedGivesTheSameGrid) {
  const BoardSpec board{BoardShape::kHexagon, 3};
  for (const Difficulty difficulty :
       {Difficulty::kEasy, Difficulty::kMedium, Difficulty::kHard, Difficulty::kExpert}) {
    std::set<std::string> ids;
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      const GenerateRequest request{.board = board, .difficulty = difficulty, .seed = seed};
      const std::optional<GeneratedGrid> grid = generateGrid(request);
      const std::string name =
          std::string(difficultyName(difficulty)) + " seed " + std::to_string(seed);
      ASSERT_TRUE(grid.has_value()) << name;
      expectSound(*grid, difficulty, name);
      EXPECT_EQ(generateGrid(request)->id, grid->id) << name;
      ids.insert(grid->id);
    }
    EXPECT_EQ(ids.size(), 3U) << "seeds make different grids";
  }
}

TEST(Generator, ACancelledGenerationStopsBetweenBoards) {
  int asked = 0;
  const auto cancelled = [&asked] { return ++asked > 1; };
  // Expert is out of reach of a three-hexagon triangle: every attempt fails until cancelled.
  EXPECT_FALSE(
      generateGrid({.board = {BoardShape::kTriangle, 2}, .difficulty = Difficulty::kExpert},
                   cancelled)
          .has_value());
  EXPECT_EQ(asked, 2);
}

TEST(Generator, TheGridOfTheDayIsTheSameAllDayAndAnotherTheNext) {
  const GenerateRequest today = gridOfTheDay(2026, 12, 13);
  EXPECT_EQ(gridOfTheDay(2026, 12, 13).seed, today.seed);
  EXPECT_EQ(gridOfTheDay(2026, 12, 13).board, today.board);
  EXPECT_EQ(today.difficulty, Difficulty::kMedium);
  std::set<std::string> ids;
  for (int day = 13; day <= 16; ++day) {
    const std::optional<GeneratedGrid> grid = generateGrid(gridOfTheDay(2026, 12, day));
    ASSERT_TRUE(grid.has_value()) << day;
    EXPECT_GE(grid->content.hexagons.size(), 19U) << day;
    EXPECT_LE(grid->content.hexagons.size(), 37U) << day;
    expectSound(*grid, Difficulty::kMedium, "day " + std::to_string(day));
    ids.insert(grid->id);
  }
  EXPECT_EQ(ids.size(), 4U);
}

}  // namespace
}  // namespace qiro
