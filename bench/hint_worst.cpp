// The slowest hint a player can meet: follows the hints on every built-in grid at every level
// it plays at, times each step, and prints the slowest step of each level and of them all.
// The game asks for one hint per key press, so it is the worst step that counts, not the sum.
#include <chrono>
#include <cstdio>
#include <string>

#include "content/builtin_grids.h"
#include "game/grid.h"
#include "game/hints.h"
#include "game/levels.h"
#include "game/moves.h"

namespace {

// A hint comes on a key press: above this the player waits.
constexpr double kBudgetMs = 50;

struct Slowest {
  std::string key;
  int level = 0;
  int step = 0;  // how many hints were placed before it
  double ms = 0;
  qiro::Technique technique = qiro::Technique::kLastCorner;
};

void print(const char* what, const Slowest& s) {
  std::printf("%-8s %-8s level %d step %3d %8.2f ms %s\n", what, s.key.c_str(), s.level, s.step,
              s.ms, std::string(qiro::techniqueName(s.technique)).c_str());
}

}  // namespace

int main() {
  using Clock = std::chrono::steady_clock;
  Slowest worst;
  double total = 0;
  int hints = 0;
  int overBudget = 0;
  for (const qiro::BuiltinGrid& entry : qiro::builtinGrids()) {
    qiro::Grid grid;
    grid.setfromgrivecdef(qiro::definitionTokensOf(qiro::plainLinesOf(entry)));
    qiro::runPostLoadSteps(grid);
    for (int level : qiro::playableLevels(grid)) {
      qiro::setLevel(grid, level);
      grid.prepareForPlay();
      qiro::returnToGiven(grid);
      Slowest slowest{std::string(entry.key), level};
      for (int step = 0;; ++step) {
        const Clock::time_point start = Clock::now();
        const qiro::Hint hint = qiro::nextHint(grid);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        total += ms;
        ++hints;
        if (ms > kBudgetMs) {
          ++overBudget;
          print("over", Slowest{std::string(entry.key), level, step, ms, hint.technique});
        }
        if (ms > slowest.ms) {
          slowest.ms = ms;
          slowest.step = step;
          slowest.technique = hint.technique;
        }
        if (hint.kind == qiro::HintKind::kSolved || hint.kind == qiro::HintKind::kWrong ||
            hint.number == 0) {
          break;
        }
        grid.setCellValue(hint.cell, hint.number);
      }
      print("level", slowest);
      if (slowest.ms > worst.ms) worst = slowest;
    }
  }
  print("slowest", worst);
  std::printf("hints %d total %.1f ms, over %.0f ms %d\n", hints, total, kBudgetMs, overBudget);
  return 0;
}
