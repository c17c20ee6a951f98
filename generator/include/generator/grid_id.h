// A grid ID: the whole of a generated grid (its hexagons, its solution and the level each
// cell is given from) in a short text of letters, digits, "-" and "_", so that a player can
// pass a grid on and any version that reads the ID plays the same grid.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/grid.h"
#include "generator/board_shapes.h"
#include "text/text_list.h"

namespace qiro {

// The version the IDs written now begin with.
constexpr std::string_view kGridIdPrefix = "Q1";

struct GridContent {
  // In the ID's order: rows along B, each along A, round the middle of the board; the cells
  // are numbered from this order, as the game numbers any grid's from its hexagons.
  std::vector<HexagonAt> hexagons{};
  std::vector<int> solution{};  // per cell, entry 0 unused
  std::vector<int> clues{};     // per cell: the percentage it is given from, 0 for never
};

// The hexagons moved round the middle of their bounding box and put in the ID's order.
std::vector<HexagonAt> canonicalBoard(std::vector<HexagonAt> hexagons);

// The ID of a content whose hexagons are in canonical order.
std::string gridIdOf(const GridContent& content);

enum class GridIdError {
  kNone,
  kEmpty,
  kForeignCharacter,  // a character outside letters, digits, "-" and "_"
  kLaterVersion,      // a version this one does not know
  kNotAnId,           // no version prefix at all
  kCut,               // shorter or longer than its board says
  kAltered,           // its check characters do not match
  kBadBoard,          // no hexagon, or parts that do not touch
  kBadSolution,       // numbers that break the rule
  kNotUnique,         // some level has no single solution
};

struct GridIdReading {
  std::optional<GridContent> content;
  GridIdError error = GridIdError::kNone;
};
// Whether a text starts as an ID of some version does ("Q" and a digit): it is read as one,
// and told why it is not one when it fails.
bool looksLikeGridId(std::string_view text);

// Reads an ID and checks it fully: its form, its check characters, the rule over its
// solution, and exactly one solution at every level it can be played at.
GridIdReading readGridId(std::string_view id);

// Why an ID was refused, for the player, in the program's code page.
std::string gridIdErrorText(GridIdError error, bool english);

// The definition tokens of a content, as the game reads a grid's: its hexagons, then each
// cell with its number and percentage.
TextList definitionTokens(const GridContent& content);
// The grid of a content, loaded for play at its first level (its solution in the cells).
Grid gridOf(const GridContent& content);

}  // namespace qiro
