// Building the topology from the labels, the one place labels become indexes.
#include "game/topology.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "hexagon/labels.h"
#include "hexagon/neighbourhood.h"
#include "text/text.h"

namespace qiro {

namespace {

std::size_t at(int i) {
  return static_cast<std::size_t>(i);
}

}  // namespace

std::shared_ptr<const Topology> Topology::build(const TextList& cells, const TextList& touching) {
  auto topology = std::make_shared<Topology>();
  Topology& t = *topology;
  const int n = cells.count();
  const int units = touching.count();
  t.cellCount_ = n;

  // Canonical labels are spelt one way, so a corner is a cell exactly when their keys are
  // equal; a cell spelt any other way is no corner. Of equal keys the first cell counts.
  std::vector<std::pair<LabelKey, int>> indexOf;
  indexOf.reserve(at(n));
  for (int c = 1; c <= n; ++c) {
    if (const std::optional<LabelKey> key = keyOfCanonical(cells.item(c)))
      indexOf.emplace_back(*key, c);
  }
  std::ranges::sort(indexOf);
  const auto cellOf = [&indexOf](LabelKey key) {
    const auto found = std::ranges::lower_bound(indexOf, key, {}, &std::pair<LabelKey, int>::first);
    return found != indexOf.end() && found->first == key ? found->second : 0;
  };

  // Spans as offsets, filled in order: a unit's cells, then each cell's units and peers.
  t.unitStart_.assign(at(units) + 2, 0);
  t.unitCells_.clear();
  t.full_.assign(at(units) + 1, 0);
  std::vector<int> unitsPerCell(at(n) + 2, 0);
  for (int u = 1; u <= units; ++u) {
    const auto first = static_cast<std::ptrdiff_t>(t.unitCells_.size());
    for (LabelKey corner : cornerKeysOf(touching.item(u))) {
      if (const int c = cellOf(corner); c > 0) t.unitCells_.push_back(c);
    }
    std::sort(t.unitCells_.begin() + first, t.unitCells_.end());
    for (auto c = t.unitCells_.begin() + first; c != t.unitCells_.end(); ++c)
      ++unitsPerCell[at(*c) + 1];
    t.unitStart_[at(u) + 1] = static_cast<int>(t.unitCells_.size());
    if (t.unitCells_.size() - static_cast<std::size_t>(first) == 6) {
      t.full_[at(u)] = 1;
      t.fullUnits_.push_back(u);
    }
  }

  // Counts become offsets; units are visited in order, so each cell's come out ascending.
  t.cellUnitStart_.assign(at(n) + 2, 0);
  for (int c = 1; c <= n; ++c)
    t.cellUnitStart_[at(c) + 1] = t.cellUnitStart_[at(c)] + unitsPerCell[at(c) + 1];
  t.cellUnits_.assign(at(t.cellUnitStart_[at(n) + 1]), 0);
  std::vector<int> nextSlot(t.cellUnitStart_.begin(), t.cellUnitStart_.end() - 1);
  for (int u = 1; u <= units; ++u) {
    for (int c : t.cellsOf(u))
      t.cellUnits_[at(nextSlot[at(c)]++)] = u;
  }

  // A cell's peers are the other cells of its hexagons.
  t.peerStart_.assign(at(n) + 2, 0);
  t.peerCells_.clear();
  for (int c = 1; c <= n; ++c) {
    const auto first = static_cast<std::ptrdiff_t>(t.peerCells_.size());
    for (int u : t.unitsOf(c)) {
      for (int p : t.cellsOf(u)) {
        if (p != c) t.peerCells_.push_back(p);
      }
    }
    const auto mine = t.peerCells_.begin() + first;
    std::sort(mine, t.peerCells_.end());
    t.peerCells_.erase(std::unique(mine, t.peerCells_.end()), t.peerCells_.end());
    t.peerStart_[at(c) + 1] = static_cast<int>(t.peerCells_.size());
  }

  t.peerWords_ = at(n) / 64 + 1;
  t.peerBits_.assign((at(n) + 1) * t.peerWords_, 0);
  for (int c = 1; c <= n; ++c) {
    for (int p : t.peers(c))
      t.peerBits_[at(c) * t.peerWords_ + at(p) / 64] |= std::uint64_t{1} << (p % 64);
  }

  // Rows and columns from the walk of each label, the ":AF" corner a row below its ":AB".
  t.rows_.assign(at(n) + 1, 0);
  t.columns_.assign(at(n) + 1, 0);
  int minRow = 0;
  int minColumn = 0;
  for (int c = 1; c <= n; ++c) {
    const TextView label = cells.item(c);
    const Walk walk = walkRowColumn(label);
    t.columns_[at(c)] = walk.x + 1;
    t.rows_[at(c)] = 1 - walk.y + (endsWith(label, ":AF") ? 1 : 0);
    minRow = c == 1 ? t.rows_[at(c)] : std::min(minRow, t.rows_[at(c)]);
    minColumn = c == 1 ? t.columns_[at(c)] : std::min(minColumn, t.columns_[at(c)]);
  }
  for (int c = 1; c <= n; ++c) {
    t.rows_[at(c)] += 1 - minRow;
    t.columns_[at(c)] += 1 - minColumn;
    t.maxRow_ = std::max(t.maxRow_, t.rows_[at(c)]);
    t.maxColumn_ = std::max(t.maxColumn_, t.columns_[at(c)]);
  }
  return topology;
}

const std::shared_ptr<const Topology>& Topology::empty() {
  static const std::shared_ptr<const Topology> none = std::make_shared<Topology>();
  return none;
}

int Topology::sharedUnit(int a, int b) const {
  int best = 0;
  const std::span<const int> others = unitsOf(b);
  for (int u : unitsOf(a)) {
    if (std::ranges::find(others, u) == others.end()) continue;
    if (best == 0 || (isFull(u) && !isFull(best))) best = u;
  }
  return best;
}

}  // namespace qiro
