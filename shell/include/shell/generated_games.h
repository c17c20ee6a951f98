// The generated grids a player has played: what the game keeps of each between runs (its
// ID, its saved game, time, level and hints), the last played first.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "generator/generator.h"
#include "shell/best_times.h"
#include "text/text.h"
#include "text/text_list.h"

namespace qiro {

// How many generated grids the file keeps.
constexpr int kKeptGeneratedGames = 20;

struct GeneratedGame {
  std::string id{};
  std::string board{};  // shape and size, as the tool names them: "hexagon 3", "parallelogram 4x5"
  int grade = 0;        // the Difficulty it was made for
  int level = 1;
  std::string state{};  // its saved game, as a built-in grid's
  std::int32_t seconds = 0;
  int hints = 0;
  bool solved = false;
  friend bool operator==(const GeneratedGame&, const GeneratedGame&) = default;
  // The same game, whatever its time.
  bool sameGame(const GeneratedGame& other) const {
    return state == other.state && level == other.level && hints == other.hints &&
           solved == other.solved;
  }
};

// The best times of generated grids, by board and grade ("triangle 4", easy): grids made
// alike are compared. A grid typed in from its ID names no board and keeps none.
class GeneratedBests {
 public:
  std::optional<std::int32_t> of(const std::string& board, int grade) const;
  // A solve in seconds: kept when it is the first or faster.
  SolveRecord record(const std::string& board, int grade, std::int32_t seconds);
  // Each the faster of this one's and other's.
  void keepFasterOf(const GeneratedBests& other);
  // The file's lines: "gbest1=BOARD;GRADE;SECONDS"..., none when there is no best.
  void appendLines(TextList& lines) const;
  static GeneratedBests readFrom(const TextList& lines);
  friend bool operator==(const GeneratedBests&, const GeneratedBests&) = default;

 private:
  std::map<std::pair<std::string, int>, std::int32_t> seconds_;
};

// A grid just generated, as a game not yet played: offered at its level, afresh.
GeneratedGame newGeneratedGame(const GeneratedGrid& grid, const GenerateRequest& request);

// Puts game first in games, in place of any with its ID, keeping at most kKeptGeneratedGames.
void keepGeneratedGame(std::vector<GeneratedGame>& games, GeneratedGame game);

// The file's lines of the games: "gen1=ID;BOARD;GRADE;LEVEL;SECONDS;HINTS;SOLVED;STATE", the
// last played first; none for no game.
void appendGeneratedLines(TextList& lines, const std::vector<GeneratedGame>& games);
// The games the file's lines hold, in their order; a line that does not read as one is left
// out.
std::vector<GeneratedGame> generatedGamesOf(const TextList& lines);
// Whether a line is one of those.
bool isGeneratedLine(TextView line);

// The games as a save writes them: this game's changes since base win, the file's (now)
// where this game changed nothing, the last played first.
std::vector<GeneratedGame> mergeGeneratedGames(const std::vector<GeneratedGame>& mine,
                                               const std::vector<GeneratedGame>& base,
                                               const std::vector<GeneratedGame>& now);

// The new grid dialog's last answer, kept in the file once the dialog was answered.
struct NewGridChoice {
  BoardSpec board{.shape = BoardShape::kHexagon, .size = 3};
  Difficulty difficulty = Difficulty::kMedium;
  friend bool operator==(const NewGridChoice&, const NewGridChoice&) = default;
};
// The file's "gnew=BOARD;GRADE" value ("parallelogram 3x4;2") and back; nothing for a value
// that does not read as a board this version makes.
std::string newGridChoiceText(const NewGridChoice& choice);
std::optional<NewGridChoice> newGridChoiceOf(std::string_view text);

// A shape's name in the player's language: "hexagon", "hexagone"...
std::string shapeWord(BoardShape shape, bool english);
// "hexagon 3, medium" in the player's language, for menus and tooltips.
std::string generatedGameTitle(const GeneratedGame& game, bool english);

}  // namespace qiro
