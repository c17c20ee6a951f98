// The best time of each built-in grid at each level it was solved at.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "content/grid_collection.h"
#include "game/levels.h"

namespace qiro {

// How a solve's time compares with the best before it.
enum class SolveRecord {
  kFirst,    // the grid had not been solved at that level
  kNewBest,  // faster than the best before
  kNotBest,  // as fast or slower: the best stays
  kHinted,   // solved with hints: no record either way
};

// Seconds per built-in grid (1 to kBuiltinGridCount) and level (kMinLevel to kMaxLevel); only
// grids solved have one. Other grids and levels have none and change nothing.
class BestTimes {
 public:
  std::optional<std::int32_t> of(int grid, int level) const;
  // The best as a file holds it: any value replaces what was there; below zero none.
  void set(int grid, int level, std::int32_t seconds);
  // A solve in seconds (below zero counts as zero): kept when it is the first or faster.
  SolveRecord record(int grid, int level, std::int32_t seconds);
  bool empty() const;
  bool operator==(const BestTimes&) const = default;

 private:
  static constexpr std::int32_t kNone = -1;
  static bool named(int grid, int level);
  std::array<std::array<std::int32_t, kMaxLevel>, kBuiltinGridCount> seconds_ = filled();
  static constexpr std::array<std::array<std::int32_t, kMaxLevel>, kBuiltinGridCount> filled() {
    std::array<std::array<std::int32_t, kMaxLevel>, kBuiltinGridCount> all{};
    for (auto& grid : all)
      grid.fill(kNone);
    return all;
  }
};

}  // namespace qiro
