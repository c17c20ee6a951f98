// The boards the generator makes: hexagons by their place on the tiling, in steps along the
// directions A and B from the origin.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/random.h"
#include "text/text_list.h"

namespace qiro {

struct HexagonAt {
  int a = 0;
  int b = 0;
  friend auto operator<=>(const HexagonAt&, const HexagonAt&) = default;
};

// Steps from the origin to the hexagon.
int distanceOf(HexagonAt h);

enum class BoardShape {
  kHexagon,        // every hexagon within size steps of the middle one
  kTriangle,       // size hexagons a side
  kParallelogram,  // size by size2
  kRing,           // a hexagon of radius size round a hole
  kBlob,           // size hexagons grown at random from one
};
constexpr int kBoardShapeCount = 5;

struct BoardSpec {
  BoardShape shape = BoardShape::kHexagon;
  int size = 2;
  int size2 = 0;  // the parallelogram's second side
  friend bool operator==(const BoardSpec&, const BoardSpec&) = default;
};

// The sizes a shape takes, inclusive (both sides of a parallelogram).
struct SizeRange {
  int low = 0;
  int high = 0;
};
SizeRange sizeRange(BoardShape shape);
// Whether the shape and sizes describe a board the generator makes.
bool isValidBoard(const BoardSpec& spec);

// "hexagon", "triangle", "parallelogram", "ring", "blob".
std::string_view shapeName(BoardShape shape);
std::optional<BoardShape> shapeNamed(std::string_view name);
// "3", or "4x5" for a parallelogram.
std::string sizeText(const BoardSpec& spec);
// A size as sizeText writes it, for that shape; nothing when it is not one.
std::optional<BoardSpec> boardSpecOf(BoardShape shape, std::string_view size);

// The board's hexagons, in no particular order; a blob takes its growth from random.
std::vector<HexagonAt> boardHexagons(const BoardSpec& spec, Random& random);
// Definition tokens of hexagons: "X" and the steps that reach each one.
TextList hexagonTokens(const std::vector<HexagonAt>& hexagons);

}  // namespace qiro
