// Best times per grid and level.
#include "shell/best_times.h"

#include <algorithm>

namespace qiro {

// Keeps one seconds value per built-in grid and level, kNone meaning no time; named guards every
// read and write, so an unnamed grid or level is ignored. record stores a solve only when it is
// the first or strictly faster.
bool BestTimes::named(int grid, int level) {
  return grid >= 1 && grid <= kBuiltinGridCount && level >= kMinLevel && level <= kMaxLevel;
}

std::optional<std::int32_t> BestTimes::of(int grid, int level) const {
  if (!named(grid, level)) return std::nullopt;
  // Grids and levels count from 1, the array from 0.
  const std::int32_t seconds = seconds_[grid - 1][level - 1];
  if (seconds == kNone) return std::nullopt;
  return seconds;
}

void BestTimes::set(int grid, int level, std::int32_t seconds) {
  if (!named(grid, level)) return;
  // A value below kNone is stored as kNone, so it reads back as no time.
  seconds_[grid - 1][level - 1] = std::max(seconds, kNone);
}

SolveRecord BestTimes::record(int grid, int level, std::int32_t seconds) {
  // A negative time counts as 0 seconds.
  seconds = std::max<std::int32_t>(seconds, 0);
  const std::optional<std::int32_t> best = of(grid, level);
  // A tie keeps the old best and answers kNotBest.
  if (best && *best <= seconds) return SolveRecord::kNotBest;
  set(grid, level, seconds);
  return best ? SolveRecord::kNewBest : SolveRecord::kFirst;
}

bool BestTimes::empty() const {
  return std::ranges::all_of(seconds_, [](const auto& grid) {
    return std::ranges::all_of(grid, [](std::int32_t s) { return s == kNone; });
  });
}

}  // namespace qiro
