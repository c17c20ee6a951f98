// The best time of each grid at each level: only a first or faster solve replaces it.
#include "shell/best_times.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <utility>

namespace qiro {
namespace {

TEST(BestTimes, ASolveIsKeptWhenFirstOrFasterOnlyAtItsGridAndLevel) {
  BestTimes best;
  EXPECT_TRUE(best.empty());
  struct Step {
    std::int32_t seconds;
    SolveRecord answer;
    std::int32_t bestAfter;
  };
  const Step steps[] = {
      {300, SolveRecord::kFirst, 300},   {200, SolveRecord::kNewBest, 200},
      {250, SolveRecord::kNotBest, 200}, {200, SolveRecord::kNotBest, 200},
      {-5, SolveRecord::kNewBest, 0},    {0, SolveRecord::kNotBest, 0},
  };
  for (const Step& step : steps) {
    EXPECT_EQ(best.record(3, 5, step.seconds), step.answer) << step.seconds;
    EXPECT_EQ(best.of(3, 5), step.bestAfter) << step.seconds;
  }
  EXPECT_FALSE(best.empty());
  // Its neighbours in grid and level have none.
  EXPECT_EQ(best.of(3, 4), std::nullopt);
  EXPECT_EQ(best.of(2, 5), std::nullopt);
  EXPECT_EQ(best.record(3, 4, 900), SolveRecord::kFirst);
  EXPECT_EQ(best.of(3, 5), 0);
}

TEST(BestTimes, GridsAndLevelsOutOfRangeHoldNothingAndChangeNothing) {
  const std::pair<int, int> outside[] = {{0, 1}, {6, 1}, {-1, 3}, {1, 0}, {1, 8}, {5, -7}};
  for (const auto& [grid, level] : outside) {
    BestTimes best;
    best.set(grid, level, 10);
    best.record(grid, level, 10);
    EXPECT_TRUE(best.empty()) << grid << ":" << level;
    EXPECT_EQ(best.of(grid, level), std::nullopt) << grid << ":" << level;
    EXPECT_EQ(best, BestTimes{}) << grid << ":" << level;
  }
  // The corners of the range are real.
  BestTimes corners;
  corners.set(1, 1, 11);
  corners.set(5, 7, 57);
  EXPECT_EQ(corners.of(1, 1), 11);
  EXPECT_EQ(corners.of(5, 7), 57);
  // As a file holds it: any value replaces, and below zero is none.
  corners.set(1, 1, 40);
  EXPECT_EQ(corners.of(1, 1), 40);
  corners.set(5, 7, -1);
  EXPECT_EQ(corners.of(5, 7), std::nullopt);
}

}  // namespace
}  // namespace qiro
