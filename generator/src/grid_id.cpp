// Grid IDs: "Q1", the board's bounding box and its hexagons as bits, one character a cell
// for its number and the percentage it is given from, and two check characters.
#include "generator/grid_id.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <queue>
#include <set>

#include "game/levels.h"
#include "game/moves.h"
#include "game/solver.h"
#include "generator/designer.h"

namespace qiro {

namespace {

// Each character stands for its index, 0 to 63, so one character carries six bits; valueOf maps a
// character back to that index.
constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr int kBitsPerCharacter = 6;
// What a cell's character says of when it is given: never, then from each percentage.
constexpr std::array<int, 8> kClueClasses = {0, 120, 100, 95, 90, 85, 80, 75};
constexpr std::size_t kCheckLength = 2;
// Far more than any board the generator makes: an ID is refused before its grid is built.
constexpr std::size_t kMostHexagons = 127;

std::size_t at(int i) {
  return static_cast<std::size_t>(i);
}

// Returns -1 for any character outside kAlphabet, which readGridId uses to refuse foreign
// characters before decoding anything.
int valueOf(char c) {
  const std::size_t i = kAlphabet.find(c);
  return i == std::string_view::npos ? -1 : static_cast<int>(i);
}

// Twelve bits of the text's FNV-1a hash, as two characters.
std::string checkOf(std::string_view text) {
  std::uint32_t hash = 2166136261U;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619U;
  }
  // Folds the upper half into the lower, so the twelve bits kept also depend on the hash's high
  // bits; the low six bits give the first character.
  hash ^= hash >> 16U;
  return {kAlphabet[hash & 63U], kAlphabet[(hash >> 6U) & 63U]};
}

// The cell's class is the clue's position in kClueClasses, or -1 when the clue is not listed
// there.
int classOf(int clue) {
  const auto found = std::ranges::find(kClueClasses, clue);
  return found == kClueClasses.end() ? -1 : static_cast<int>(found - kClueClasses.begin());
}

struct BoundingBox {
  int minA = 0;
  int minB = 0;
  int width = 0;
  int height = 0;
};

// The hexagons must not be empty. Width and height count inclusively: a from -1 to 2 gives width
// 4.
BoundingBox boxOf(const std::vector<HexagonAt>& hexagons) {
  const auto [minA, maxA] = std::ranges::minmax(hexagons, {}, &HexagonAt::a);
  const auto [minB, maxB] = std::ranges::minmax(hexagons, {}, &HexagonAt::b);
  return {minA.a, minB.b, maxA.a - minA.a + 1, maxB.b - minB.b + 1};
}

// Whether every hexagon can be reached from the first over shared sides.
bool connected(const std::vector<HexagonAt>& hexagons) {
  const std::set<HexagonAt> all(hexagons.begin(), hexagons.end());
  std::set<HexagonAt> reached{hexagons.front()};
  std::queue<HexagonAt> next;
  next.push(hexagons.front());
  constexpr std::array<HexagonAt, 6> kSides = {
      {{1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}, {1, -1}}};
  while (!next.empty()) {
    const HexagonAt h = next.front();
    next.pop();
    for (const HexagonAt& side : kSides) {
      const HexagonAt n{h.a + side.a, h.b + side.b};
      // insert reports true only on a first visit, so each hexagon is queued at most once.
      if (all.contains(n) && reached.insert(n).second) next.push(n);
    }
  }
  return reached.size() == all.size();
}

// Whether no cell holds a number one of its peers holds.
bool keepsTheRule(const Grid& grid, const std::vector<int>& solution) {
  // Cells are numbered from 1, and solution is indexed by cell number. A peer number of 0 or less
  // marks an empty peer slot.
  for (int c = 1; c <= grid.cellCount(); ++c) {
    for (int k = 0; k < kMaxPeers; ++k) {
      const int p = grid.peer(c, k);
      if (p > 0 && solution[at(p)] == solution[at(c)]) return false;
    }
  }
  return true;
}

// Whether every level the grid plays at has one solution only.
bool uniqueAtEveryLevel(Grid& grid) {
  // setLevel changes the grid, so it is taken by reference and is left at the last playable level.
  for (const int level : playableLevels(grid)) {
    setLevel(grid, level);
    const std::vector<int> givens = givensAt(grid, grid.levels().effectiveThreshold);
    if (solvePuzzle(puzzleOf(grid, givens)).solutions != 1) return false;
  }
  return true;
}

// Only the board's shape is defined here, with no numbers, which is enough for cell counts and
// peers.
Grid boardGrid(const std::vector<HexagonAt>& hexagons) {
  Grid grid;
  grid.setfromgrivecdef(hexagonTokens(hexagons));
  return grid;
}

}  // namespace

