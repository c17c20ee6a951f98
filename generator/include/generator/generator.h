// The generator: boards of a shape and size, a random solution and the percentages that give
// each level one solution, offered at the level whose hints have the difficulty asked for.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/hints.h"
#include "generator/board_shapes.h"
#include "generator/grid_id.h"

namespace qiro {

struct GenerateRequest {
  BoardSpec board;
  Difficulty difficulty = Difficulty::kMedium;
  std::uint64_t seed = 1;
};

struct GeneratedGrid {
  std::string id;
  GridContent content;
  int cells = 0;
  // The level it is offered at: the lowest whose grade is the one asked for.
  int level = 0;
  std::vector<LevelGrade> grades;
  int attempts = 0;  // boards designed before this one was kept
};

// Tries boards until one offers the difficulty asked for, at most kMostAttempts; nothing
// when none did or cancelled answered true (asked between boards). The same request gives
// the same grid on every machine.
constexpr int kMostAttempts = 60;
std::optional<GeneratedGrid> generateGrid(const GenerateRequest& request,
                                          const std::function<bool()>& cancelled = {});

// The grid of a date (year, month, day): the same for every player that day, medium, on a
// board of 19 to 37 hexagons.
GenerateRequest gridOfTheDay(int year, int month, int day);

}  // namespace qiro
