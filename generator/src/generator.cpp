// Generating grids: a board, the designer's solution and percentages, the hints' grades.
#include "generator/generator.h"

#include <algorithm>
#include <array>

#include "game/levels.h"
#include "generator/designer.h"

namespace qiro {

namespace {

// Each attempt's own stream of random numbers, from the request's seed.
std::uint64_t attemptSeed(std::uint64_t seed, int attempt) {
  Random mix(seed ^ (0xA0761D6478BD642FULL * static_cast<std::uint64_t>(attempt + 1)));
  return mix.next();
}

// The grades of the levels, easiest first, for a board asked to offer a difficulty; nothing
// as soon as a level shows that it cannot: a grade below the one before it, or one past
// the difficulty before any level had it (grades only rise from there). The hard levels,
// the slow ones to grade, are then never followed.
std::optional<std::vector<LevelGrade>> gradesFor(const Grid& grid, Difficulty asked) {
  Grid copy = grid;
  std::vector<LevelGrade> grades;
  bool offered = false;
  for (const int level : playableLevels(copy)) {
    const LevelGrade grade = levelGrade(grid, level);
    if (!grades.empty() && grade.difficulty < grades.back().difficulty) return std::nullopt;
    if (!offered && grade.difficulty > asked) return std::nullopt;
    offered = offered || grade.difficulty == asked;
    grades.push_back(grade);
  }
  if (!offered) return std::nullopt;
  return grades;
}

}  // namespace

std::optional<GeneratedGrid> generateGrid(const GenerateRequest& request,
                                          const std::function<bool()>& cancelled) {
  if (!isValidBoard(request.board)) return std::nullopt;
  for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
    if (cancelled && cancelled()) return std::nullopt;
    Random random(attemptSeed(request.seed, attempt));
    GridContent content{.hexagons = canonicalBoard(boardHexagons(request.board, random))};
    std::string error;
    const std::optional<Design> design =
        designGrid(hexagonTokens(content.hexagons), {.seed = random.next(), .width = 4096}, error);
    if (!design) continue;
    content.solution = design->solution;
    content.clues = design->clues;
    const Grid grid = gridOf(content);
    std::optional<std::vector<LevelGrade>> grades = gradesFor(grid, request.difficulty);
    if (!grades) continue;
    const auto offered = std::ranges::find(*grades, request.difficulty, &LevelGrade::difficulty);
    std::string id = gridIdOf(content);
    GeneratedGrid generated{.id = std::move(id),
                            .content = std::move(content),
                            .cells = grid.cellCount(),
                            .level = offered->level,
                            .grades = std::move(*grades),
                            .attempts = attempt};
    return generated;
  }
  return std::nullopt;
}

GenerateRequest gridOfTheDay(int year, int month, int day) {
  const std::uint64_t date = static_cast<std::uint64_t>(year) * 10000 +
                             static_cast<std::uint64_t>(month) * 100 +
                             static_cast<std::uint64_t>(day);
  Random random(date * 0x9E3779B97F4A7C15ULL);
  // Boards of 19 to 37 hexagons.
  constexpr std::array<BoardSpec, 8> kBoards = {{
      {.shape = BoardShape::kHexagon, .size = 3},
      {.shape = BoardShape::kTriangle, .size = 6},
      {.shape = BoardShape::kTriangle, .size = 7},
      {.shape = BoardShape::kParallelogram, .size = 4, .size2 = 6},
      {.shape = BoardShape::kParallelogram, .size = 5, .size2 = 5},
      {.shape = BoardShape::kRing, .size = 3},
      {.shape = BoardShape::kBlob, .size = 24},
      {.shape = BoardShape::kBlob, .size = 32},
  }};
  return {.board = kBoards[static_cast<std::size_t>(random.below(std::ssize(kBoards)))],
          .difficulty = Difficulty::kMedium,
          .seed = random.next()};
}

}  // namespace qiro