// Moves the box's middle to the origin, then sorts by row and column and drops duplicates. The
// result does not depend on where the board was placed. Example: a from -1 to 2, width 4,
// subtracts -1 + 2 = 1, giving -2 to 1.
std::vector<HexagonAt> canonicalBoard(std::vector<HexagonAt> hexagons) {
  if (hexagons.empty()) return hexagons;
  const BoundingBox box = boxOf(hexagons);
  for (HexagonAt& h : hexagons) {
    h.a -= box.minA + box.width / 2;
    h.b -= box.minB + box.height / 2;
  }
  std::ranges::sort(hexagons, [](const HexagonAt& x, const HexagonAt& y) {
    return x.b != y.b ? x.b < y.b : x.a < y.a;
  });
  hexagons.erase(std::unique(hexagons.begin(), hexagons.end()), hexagons.end());
  return hexagons;
}

std::string gridIdOf(const GridContent& content) {
  const BoundingBox box = boxOf(content.hexagons);
  std::string id(kGridIdPrefix);
  // One character each for width and height minus one, so a box side can be 1 to 64.
  id += kAlphabet[at(box.width - 1)];
  id += kAlphabet[at(box.height - 1)];
  std::vector<bool> bits(at(box.width * box.height));
  for (const HexagonAt& h : content.hexagons)
    bits[at((h.b - box.minB) * box.width + h.a - box.minA)] = true;
  for (std::size_t i = 0; i < bits.size(); i += kBitsPerCharacter) {
    int value = 0;
    for (std::size_t j = 0; j < kBitsPerCharacter && i + j < bits.size(); ++j)
      value |= bits[i + j] ? 1 << j : 0;
    id += kAlphabet[at(value)];
  }
  for (std::size_t c = 1; c < content.solution.size(); ++c)
    id += kAlphabet[at(content.solution[c] - 1 + 6 * classOf(content.clues[c]))];
  // The check covers the whole ID, prefix included.
  return id + checkOf(id);
}

bool looksLikeGridId(std::string_view text) {
  // A prefix letter followed by any digit still looks like an ID, so an unknown digit reads as a
  // later version rather than as foreign text.
  return text.size() >= 2 && text[0] == kGridIdPrefix[0] && text[1] >= '0' && text[1] <= '9';
}

GridIdReading readGridId(std::string_view id) {
  const auto refused = [](GridIdError error) { return GridIdReading{std::nullopt, error}; };
  if (id.empty()) return refused(GridIdError::kEmpty);
  // Checking the alphabet first guarantees that every later valueOf call returns 0 to 63.
  if (std::ranges::any_of(id, [](char c) { return valueOf(c) < 0; }))
    return refused(GridIdError::kForeignCharacter);
  if (!id.starts_with(kGridIdPrefix))
    return refused(looksLikeGridId(id) ? GridIdError::kLaterVersion : GridIdError::kNotAnId);
  std::string_view rest = id.substr(kGridIdPrefix.size());
  // Both box characters and the check must be present before rest[0] and rest[1] are read.
  if (rest.size() < 2 + kCheckLength) return refused(GridIdError::kCut);
  const int width = valueOf(rest[0]) + 1;
  const int height = valueOf(rest[1]) + 1;
  const std::size_t bitCount = at(width * height);
  // Example: a 5 × 4 box has 20 bits, which need 4 characters, so boardLength is 6.
  const std::size_t boardLength = 2 + (bitCount + kBitsPerCharacter - 1) / kBitsPerCharacter;
  if (rest.size() < boardLength + kCheckLength) return refused(GridIdError::kCut);

  std::vector<HexagonAt> hexagons;
  for (std::size_t i = 0; i < bitCount; ++i) {
    // Stops as soon as the set bits exceed kMostHexagons, before any grid is built from them.
    if (hexagons.size() > kMostHexagons) return refused(GridIdError::kBadBoard);
    const int value = valueOf(rest[2 + i / kBitsPerCharacter]);
    // Positions are taken straight from the box, with a = i % width and b = i / width;
    // canonicalBoard centres them later.
    if ((value >> (i % kBitsPerCharacter) & 1) != 0)
      hexagons.push_back({static_cast<int>(i % at(width)), static_cast<int>(i / at(width))});
  }
  // An empty board still gets a default Grid, so the length and check tests run before it is
  // refused as a bad board.
  const Grid board = hexagons.empty() ? Grid() : boardGrid(canonicalBoard(hexagons));
  const std::size_t expected = boardLength + at(board.cellCount()) + kCheckLength;
  // The board's cell count fixes how many cell characters must follow, so the length must match
  // exactly.
  if (rest.size() != expected) return refused(GridIdError::kCut);
  const std::string_view body = id.substr(0, id.size() - kCheckLength);
  // The check is tested before the board's validity, so a changed character reports kAltered
  // rather than kBadBoard.
  if (checkOf(body) != id.substr(body.size())) return refused(GridIdError::kAltered);
  if (hexagons.empty() || !connected(hexagons)) return refused(GridIdError::kBadBoard);
  // A written ID's box is the board's own, and the bits past its last row are clear.
  const int lastBits = valueOf(rest[boardLength - 1]) >> ((bitCount - 1) % kBitsPerCharacter + 1);
  if (boxOf(hexagons).width != width || boxOf(hexagons).height != height || lastBits != 0)
    return refused(GridIdError::kBadBoard);

  GridContent content{.hexagons = canonicalBoard(hexagons),
                      .solution = std::vector<int>(at(board.cellCount() + 1)),
                      .clues = std::vector<int>(at(board.cellCount() + 1))};
  for (int c = 1; c <= board.cellCount(); ++c) {
    const int value = valueOf(rest[boardLength + at(c - 1)]);
    // Values of 48 or more have no clue class.
    if (value >= 6 * static_cast<int>(kClueClasses.size()))
      return refused(GridIdError::kBadSolution);
    content.solution[at(c)] = value % 6 + 1;
    content.clues[at(c)] = kClueClasses[at(value / 6)];
  }
  // The peer rule needs only the board, but uniqueness needs the full grid with its numbers and
  // clues.
  if (!keepsTheRule(board, content.solution)) return refused(GridIdError::kBadSolution);
  Grid grid = gridOf(content);
  if (!uniqueAtEveryLevel(grid)) return refused(GridIdError::kNotUnique);
  return {std::move(content), GridIdError::kNone};
}

