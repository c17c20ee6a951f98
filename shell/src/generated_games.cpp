// Generated grids between runs: their file lines, their merge, their titles.
#include "shell/generated_games.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "shell/options_menu.h"

namespace qiro {

namespace {

// Game lines are keyed as this prefix, a non-negative number and '=', e.g. "gen3=..."; valueOf and
// appendGeneratedLines both build on it.
constexpr std::string_view kKey = "gen";
// Splits the fields of game lines and best-time lines, and splits board text from grade in a
// new-grid choice.
constexpr char kSeparator = ';';
// A game line has eight fields in this order: id, board, grade, level, seconds, hints, solved,
// state. State is last, so it may itself hold separators.
constexpr int kFields = 8;

// Accepts only text that is wholly a non-negative decimal int. Empty text, "12x", "-1" or a value
// too large for int all give nothing.
std::optional<int> numberIn(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

// The line's value after "genN=", or nothing.
std::optional<std::string_view> valueOf(std::string_view line) {
  // "gen=x" fails because nothing stands before '='. "gen3=" gives an empty value. "gen-1=x" and
  // "genA=x" fail the number check.
  if (!line.starts_with(kKey)) return std::nullopt;
  line.remove_prefix(kKey.size());
  const std::size_t equals = line.find('=');
  if (equals == 0 || equals == std::string_view::npos) return std::nullopt;
  if (!numberIn(line.substr(0, equals))) return std::nullopt;
  return line.substr(equals + 1);
}

// Each of the first seven fields ends at the next separator; the eighth takes whatever is left.
// For example, "a;b;1;2;30;0;1;x;y" gives the state "x;y". Too few separators give nothing.
std::optional<GeneratedGame> gameOf(std::string_view value) {
  std::array<std::string_view, kFields> fields;
  for (int i = 0; i < kFields; ++i) {
    const std::size_t end = i + 1 < kFields ? value.find(kSeparator) : value.size();
    if (end == std::string_view::npos) return std::nullopt;
    fields[static_cast<std::size_t>(i)] = value.substr(0, end);
    // On the last field the end is value.size(), so end + 1 would pass the end; min keeps the
    // removal within bounds.
    value.remove_prefix(std::min(value.size(), end + 1));
  }
  const std::optional<int> grade = numberIn(fields[2]);
  const std::optional<int> level = numberIn(fields[3]);
  const std::optional<int> seconds = numberIn(fields[4]);
  const std::optional<int> hints = numberIn(fields[5]);
  const std::optional<int> solved = numberIn(fields[6]);
  // The id must be non-empty, the grade 0 to 3 and the level 1 to 7. Seconds, hints and solved
  // only need to be non-negative numbers. Board and state may be empty.
  if (fields[0].empty() || !grade || *grade > 3 || !level || *level < 1 || *level > 7 || !seconds ||
      !hints || !solved)
    return std::nullopt;
  // Any non-zero solved field counts as solved.
  return GeneratedGame{.id = std::string(fields[0]),
                       .board = std::string(fields[1]),
                       .grade = *grade,
                       .level = *level,
                       .state = std::string(fields[7]),
                       .seconds = *seconds,
                       .hints = *hints,
                       .solved = *solved != 0};
}

// Returns the first game with this id, or null. The pointer points into games, so it only stays
// valid while that vector is left unchanged.
const GeneratedGame* find(const std::vector<GeneratedGame>& games, const std::string& id) {
  const auto found = std::ranges::find(games, id, &GeneratedGame::id);
  return found == games.end() ? nullptr : &*found;
}

}  // namespace

// Bests are kept per pair of board text and grade.
std::optional<std::int32_t> GeneratedBests::of(const std::string& board, int grade) const {
  const auto found = seconds_.find({board, grade});
  if (found == seconds_.end()) return std::nullopt;
  return found->second;
}

// Negative times count as 0. A tie keeps the stored best. Example: with a best of 40, 35 stores 35
// and returns kNewBest, while 40 returns kNotBest.
SolveRecord GeneratedBests::record(const std::string& board, int grade, std::int32_t seconds) {
  seconds = std::max<std::int32_t>(seconds, 0);
  const std::optional<std::int32_t> best = of(board, grade);
  if (best && *best <= seconds) return SolveRecord::kNotBest;
  // Tested after the best check, so an empty board is never stored, even as a first time.
  if (board.empty()) return SolveRecord::kNotBest;
  seconds_[{board, grade}] = seconds;
  return best ? SolveRecord::kNewBest : SolveRecord::kFirst;
}

// Each of the other's times goes through record, so each key ends with the smaller of the two
// times.
void GeneratedBests::keepFasterOf(const GeneratedBests& other) {
  for (const auto& [key, seconds] : other.seconds_)
    record(key.first, key.second, seconds);
}

// Writes "gbest" lines numbered from 1 in seconds_ order, as board;grade;seconds. readFrom ignores
// that number.
void GeneratedBests::appendLines(TextList& lines) const {
  int n = 0;
  for (const auto& [key, seconds] : seconds_) {
    lines.append(Text::fromBytes("gbest" + std::to_string(++n) + "=" + key.first + kSeparator +
                                 std::to_string(key.second) + kSeparator +
                                 std::to_string(seconds)));
  }
}

GeneratedBests GeneratedBests::readFrom(const TextList& lines) {
  GeneratedBests bests;
  for (const Text& line : lines) {
    std::string_view rest = line.view();
    if (!rest.starts_with("gbest")) continue;
    // Skips past the first '='. A line with no '=' becomes empty and then fails the separator
    // check below.
    rest = rest.substr(rest.find('=') == std::string_view::npos ? rest.size() : rest.find('=') + 1);
    const std::size_t first = rest.find(kSeparator);
    // If there is no first separator, the search starts at 0 only so that the call stays in range;
    // the next check rejects the line anyway.
    const std::size_t second =
        rest.find(kSeparator, first == std::string_view::npos ? 0 : first + 1);
    if (first == std::string_view::npos || second == std::string_view::npos) continue;
    const std::optional<int> grade = numberIn(rest.substr(first + 1, second - first - 1));
    const std::optional<int> seconds = numberIn(rest.substr(second + 1));
    if (!grade || *grade > 3 || !seconds) continue;
    // Goes through record, so a duplicate pair keeps its faster time and an empty board is
    // dropped.
    bests.record(std::string(rest.substr(0, first)), *grade, *seconds);
  }
  return bests;
}

// The board text is the shape name, a space and the size text, the same form generatedGameTitle
// splits at its first space. Seconds, hints, solved and state keep their defaults.
GeneratedGame newGeneratedGame(const GeneratedGrid& grid, const GenerateRequest& request) {
  return {.id = grid.id,
          .board = std::string(shapeName(request.board.shape)) + " " + sizeText(request.board),
          .grade = static_cast<int>(request.difficulty),
          .level = grid.level};
}

// Gives "shape size;grade", which newGridChoiceOf reads back.
std::string newGridChoiceText(const NewGridChoice& choice) {
  return std::string(shapeName(choice.board.shape)) + " " + sizeText(choice.board) + kSeparator +
         std::to_string(static_cast<int>(choice.difficulty));
}

std::optional<NewGridChoice> newGridChoiceOf(std::string_view text) {
  const std::size_t space = text.find(' ');
  const std::size_t separator = text.find(kSeparator);
  // The shape lies before the first space, the size between that space and the separator, and the
  // grade after the separator. A separator before the space is rejected.
  if (space == std::string_view::npos || separator == std::string_view::npos || separator < space)
    return std::nullopt;
  const std::optional<BoardShape> shape = shapeNamed(text.substr(0, space));
  const std::optional<int> grade = numberIn(text.substr(separator + 1));
  if (!shape || !grade || *grade > static_cast<int>(Difficulty::kExpert)) return std::nullopt;
  const std::optional<BoardSpec> board =
      boardSpecOf(*shape, text.substr(space + 1, separator - space - 1));
  if (!board) return std::nullopt;
  return NewGridChoice{.board = *board, .difficulty = static_cast<Difficulty>(*grade)};
}

// Any game with the same id is dropped, and the game goes to the front, so the list runs from the
// most recent game. It is then cut to kKeptGeneratedGames.
void keepGeneratedGame(std::vector<GeneratedGame>& games, GeneratedGame game) {
  std::erase_if(games, [&](const GeneratedGame& g) { return g.id == game.id; });
  games.insert(games.begin(), std::move(game));
  if (std::ssize(games) > kKeptGeneratedGames) games.resize(kKeptGeneratedGames);
}

void appendGeneratedLines(TextList& lines, const std::vector<GeneratedGame>& games) {
  int n = 0;
  for (const GeneratedGame& g : games) {
    // Lines are numbered in list order so that generatedGamesOf can restore that order.
    std::string line = std::string(kKey) + std::to_string(++n) + "=";
    for (const std::string& field :
         {g.id, g.board, std::to_string(g.grade), std::to_string(g.level),
          std::to_string(g.seconds), std::to_string(g.hints), std::string(g.solved ? "1" : "0")})
      line += field + kSeparator;
    // Each of the first seven fields is followed by a separator. State comes last with none, which
    // matches how gameOf lets the last field take the rest.
    lines.append(Text::fromBytes(line + g.state));
  }
}

std::vector<GeneratedGame> generatedGamesOf(const TextList& lines) {
  // By their number, whatever order the lines stand in.
  std::vector<std::pair<int, GeneratedGame>> numbered;
  for (const Text& line : lines) {
    const std::optional<std::string_view> value = valueOf(line.view());
    if (!value) continue;
    const std::string_view key = line.view().substr(kKey.size());
    const std::optional<GeneratedGame> game = gameOf(*value);
    // valueOf has already checked the number before '=', so this numberIn cannot fail.
    if (game) numbered.emplace_back(*numberIn(key.substr(0, key.find('='))), *game);
  }
  // A stable sort keeps file order among lines that share a number.
  std::ranges::stable_sort(numbered, {}, &std::pair<int, GeneratedGame>::first);
  std::vector<GeneratedGame> games;
  for (auto& [n, game] : numbered) {
    // The first line for an id wins. Later duplicates and lines past the cap are dropped.
    if (find(games, game.id) == nullptr && std::ssize(games) < kKeptGeneratedGames)
      games.push_back(std::move(game));
  }
  return games;
}

// Uses the same key test as the reader, so callers can set game lines apart from other settings
// lines.
bool isGeneratedLine(TextView line) {
  return valueOf(line.view()).has_value();
}

std::vector<GeneratedGame> mergeGeneratedGames(const std::vector<GeneratedGame>& mine,
                                               const std::vector<GeneratedGame>& base,
                                               const std::vector<GeneratedGame>& now) {
  std::vector<GeneratedGame> merged;
  const auto add = [&merged](const GeneratedGame& game) {
    if (find(merged, game.id) == nullptr) merged.push_back(game);
  };
  // Games this game played since its last read or save come first: they are the latest.
  for (const GeneratedGame& game : mine) {
    const GeneratedGame* before = find(base, game.id);
    // Keeps a game of mine only if it is new since base, or differs from base by sameGame or by
    // its time.
    if (before == nullptr || !game.sameGame(*before) || game.seconds != before->seconds) add(game);
  }
  // Then the file's, as another game left them, and what this game kept that the file lost.
  for (const GeneratedGame& game : now)
    add(game);
  for (const GeneratedGame& game : mine)
    add(game);
  // Ids are unique because of add, so the first kKeptGeneratedGames in this order survive.
  if (std::ssize(merged) > kKeptGeneratedGames) merged.resize(kKeptGeneratedGames);
  return merged;
}

std::string shapeWord(BoardShape shape, bool english) {
  if (english) return std::string(shapeName(shape));
  // Indexed by the BoardShape value, so this order has to follow the enum's order.
  constexpr std::array<std::string_view, kBoardShapeCount> kFrench = {
      "hexagone", "triangle", "parall\xE9logramme", "anneau", "\xEEle"};
  return std::string(kFrench[static_cast<std::size_t>(shape)]);
}

std::string generatedGameTitle(const GeneratedGame& game, bool english) {
  // The board as the tool names it, its shape in the player's language; a grid typed in
  // from its ID has no name.
  std::string board = game.board;
  const std::size_t space = board.find(' ');
  const std::optional<BoardShape> shape = shapeNamed(board.substr(0, space));
  // The first word is swapped only when it names a shape. With no space, min turns npos into size
  // and nothing follows the shape word. Unknown first words leave the board text as it is.
  if (shape) board = shapeWord(*shape, english) + board.substr(std::min(space, board.size()));
  if (board.empty())
    board = english ? "shared grid"
                    : "grille partag\xE9"
                      "e";
  // The grade is read as a Difficulty for its word.
  return board + ", " + gradeWordOf(static_cast<Difficulty>(game.grade), english);
}

}  // namespace qiro
