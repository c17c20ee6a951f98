// The slowest hint a player can meet: follows the hints on every built-in grid at every level
// it plays at, then on designed grids of 7 to 37 hexagons, times each step, and prints the
// slowest step of each level, of each group and of them all. The game asks for one hint per
// key press, so it is the worst step that counts, not the sum.
//   hint_worst             the built-in grids, then the designed ones
//   hint_worst builtin     the built-in grids alone
//   hint_worst designed    the designed grids alone
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/builtin_grids.h"
#include "generator/designer.h"
#include "game/grid.h"
#include "game/hints.h"
#include "game/levels.h"
#include "game/moves.h"
#include "patch_definition.h"

namespace {

// A hint comes on a key press: above this the player waits.
constexpr double kBudgetMs = 20;

struct Slowest {
  std::string key;
  int level = 0;
  int step = 0;  // how many hints were placed before it
  double ms = 0;
  qiro::Technique technique = qiro::Technique::kLastCorner;
};

void print(const char* what, const Slowest& s) {
  std::printf("%-8s %-10s level %d step %3d %8.2f ms %s\n", what, s.key.c_str(), s.level, s.step,
              s.ms, std::string(qiro::techniqueName(s.technique)).c_str());
}

struct Totals {
  Slowest worst;
  double ms = 0;
  int hints = 0;
  int overBudget = 0;
  int chains = 0;
  int shortChains = 0;  // of 8 links or fewer between the assumption and the break

  void add(const Totals& more) {
    if (more.worst.ms > worst.ms) worst = more.worst;
    ms += more.ms;
    hints += more.hints;
    overBudget += more.overBudget;
    chains += more.chains;
    shortChains += more.shortChains;
  }
  void print(const char* what) const {
    ::print(what, worst);
    std::printf("hints %d total %.1f ms, over %.0f ms %d, chains %d of which %d at 8 links or "
                "fewer\n",
                hints, ms, kBudgetMs, overBudget, chains, shortChains);
  }
};

// Follows the hints on a loaded grid at each level it plays at.
void timeLevels(qiro::Grid& grid, const std::string& key, Totals& totals, bool printLevels) {
  using Clock = std::chrono::steady_clock;
  for (int level : qiro::playableLevels(grid)) {
    qiro::setLevel(grid, level);
    grid.prepareForPlay();
    qiro::returnToGiven(grid);
    qiro::clearAllMarks(grid);  // an elimination of the level before leaves marks
    Slowest slowest{key, level};
    for (int step = 0;; ++step) {
      const Clock::time_point start = Clock::now();
      const qiro::Hint hint = qiro::nextHint(grid);
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      totals.ms += ms;
      ++totals.hints;
      if (ms > kBudgetMs) {
        ++totals.overBudget;
        print("over", Slowest{key, level, step, ms, hint.technique});
      }
      if (hint.technique == qiro::Technique::kChain && hint.kind == qiro::HintKind::kElimination) {
        constexpr std::size_t kShort = 8 + 2;  // the assumption and the break besides
        ++totals.chains;
        totals.shortChains += hint.chain.size() <= kShort ? 1 : 0;
      }
      if (ms > slowest.ms) {
        slowest.ms = ms;
        slowest.step = step;
        slowest.technique = hint.technique;
      }
      if (hint.kind == qiro::HintKind::kElimination) {
        qiro::applyElimination(grid, hint);
        continue;
      }
      if (hint.kind != qiro::HintKind::kStep && hint.kind != qiro::HintKind::kReveal) break;
      if (hint.number == 0) break;
      grid.setCellValue(hint.cell, hint.number);
    }
    if (printLevels) print("level", slowest);
    if (slowest.ms > totals.worst.ms) totals.worst = slowest;
  }
}

Totals builtins() {
  Totals totals;
  for (const qiro::BuiltinGrid& entry : qiro::builtinGrids()) {
    qiro::Grid grid;
    grid.setfromgrivecdef(qiro::definitionTokensOf(qiro::plainLinesOf(entry)));
    qiro::runPostLoadSteps(grid);
    timeLevels(grid, std::string(entry.key), totals, true);
  }
  totals.print("builtin");
  return totals;
}

// A board of count hexagons grown from the origin inside the radius-3 patch, each new one
// beside one already taken, chosen by the seed.
qiro::TextList grownBoard(int count, std::mt19937& random) {
  constexpr int kRadius = 3;
  const auto distance = [](int a, int b) {
    return a * b >= 0 ? std::abs(a + b) : std::max(std::abs(a), std::abs(b));
  };
  constexpr std::pair<int, int> kSides[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, -1}, {-1, 1}};
  std::set<std::pair<int, int>> taken{{0, 0}};
  while (std::ssize(taken) < count) {
    std::vector<std::pair<int, int>> border;
    for (const auto& [a, b] : taken) {
      for (const auto& [da, db] : kSides) {
        const std::pair<int, int> next{a + da, b + db};
        if (distance(next.first, next.second) <= kRadius && !taken.contains(next))
          border.push_back(next);
      }
    }
    taken.insert(border[std::uniform_int_distribution<std::size_t>(0, border.size() - 1)(random)]);
  }
  qiro::TextList hexagons;
  for (const auto& [a, b] : taken)
    hexagons.append("X" + qiro::steps(a, 'A', 'D') + qiro::steps(b, 'B', 'E'));
  return hexagons;
}

// Designed grids: for each seed a board of 7 to 37 hexagons (every size in turn, the whole
// radius-3 patch among them), designed with that seed.
Totals designed(int seeds) {
  Totals totals;
  for (int seed = 1; seed <= seeds; ++seed) {
    std::mt19937 random(static_cast<std::uint32_t>(seed));
    const int count = 7 + (seed * 11) % 31;
    const qiro::TextList hexagons =
        count == 37 ? qiro::patchDefinition(3) : grownBoard(count, random);
    qiro::DesignOptions options;
    options.seed = static_cast<std::uint64_t>(seed);
    std::string error;
    const auto design = qiro::designGrid(hexagons, options, error);
    if (!design) {
      std::printf("design seed %d of %d hexagons: %s\n", seed, count, error.c_str());
      continue;
    }
    qiro::TextList lines;
    for (const std::string& line : design->lines)
      lines.append(line);
    qiro::Grid grid;
    grid.setfromgrivecdef(qiro::definitionTokensOf(lines));
    qiro::runPostLoadSteps(grid);
    Totals one;
    timeLevels(grid, std::to_string(count) + "h-s" + std::to_string(seed), one, false);
    print("grid", one.worst);
    totals.add(one);
  }
  totals.print("designed");
  return totals;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view only = argc > 1 ? argv[1] : "";
  Totals all;
  if (only.empty() || only == "builtin") all.add(builtins());
  if (only.empty() || only == "designed") all.add(designed(36));
  all.print("slowest");
  return 0;
}
