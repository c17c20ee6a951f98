// Times the generator on 37-hexagon boards (a hexagon of radius 3) at every difficulty over
// a run of seeds, and prints the median, the 95th percentile and the slowest of each.
// Usage: generate_worst [SEEDS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "generator/generator.h"

int main(int argc, char** argv) {
  const int seeds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
  for (const qiro::Difficulty difficulty : {qiro::Difficulty::kEasy, qiro::Difficulty::kMedium,
                                            qiro::Difficulty::kHard, qiro::Difficulty::kExpert}) {
    std::vector<double> ms;
    int failed = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
      const auto start = std::chrono::steady_clock::now();
      const auto grid = qiro::generateGrid({.board = {qiro::BoardShape::kHexagon, 3},
                                            .difficulty = difficulty,
                                            .seed = static_cast<std::uint64_t>(seed)});
      const std::chrono::duration<double, std::milli> took =
          std::chrono::steady_clock::now() - start;
      ms.push_back(took.count());
      failed += grid ? 0 : 1;
    }
    std::ranges::sort(ms);
    const auto at = [&ms](double share) {
      return ms[std::min(ms.size() - 1, static_cast<std::size_t>(share * ms.size()))];
    };
    std::printf("%-7s median %7.1f ms  p95 %7.1f ms  slowest %7.1f ms  failed %d of %d\n",
                std::string(qiro::difficultyName(difficulty)).c_str(), at(0.5), at(0.95), ms.back(),
                failed, seeds);
  }
  return 0;
}
