// Tests of grid IDs: a grid comes back whole from its ID, and every kind of bad ID is
// refused with its reason, a valid-looking ID of a grid with two solutions among them.
#include "generator/grid_id.h"

#include <gtest/gtest.h>

#include <string>

#include "generator/generator.h"

namespace qiro {
namespace {

GeneratedGrid sample() {
  return *generateGrid({.board = {BoardShape::kTriangle, 4}, .difficulty = Difficulty::kEasy});
}

TEST(GridId, AGridComesBackWholeFromItsId) {
  const GeneratedGrid grid = sample();
  EXPECT_TRUE(grid.id.starts_with(kGridIdPrefix));
  const GridIdReading reading = readGridId(grid.id);
  ASSERT_TRUE(reading.content.has_value());
  EXPECT_EQ(reading.content->hexagons, grid.content.hexagons);
  EXPECT_EQ(gridIdOf(*reading.content), grid.id);
  // The grid it loads numbers its cells as the ID does.
  const Grid loaded = gridOf(*reading.content);
  ASSERT_EQ(loaded.cellCount() + 1, std::ssize(grid.content.solution));
  for (int c = 1; c <= loaded.cellCount(); ++c) {
    EXPECT_EQ(loaded.cellRecord(c)->solution, grid.content.solution[static_cast<std::size_t>(c)])
        << c;
  }
}

TEST(GridId, BadIdsAreRefusedWithTheirReason) {
  const std::string id = sample().id;
  const GridContent content = *readGridId(id).content;
  // Valid-looking IDs, check characters and all, of grids that are not sound.
  GridContent twoSolutions = content;
  for (std::size_t c = 2; c < twoSolutions.clues.size(); ++c)
    twoSolutions.clues[c] = 0;
  GridContent brokenRule = content;
  std::swap(brokenRule.solution[1], brokenRule.solution[2]);
  brokenRule.solution[1] = brokenRule.solution[2];
  GridContent apart{.hexagons = {{0, 0}, {3, 0}}};
  apart.solution = {0, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6};
  apart.clues.assign(13, 75);
  std::string altered = id;
  altered[id.size() - 5] = altered[id.size() - 5] == 'A' ? 'B' : 'A';

  struct Case {
    std::string text;
    GridIdError error;
  };
  const Case cases[] = {
      {"", GridIdError::kEmpty},
      {id.substr(0, 10) + "*" + id.substr(10), GridIdError::kForeignCharacter},
      {id + " ", GridIdError::kForeignCharacter},
      {"Q2" + id.substr(2), GridIdError::kLaterVersion},
      {"hello", GridIdError::kNotAnId},
      {id.substr(0, id.size() - 1), GridIdError::kCut},
      {id.substr(0, 12) + id.substr(14), GridIdError::kCut},
      {id + "A", GridIdError::kCut},
      {"Q1", GridIdError::kCut},
      {altered, GridIdError::kAltered},
      {gridIdOf(twoSolutions), GridIdError::kNotUnique},
      {gridIdOf(brokenRule), GridIdError::kBadSolution},
      {gridIdOf(apart), GridIdError::kBadBoard},
  };
  for (const Case& c : cases) {
    const GridIdReading reading = readGridId(c.text);
    EXPECT_FALSE(reading.content.has_value()) << c.text;
    EXPECT_EQ(reading.error, c.error) << c.text;
    EXPECT_FALSE(gridIdErrorText(reading.error, false).empty());
    EXPECT_NE(gridIdErrorText(reading.error, true), gridIdErrorText(reading.error, false));
  }
}

}  // namespace
}  // namespace qiro
