// The lists derived from a grid's hexagons and cells: cells, touching, full and partial
// hexagons, peers, the lines the painter draws, holes and the outer boundary.
#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hexagon/hex_path.h"
#include "hexagon/labels.h"
#include "hexagon/neighbourhood.h"
#include "moves.h"

namespace qiro {

namespace {

void sortUniqueKeys(std::vector<LabelKey>& keys) {
  std::ranges::sort(keys);
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
}

// The keys of the labels of list spelt canonically, sorted: a label spelt any other way
// equals no label a translation writes.
std::vector<LabelKey> canonicalKeys(const TextList& list) {
  std::vector<LabelKey> keys;
  keys.reserve(static_cast<std::size_t>(list.count()));
  for (const Text& label : list) {
    if (const std::optional<LabelKey> key = keyOfCanonical(label)) keys.push_back(*key);
  }
  sortUniqueKeys(keys);
  return keys;
}

bool holds(const std::vector<LabelKey>& sorted, LabelKey key) {
  return std::ranges::binary_search(sorted, key);
}

// Canonical labels have no lower-case letters, so their plain order is the byte order.
void sortPlain(std::vector<Text>& labels) {
  std::ranges::sort(labels, [](const Text& a, const Text& b) { return a.view() < b.view(); });
}

void appendAll(std::vector<Text>&& labels, TextList& list) {
  for (Text& label : labels)
    list.append(std::move(label));
}

// The labels of keys, in plain order.
std::vector<Text> sortedLabels(const std::vector<LabelKey>& keys) {
  std::vector<Text> labels;
  labels.reserve(keys.size());
  for (LabelKey key : keys)
    labels.push_back(labelOf(key));
  sortPlain(labels);
  return labels;
}

bool isAb(TextView corner) {
  return contains(corner, ":AB");
}

// The hexagon a line ends at, followed by ":".
Text endOf(TextView line) {
  Text steps(pathPart(line));
  Text letters(suffixPart(line));
  dropFront(letters, 1);
  steps.append(letters);
  Text end = canonicalLabel(steps);
  end.append(":");
  return end;
}

// Joins lines that continue one another into single chains, until none continues.
// Every line of a list starts at a different hexagon, so the list stays sorted by its
// starting hexagon while lines grow, and the line that starts where another ends can
// be found by bisection.
void chainByText(TextList& lines) {
  lines.sort();
  for (bool changed = true; changed;) {
    changed = false;
    for (int i = lines.count(); i >= 1; --i) {
      if (i > lines.count()) continue;
      const Text end = endOf(lines.item(i));
      const int j = lines.firstNotBefore(end);
      if (j == i || j > lines.count() || !startsWith(lines.item(j), end)) continue;
      Text letters(suffixPart(lines.item(j)));
      dropFront(letters, 1);
      lines.item(i)->append(letters);
      lines.removeAt(j);
      changed = true;
    }
  }
}

// The one-step lines of keys (sorted, all in direction d) joined into chains: every line no
// other line leads to, with one more letter for each line that follows on, in plain order.
std::vector<Text> chained(const std::vector<LabelKey>& lines, int d) {
  std::vector<Text> chains;
  for (LabelKey line : lines) {
    if (holds(lines, movedKey(line, d, -1))) continue;  // another line leads here
    int more = 0;
    for (LabelKey next = movedKey(line, d); holds(lines, next); next = movedKey(next, d))
      ++more;
    if (distanceOfKey(line) + 1 + more > kMaxPathSteps) {
      // The chain reaches past the steps a path holds, where the join by text reads a
      // cut-short walk: keep its answer there.
      TextList joined;
      for (LabelKey key : lines)
        joined.append(labelOf(key));
      chainByText(joined);
      return {joined.begin(), joined.end()};
    }
    Text chain = labelOf(line);
    chain.append(std::string(static_cast<std::size_t>(more), static_cast<char>('A' + d)));
    chains.push_back(std::move(chain));
  }
  // Chains start at different hexagons, so the letters never decide their order.
  sortPlain(chains);
  return chains;
}

}  // namespace

void addCornersOf(const TextList& hexagons, TextList& cells) {
  const std::vector<LabelKey> known = canonicalKeys(cells);
  const std::vector<Translation>& moves = tableMoves().corners;
  std::vector<LabelKey> corners;
  corners.reserve(static_cast<std::size_t>(hexagons.count()) * moves.size());
  for (const Text& h : hexagons) {
    const HexPath base = basePath(h);
    for (const Translation& m : moves)
      corners.push_back(m.keyFrom(base));
  }
  // Neighbouring hexagons share corners: each new label is written once.
  sortUniqueKeys(corners);
  for (LabelKey corner : corners) {
    if (!holds(known, corner)) cells.append(labelOf(corner));
  }
  cells.sortUnique();
}

TextList touchingHexagons(const TextList& cells) {
  const TableMoves& moves = tableMoves();
  std::vector<LabelKey> hexagons;
  hexagons.reserve(static_cast<std::size_t>(cells.count()) * 3);
  for (const Text& c : cells) {
    const HexPath base = basePath(c);
    for (const Translation& m : isAb(c) ? moves.aroundAB : moves.aroundAF)
      hexagons.push_back(m.keyFrom(base));
  }
  sortUniqueKeys(hexagons);
  TextList touching;
  appendAll(sortedLabels(hexagons), touching);
  return touching;
}

void classifyHexagons(const TextList& cells, const TextList& touching, TextList& full,
                      TextList& partial) {
  partial.clear();
  for (const Text& h : touching) {
    const int n = countCornersIn(h, cells);
    if (n == 6) {
      full.append(h);
    } else if (n >= 3) {
      partial.append(h);
    }
  }
  full.sortUnique();
  partial.sortUnique();
}

TextList peerLines(const TextList& cells) {
  return peerLines(cells, touchingHexagons(cells));
}

TextList peerLines(const TextList& cells, const TextList& touching) {
  // Every pair of cells on one touching hexagon are peers: one pass over the hexagons
  // instead of three hexagons per cell.
  std::vector<std::vector<int>> peers(static_cast<std::size_t>(cells.count()) + 1);
  for (const Text& h : touching) {
    std::vector<int> on;
    for (const Text& c : cornersOf(h)) {
      if (const int n = cells.findSorted(c); n > 0) on.push_back(n);
    }
    for (int a : on) {
      for (int b : on) {
        if (a != b) peers[static_cast<std::size_t>(a)].push_back(b);
      }
    }
  }
  TextList lines;
  for (int n = 1; n <= cells.count(); ++n) {
    std::vector<int>& p = peers[static_cast<std::size_t>(n)];
    std::sort(p.begin(), p.end());  // cell numbers follow the plain order of the labels
    p.erase(std::unique(p.begin(), p.end()), p.end());
    Text line;
    line.assign(cells.item(n), ",  ");
    for (int peer : p)
      line.append(cells.item(peer), ",");
    lines.append(std::move(line));
  }
  return lines;
}

void edgeLines(const TextList& full, TextList& links1, TextList& links2) {
  const TableMoves& moves = tableMoves();
  // Lines by letter A, B or C, which is also their direction.
  std::array<std::vector<LabelKey>, 3> inner;
  std::array<std::vector<LabelKey>, 3> outline;
  const auto letterOf = [](LabelKey line) {
    return static_cast<std::size_t>(suffixOf(line)) - static_cast<std::size_t>(LabelSuffix::kSideA);
  };
  for (const Text& h : full) {
    const HexPath base = basePath(h);
    for (const Translation& m : moves.sides) {
      const LabelKey line = m.keyFrom(base);
      inner[letterOf(line)].push_back(line);
    }
    for (const Translation& m : moves.spokes) {
      const LabelKey line = m.keyFrom(base);
      outline[letterOf(line)].push_back(line);
    }
  }
  std::array<std::vector<Text>, 3> inside;
  std::array<std::vector<Text>, 3> border;
  for (std::size_t k = 0; k < 3; ++k) {
    std::vector<LabelKey>& set = inner[k];
    sortUniqueKeys(set);
    std::vector<LabelKey>& spokes = outline[k];
    std::ranges::sort(spokes);
    // A line on the outline of two full hexagons lies inside the grid: copies pair off,
    // and an odd one left over stays on the border.
    std::vector<LabelKey> paired;
    std::vector<LabelKey> single;
    for (auto run = spokes.begin(); run != spokes.end();) {
      const auto next = std::ranges::upper_bound(run, spokes.end(), *run);
      if (!holds(set, *run)) {
        if (next - run >= 2) paired.push_back(*run);
        if ((next - run) % 2 == 1) single.push_back(*run);
      }
      run = next;
    }
    set.insert(set.end(), paired.begin(), paired.end());
    sortUniqueKeys(set);
    inside[k] = chained(set, static_cast<int>(k));
    border[k] = chained(single, static_cast<int>(k));
  }
  links1.clear();
  links2.clear();
  for (std::size_t k = 0; k < 3; ++k) {
    appendAll(std::move(inside[k]), links1);
    appendAll(std::move(border[k]), links2);
  }
}

void holeAndBoundary(const TextList& full, const TextList& cells, TextList& holes,
                     TextList& boundary) {
  holes.clear();
  boundary.clear();
  const TableMoves& moves = tableMoves();
  const std::vector<LabelKey> isCell = canonicalKeys(cells);
  std::vector<LabelKey> corners;
  for (const Text& h : full) {
    const HexPath base = basePath(h);
    for (const Translation& m : moves.secondRing) {
      const LabelKey corner = m.keyFrom(base);
      if (!holds(isCell, corner)) corners.push_back(corner);
    }
  }
  sortUniqueKeys(corners);
  const std::size_t count = corners.size();
  std::vector<Text> labels;
  std::vector<HexPath> paths;
  labels.reserve(count);
  paths.reserve(count);
  for (LabelKey corner : corners) {
    labels.push_back(labelOf(corner));
    paths.push_back(pathOf(corner));
  }
  // The corners in the plain order of their labels, as the list holds them.
  std::vector<std::size_t> order(count);
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::ranges::sort(
      order, [&](std::size_t a, std::size_t b) { return labels[a].view() < labels[b].view(); });

  // The outermost corner in each of the six directions lies outside the grid; of equals,
  // the last in the list.
  std::vector<bool> outside(count, false);
  std::vector<std::size_t> queue;
  for (const char* pair : {"AB", "BC", "CD", "DE", "EF", "FA"}) {
    if (queue.size() == count) break;
    std::size_t best = *std::ranges::find_if(order, [&](std::size_t i) { return !outside[i]; });
    int most = 0;
    for (auto i = order.rbegin(); i != order.rend(); ++i) {
      if (outside[*i]) continue;
      const int n = stepsIn(paths[*i], pair);
      if (n > most) {
        most = n;
        best = *i;
      }
    }
    outside[best] = true;
    queue.push_back(best);
  }

  // Everything connected to those extremes is outside too; the rest is enclosed.
  for (std::size_t at = 0; at < queue.size(); ++at) {
    const std::size_t i = queue[at];
    const bool ab = suffixOf(corners[i]) == LabelSuffix::kCornerAB;
    for (const Translation& m : ab ? moves.nextToAB : moves.nextToAF) {
      const LabelKey key = m.keyFrom(paths[i]);
      const auto found = std::ranges::lower_bound(corners, key);
      if (found == corners.end() || *found != key) continue;
      const auto next = static_cast<std::size_t>(found - corners.begin());
      if (!outside[next]) {
        outside[next] = true;
        queue.push_back(next);
      }
    }
  }
  for (std::size_t i : order)
    (outside[i] ? boundary : holes).append(std::move(labels[i]));
}

}  // namespace qiro
