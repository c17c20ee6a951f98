// Each strategy of the hints on its own, against a brute force: on random positions of a
// small board, every placement a finder claims is the number of that cell in every solution
// of the position, and every number it takes away is in none; the chain searches that take
// of placements alone reads link by link, each forced by those before it.
#include "game/hint_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "game/bit_set.h"
#include "grid_fixture.h"

namespace qiro {
namespace {

using hint_engine::Deduction;
using hint_engine::Pass;
using hint_engine::Search;
using hint_engine::Strategy;

constexpr const char* kRing = "X,XA,XB,XC,XD,XE,XF";

TEST(BitSet, SetsResetsAndWalksAcrossWords) {
  BitSet set(200);
  const std::vector<int> members = {0, 1, 63, 64, 65, 127, 128, 200};
  for (int i : members)
    set.set(i);
  set.set(100);
  set.reset(100);
  EXPECT_EQ(std::vector<int>(set.begin(), set.end()), members);
  EXPECT_EQ(set.count(), 8);
  EXPECT_TRUE(set.test(64));
  EXPECT_FALSE(set.test(100));
  // next() finds the member at or after an index, across empty words.
  const std::map<int, int> next = {{0, 0}, {2, 63}, {66, 127}, {129, 200}, {201, -1}};
  for (const auto& [from, found] : next)
    EXPECT_EQ(set.next(from), found) << from;
  set.clear();
  EXPECT_TRUE(set.none());
  EXPECT_EQ(set.begin(), set.end());
}

// All the solutions of a position, up to limit: every empty cell a number none of its
// peers holds, the fullest-constrained cell first.
void solve(const Topology& t, std::vector<int>& values, std::size_t limit,
           std::vector<std::vector<int>>& solutions, std::mt19937* shuffle = nullptr) {
  if (solutions.size() >= limit) return;
  int best = 0;
  std::vector<int> bestOptions;
  for (int c = 1; c <= t.cellCount(); ++c) {
    if (values[static_cast<std::size_t>(c)] != 0) continue;
    std::vector<int> options;
    for (int n = 1; n <= kHighestNumber; ++n) {
      if (std::ranges::none_of(t.peers(c),
                               [&](int p) { return values[static_cast<std::size_t>(p)] == n; }))
        options.push_back(n);
    }
    if (best == 0 || options.size() < bestOptions.size()) {
      best = c;
      bestOptions = options;
    }
  }
  if (best == 0) {
    solutions.push_back(values);
    return;
  }
  if (shuffle != nullptr) std::ranges::shuffle(bestOptions, *shuffle);
  for (int n : bestOptions) {
    values[static_cast<std::size_t>(best)] = n;
    solve(t, values, limit, solutions, shuffle);
    values[static_cast<std::size_t>(best)] = 0;
    if (solutions.size() >= limit) return;
  }
}

// A position of the ring board: a random solution with about keep in ten cells shown, and
// every solution of it (or none when there are too many to list).
struct RandomPosition {
  std::string values;
  std::string solution;
  std::vector<std::vector<int>> solutions;
};

RandomPosition randomPosition(const Topology& t, std::mt19937& random, int keep) {
  std::vector<int> empty(static_cast<std::size_t>(t.cellCount()) + 1, 0);
  std::vector<std::vector<int>> one;
  solve(t, empty, 1, one, &random);
  RandomPosition p;
  std::vector<int> shown(empty.size(), 0);
  for (int c = 1; c <= t.cellCount(); ++c) {
    const int n = one[0][static_cast<std::size_t>(c)];
    p.solution += static_cast<char>('0' + n);
    const bool show = std::uniform_int_distribution<int>(0, 9)(random) < keep;
    shown[static_cast<std::size_t>(c)] = show ? n : 0;
    p.values += static_cast<char>('0' + shown[static_cast<std::size_t>(c)]);
  }
  solve(t, shown, 500, p.solutions);
  if (p.solutions.size() >= 500) p.solutions.clear();
  return p;
}

// Whether every solution agrees with what the deduction claims.
bool holdsInEvery(const std::vector<std::vector<int>>& solutions, const Deduction& d) {
  return std::ranges::all_of(solutions, [&](const std::vector<int>& s) {
    if (d.isPlacement()) return s[static_cast<std::size_t>(d.cell)] == d.number;
    return std::ranges::none_of(d.removals, [&](const RuledOut& r) {
      return hasNumber(r.numbers, s[static_cast<std::size_t>(r.cell)]);
    });
  });
}

// Whether a chain of placements alone reads as a person follows it: each link after the
// assumption is the one number left to its cell, or the one corner left to its number in a
// full hexagon, once the links before it are placed; the last one breaks.
bool followsLinkByLink(const Topology& t, hint_engine::Position pos,
                       const std::vector<ChainLink>& chain, int brokenUnit) {
  const auto at = [](int i) { return static_cast<std::size_t>(i); };
  const auto place = [&](ChainLink link) {
    pos.values[at(link.cell)] = static_cast<std::int8_t>(link.number);
    pos.candidates[at(link.cell)] = 0;
    for (int p : t.peers(link.cell))
      pos.candidates[at(p)] &= allButNumberSet(link.number);
  };
  const auto onlyCorner = [&](int u, ChainLink link) {
    return t.isFull(u) && std::ranges::none_of(t.cellsOf(u), [&](int d) {
             return d != link.cell && hasNumber(pos.candidatesOf(d), link.number);
           });
  };
  if (chain.size() < 2) return false;
  place(chain.front());
  for (std::size_t i = 1; i + 1 < chain.size(); ++i) {
    const ChainLink link = chain[i];
    const bool forced =
        pos.isEmpty(link.cell) &&
        (pos.candidatesOf(link.cell) == singleNumberSet(link.number) ||
         (hasNumber(pos.candidatesOf(link.cell), link.number) &&
          std::ranges::any_of(t.unitsOf(link.cell), [&](int u) { return onlyCorner(u, link); })));
    if (!forced) return false;
    place(link);
  }
  const ChainLink end = chain.back();
  if (end.cell != 0)
    return end.number == 0 && pos.isEmpty(end.cell) && pos.candidatesOf(end.cell) == 0;
  return onlyCorner(brokenUnit, {0, end.number}) &&
         std::ranges::none_of(t.cellsOf(brokenUnit),
                              [&](int d) { return pos.values[at(d)] == end.number; });
}

// On each position the engine's own sequence is followed, eliminations applied and
// placements played; at every state every strategy is asked, not only the first that
// finds something, and those that run inside trials are also run as one pass over every
// unit.
TEST(HintEngine, EveryFinderClaimsOnlyWhatEverySolutionAgreesWith) {
  std::mt19937 random(2024);
  std::map<Technique, int> checked;
  std::map<Technique, int> swept;
  int chainsFollowed = 0;
  for (int round = 0; round < 120; ++round) {
    Grid board = gridOf(kRing);
    const RandomPosition p = randomPosition(board.topology(), random, 3 + round % 4);
    if (p.solutions.empty()) continue;
    Grid grid = gridOf(kRing);
    for (int c = 1; c <= grid.cellCount(); ++c) {
      grid.cellRecord(c)->solution = p.solution[static_cast<std::size_t>(c - 1)] - '0';
      grid.setCellValue(c, p.values[static_cast<std::size_t>(c - 1)] - '0');
    }
    for (int placed = 0; placed < grid.cellCount() && !grid.allFilled(); ++placed) {
      Search search(grid);
      std::optional<Deduction> next;
      do {
        next.reset();
        for (const Strategy& s : hint_engine::strategies()) {
          std::optional<Deduction> found = s.find(search, nullptr);
          if (found) {
            ++checked[s.technique];
            EXPECT_EQ(found->technique, s.technique);
            EXPECT_EQ(found->isPlacement(), s.places);
            EXPECT_TRUE(holdsInEvery(p.solutions, *found))
                << s.name << " on " << p.values << " placed " << placed;
            if (s.technique == Technique::kChain && found->placementsAlone) {
              const int brokenUnit = found->units.empty() ? 0 : found->units.front();
              EXPECT_TRUE(followsLinkByLink(grid.topology(), search.pos, found->chain, brokenUnit))
                  << p.values << " placed " << placed;
              ++chainsFollowed;
            }
            if (!next) next = std::move(found);
          }
          if (!s.inTrials) continue;
          // One pass over every unit, as a trial's first.
          hint_engine::Position pos = search.pos;
          pos.clearMarks();
          BitSet& unread =
              pos.unread[static_cast<std::size_t>(hint_engine::trialSlotOf(s.technique))];
          for (int u = 1; u <= grid.topology().unitCount(); ++u)
            unread.set(u);
          Pass pass{pos, unread};
          EXPECT_FALSE(s.find(search, &pass).has_value());
          Deduction took;
          for (int c = 1; c <= grid.cellCount(); ++c) {
            const NumberSet gone = search.pos.candidatesOf(c) & ~pos.candidatesOf(c);
            if (gone != 0) took.removals.push_back({c, static_cast<NumberSet>(gone)});
          }
          EXPECT_EQ(pass.any, !took.removals.empty());
          // The hint's first finding is among what the pass takes.
          if (found) {
            for (const RuledOut& removal : found->removals)
              EXPECT_TRUE(std::ranges::find(took.removals, removal) != took.removals.end() ||
                          (pos.candidatesOf(removal.cell) & removal.numbers) == 0)
                  << s.name << " on " << p.values;
          }
          swept[s.technique] += static_cast<int>(took.removals.size());
          EXPECT_TRUE(holdsInEvery(p.solutions, took)) << s.name << " pass on " << p.values;
        }
        if (next && !next->isPlacement()) {
          for (const RuledOut& r : next->removals)
            search.pos.take(r.cell, r.numbers);
        }
      } while (next && !next->isPlacement());
      if (!next) break;
      grid.setCellValue(next->cell, next->number);
    }
  }
  // Each strategy found something to check, and chains of placements were followed.
  for (const Strategy& s : hint_engine::strategies())
    EXPECT_GT(checked[s.technique], 0) << s.name;
  EXPECT_GT(swept[Technique::kSharedCorners], 0);
  EXPECT_GT(swept[Technique::kPair], 0);
  EXPECT_GT(chainsFollowed, 0);
}

// The table: one entry per technique, in the order of the enum, with rising weights and
// the names the tools print.
TEST(HintEngine, TheTableHoldsEveryTechniqueInOrder) {
  const std::vector<std::string> names = {"last-corner",    "only-number", "only-corner",
                                          "shared-corners", "pair",        "triple",
                                          "hidden-pair",    "chain"};
  ASSERT_EQ(techniqueCount(), static_cast<int>(names.size()));
  for (int t = 0; t < techniqueCount(); ++t) {
    const auto technique = static_cast<Technique>(t);
    EXPECT_EQ(techniqueName(technique), names[static_cast<std::size_t>(t)]);
    if (t > 0) {
      EXPECT_GT(techniqueWeight(technique), techniqueWeight(static_cast<Technique>(t - 1)));
    }
  }
}

}  // namespace
}  // namespace qiro
