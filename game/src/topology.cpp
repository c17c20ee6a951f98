// Building the topology from the labels, the one place labels become indexes.
#include "game/topology.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "hexagon/labels.h"
#include "hexagon/neighbourhood.h"
#include "text/text.h"

namespace qiro {

namespace {

std::size_t at(int i) {
  return static_cast<std::size_t>(i);
}

// Lists of items per index 1..count as offsets and items.
void flatten(const std::vector<std::vector<int>>& lists, std::vector<int>& start,
             std::vector<int>& items) {
  start.assign(lists.size() + 1, 0);
  items.clear();
  for (std::size_t i = 0; i < lists.size(); ++i) {
    items.insert(items.end(), lists[i].begin(), lists[i].end());
    start[i + 1] = static_cast<int>(items.size());
  }
}

}  // namespace

std::shared_ptr<const Topology> Topology::build(const TextList& cells, const TextList& touching) {
  auto topology = std::make_shared<Topology>();
  Topology& t = *topology;
  const int n = cells.count();
  const int units = touching.count();
  t.cellCount_ = n;

  std::vector<std::vector<int>> unitCells(at(units) + 1);
  std::vector<std::vector<int>> cellUnits(at(n) + 1);
  t.full_.assign(at(units) + 1, 0);
  // Canonical labels are spelt one way, so an exact hash finds them faster than bisection.
  std::unordered_map<std::string_view, int> indexOf;
  indexOf.reserve(at(n));
  for (int c = 1; c <= n; ++c)
    indexOf.emplace(TextView(cells.item(c)).view(), c);
  for (int u = 1; u <= units; ++u) {
    const TextView label = touching.item(u);
    for (const Text& corner : cornersOf(label)) {
      if (const auto found = indexOf.find(corner.view()); found != indexOf.end())
        unitCells[at(u)].push_back(found->second);
    }
    std::ranges::sort(unitCells[at(u)]);
    for (int c : unitCells[at(u)])
      cellUnits[at(c)].push_back(u);
    if (unitCells[at(u)].size() == 6) {
      t.full_[at(u)] = 1;
      t.fullUnits_.push_back(u);
    }
  }

  // A cell's peers are the other cells of its hexagons.
  std::vector<std::vector<int>> peers(at(n) + 1);
  for (int c = 1; c <= n; ++c) {
    std::vector<int>& mine = peers[at(c)];
    for (int u : cellUnits[at(c)]) {
      for (int p : unitCells[at(u)]) {
        if (p != c) mine.push_back(p);
      }
    }
    std::ranges::sort(mine);
    mine.erase(std::ranges::unique(mine).begin(), mine.end());
  }
  flatten(unitCells, t.unitStart_, t.unitCells_);
  flatten(cellUnits, t.cellUnitStart_, t.cellUnits_);
  flatten(peers, t.peerStart_, t.peerCells_);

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

bool Topology::arePeers(int a, int b) const {
  if (!namesCell(a) || !namesCell(b)) return false;
  return (peerBits_[at(a) * peerWords_ + at(b) / 64] >> (b % 64) & 1U) != 0;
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