// kBadBoard and kBadSolution share one text. kNotUnique breaks out of the switch to the final
// return, as would any value outside the listed cases.
std::string gridIdErrorText(GridIdError error, bool english) {
  switch (error) {
    case GridIdError::kNone:
      return {};
    case GridIdError::kEmpty:
      return english ? "The grid ID is empty." : "L'identifiant de grille est vide.";
    case GridIdError::kForeignCharacter:
      return english ? "A grid ID holds only letters, digits, \"-\" and \"_\"."
                     : "Un identifiant de grille ne contient que des lettres, des chiffres, "
                       "\"-\" et \"_\".";
    case GridIdError::kLaterVersion:
      return english ? "This grid ID comes from a later version of the game."
                     : "Cet identifiant de grille vient d'une version plus r\xE9"
                       "cente du jeu.";
    case GridIdError::kNotAnId:
      return english ? "This is not a grid ID: one begins with \"Q1\"."
                     : "Ce n'est pas un identifiant de grille : il commence par \"Q1\".";
    case GridIdError::kCut:
      return english ? "This grid ID is incomplete: part of it is missing or added."
                     : "Cet identifiant de grille est incomplet : il en manque ou il y a "
                       "en trop.";
    case GridIdError::kAltered:
      return english ? "This grid ID has been altered: check it letter by letter."
                     : "Cet identifiant de grille a \xE9t\xE9 modifi\xE9 : v\xE9rifiez-le "
                       "lettre par lettre.";
    case GridIdError::kBadBoard:
    case GridIdError::kBadSolution:
      return english ? "This grid ID describes no valid grid."
                     : "Cet identifiant ne d\xE9"
                       "crit aucune grille valable.";
    case GridIdError::kNotUnique:
      break;
  }
  return english ? "This grid ID's grid has more than one solution at some level."
                 : "La grille de cet identifiant a plus d'une solution \xE0 un niveau.";
}

// The hexagon tokens come first, then one token per cell, numbered by a board built from the same
// hexagons.
TextList definitionTokens(const GridContent& content) {
  TextList tokens = hexagonTokens(content.hexagons);
  const Grid board = boardGrid(content.hexagons);
  const TextList cells = cellTokens(board, content.solution, content.clues);
  for (const Text& cell : cells)
    tokens.append(cell);
  return tokens;
}

// The grid is defined first, then the post-load steps run, then it is set to kMinLevel and
// prepared for play.
Grid gridOf(const GridContent& content) {
  Grid grid;
  grid.setfromgrivecdef(definitionTokens(content));
  runPostLoadSteps(grid);
  setLevel(grid, kMinLevel);
  grid.prepareForPlay();
  return grid;
}

}  // namespace qiro
