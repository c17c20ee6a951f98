// The shapes of the generator's boards.
#include "generator/board_shapes.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <set>

namespace qiro {

namespace {

constexpr std::array<std::string_view, kBoardShapeCount> kNames = {"hexagon", "triangle",
                                                                   "parallelogram", "ring", "blob"};

// The neighbours of a hexagon, one step in each direction A to F, in turn round it.
constexpr std::array<HexagonAt, 6> kSides = {{{1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}, {1, -1}}};

std::array<HexagonAt, 6> neighboursOf(HexagonAt h) {
  std::array<HexagonAt, 6> around{};
  for (std::size_t i = 0; i < kSides.size(); ++i)
    around[i] = {h.a + kSides[i].a, h.b + kSides[i].b};
  return around;
}

// Whether taking a hexagon would close a free neighbour of it: leave a cell at each of its
// corners, where one of the two neighbours meeting there is taken.
bool closesAGap(const std::set<HexagonAt>& taken, HexagonAt added) {
  const auto isTaken = [&](HexagonAt h) { return h == added || taken.contains(h); };
  return std::ranges::any_of(neighboursOf(added), [&](HexagonAt free) {
    if (isTaken(free)) return false;
    const std::array<HexagonAt, 6> around = neighboursOf(free);
    for (std::size_t i = 0; i < around.size(); ++i) {
      if (!isTaken(around[i]) && !isTaken(around[(i + 1) % around.size()])) return false;
    }
    return true;
  });
}

// A blob grows within this many steps of its first hexagon, so that its grid ID stays short.
constexpr int kBlobReach = 5;

std::optional<int> numberIn(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string steps(int count, char positive, char negative) {
  return std::string(static_cast<std::size_t>(std::abs(count)), count >= 0 ? positive : negative);
}

}  // namespace

int distanceOf(HexagonAt h) {
  return h.a * h.b >= 0 ? std::abs(h.a + h.b) : std::max(std::abs(h.a), std::abs(h.b));
}

SizeRange sizeRange(BoardShape shape) {
  switch (shape) {
    case BoardShape::kHexagon:
      return {1, 4};
    case BoardShape::kTriangle:
    case BoardShape::kParallelogram:
      return {2, 8};
    case BoardShape::kRing:
      return {2, 4};
    case BoardShape::kBlob:
      break;
  }
  return {3, 61};
}

bool isValidBoard(const BoardSpec& spec) {
  const SizeRange range = sizeRange(spec.shape);
  const auto within = [&](int n) { return n >= range.low && n <= range.high; };
  return within(spec.size) &&
         (spec.shape == BoardShape::kParallelogram ? within(spec.size2) : spec.size2 == 0);
}

std::string_view shapeName(BoardShape shape) {
  return kNames[static_cast<std::size_t>(shape)];
}

std::optional<BoardShape> shapeNamed(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<BoardShape>(i);
  }
  return std::nullopt;
}

std::string sizeText(const BoardSpec& spec) {
  std::string text = std::to_string(spec.size);
  if (spec.shape == BoardShape::kParallelogram) text += "x" + std::to_string(spec.size2);
  return text;
}

std::optional<BoardSpec> boardSpecOf(BoardShape shape, std::string_view size) {
  BoardSpec spec{.shape = shape};
  const std::size_t x = size.find('x');
  if (shape == BoardShape::kParallelogram) {
    if (x == std::string_view::npos) return std::nullopt;
    const std::optional<int> a = numberIn(size.substr(0, x));
    const std::optional<int> b = numberIn(size.substr(x + 1));
    if (!a || !b) return std::nullopt;
    spec.size = *a;
    spec.size2 = *b;
  } else {
    const std::optional<int> n = numberIn(size);
    if (!n) return std::nullopt;
    spec.size = *n;
  }
  if (!isValidBoard(spec)) return std::nullopt;
  return spec;
}

std::vector<HexagonAt> boardHexagons(const BoardSpec& spec, Random& random) {
  std::vector<HexagonAt> hexagons;
  const int n = spec.size;
  switch (spec.shape) {
    case BoardShape::kHexagon:
    case BoardShape::kRing: {
      // A ring's hole: the middle hexagon and its six neighbours. The middle one alone
      // would be no hole: its corners are all cells, so the board plays it as a hexagon.
      const int hole = spec.shape == BoardShape::kRing ? 1 : -1;
      for (int a = -n; a <= n; ++a) {
        for (int b = -n; b <= n; ++b) {
          const int d = distanceOf({a, b});
          if (d <= n && d > hole) hexagons.push_back({a, b});
        }
      }
      break;
    }
    case BoardShape::kTriangle:
      for (int a = 0; a < n; ++a) {
        for (int b = 0; a + b < n; ++b)
          hexagons.push_back({a, b});
      }
      break;
    case BoardShape::kParallelogram:
      for (int a = 0; a < n; ++a) {
        for (int b = 0; b < spec.size2; ++b)
          hexagons.push_back({a, b});
      }
      break;
    case BoardShape::kBlob: {
      std::set<HexagonAt> taken{{0, 0}};
      while (std::ssize(taken) < n) {
        // Every free neighbour once for each hexagon it touches: a blob grows round. None
        // may close a gap: a free hexagon whose corners are all cells plays as a hexagon.
        std::vector<HexagonAt> border;
        std::vector<HexagonAt> closing;
        for (const HexagonAt& h : taken) {
          for (const HexagonAt& next : neighboursOf(h)) {
            if (distanceOf(next) > kBlobReach || taken.contains(next)) continue;
            (closesAGap(taken, next) ? closing : border).push_back(next);
          }
        }
        if (border.empty()) border = std::move(closing);
        taken.insert(border[static_cast<std::size_t>(random.below(std::ssize(border)))]);
      }
      hexagons.assign(taken.begin(), taken.end());
      break;
    }
  }
  return hexagons;
}

TextList hexagonTokens(const std::vector<HexagonAt>& hexagons) {
  TextList tokens;
  for (const HexagonAt& h : hexagons)
    tokens.append("X" + steps(h.a, 'A', 'D') + steps(h.b, 'B', 'E'));
  return tokens;
}

}  // namespace qiro
