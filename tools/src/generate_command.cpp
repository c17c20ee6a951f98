// qiro-tool generate: new grids of a shape, size and difficulty, a line each with its ID.
#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "generator/generator.h"
#include "tools/tool.h"

namespace qiro {

namespace {

constexpr std::string_view kUsage =
    "usage: qiro-tool generate [--shape hexagon|triangle|parallelogram|ring|blob] "
    "[--size N[xM]] [--difficulty easy|medium|hard|expert] [--seed S] [--count K] [--tokens]";

// Options that take the next argument as their value; any other argument apart from --tokens is
// refused.
constexpr std::array<std::string_view, 5> kValueOptions = {"--shape", "--size", "--difficulty",
                                                           "--seed", "--count"};

std::optional<Difficulty> difficultyNamed(std::string_view name) {
  for (const Difficulty d :
       {Difficulty::kEasy, Difficulty::kMedium, Difficulty::kHard, Difficulty::kExpert}) {
    if (difficultyName(d) == name) return d;
  }
  return std::nullopt;
}

// The size a shape takes when none is asked for: a board of 20 to 40 hexagons.
std::string_view defaultSize(BoardShape shape) {
  // Hexagons and rings take 3, triangles 6, parallelograms 5x5; a blob leaves the switch and gets
  // 30.
  switch (shape) {
    case BoardShape::kHexagon:
    case BoardShape::kRing:
      return "3";
    case BoardShape::kTriangle:
      return "6";
    case BoardShape::kParallelogram:
      return "5x5";
    case BoardShape::kBlob:
      break;
  }
  return "30";
}

std::optional<std::uint64_t> seedIn(std::string_view text) {
  // Only decimal digits, at most 19 of them, so the largest value, 10^19 - 1, still fits in 64
  // bits and the accumulation cannot overflow.
  if (text.empty() || text.size() > 19) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return value;
}

// The grids of seeds seed, seed + 1..., made on every core the machine has and taken in
// their order: each grid depends on its seed alone, so the lines are the same as one by one.
class GridsInOrder {
 public:
  // Workers number between 1 and count, so a single grid gets one thread even on a machine with
  // many cores.
  GridsInOrder(const GenerateRequest& first, int count) : first_(first), made_(at(count)) {
    const int workers = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, count);
    for (int w = 0; w < workers; ++w)
      workers_.emplace_back([this](const std::stop_token& stop) { work(stop); });
  }

  // The grid of the i-th seed, waiting for it; nothing when none could be made.
  std::optional<GeneratedGrid> take(int i) {
    std::unique_lock lock(mutex_);
    // Blocks until a worker has filled slot i; the outer optional says the slot is done, the inner
    // one whether a grid came out of it.
    ready_.wait(lock, [&] { return made_[at(i)].has_value(); });
    std::optional<GeneratedGrid> grid = std::move(*made_[at(i)]);
    // Emptying the slot after the move lets the grid's memory go as soon as it is printed.
    made_[at(i)].reset();
    return grid;
  }

 private:
  static std::size_t at(int i) { return static_cast<std::size_t>(i); }

  void work(const std::stop_token& stop) {
    // next_ hands each index to exactly one worker; a worker stops once the indices run out or its
    // jthread is asked to stop.
    for (int i = next_++; i < std::ssize(made_) && !stop.stop_requested(); i = next_++) {
      GenerateRequest request = first_;
      // Grid i uses the first seed plus i, so seed 10 with count 3 gives seeds 10, 11 and 12.
      request.seed += static_cast<std::uint64_t>(i);
      // The grid is made outside the lock, so workers only take the mutex to store a result.
      std::optional<GeneratedGrid> grid = generateGrid(request);
      const std::scoped_lock lock(mutex_);
      made_[at(i)].emplace(std::move(grid));
      // Every waiter wakes and checks its own slot, since take waits on one index and any index
      // can finish first.
      ready_.notify_all();
    }
  }

  const GenerateRequest first_;
  // Sized to count up front and never resized, so the workers' indexed writes stay in place.
  std::vector<std::optional<std::optional<GeneratedGrid>>> made_;
  std::atomic<int> next_{0};
  std::mutex mutex_;
  std::condition_variable ready_;
  // Last, so that the workers stop and join before what they use goes.
  std::vector<std::jthread> workers_;
};

}  // namespace

int runGenerateCommand(ToolArguments args, std::istream& /*in*/, std::ostream& out,
                       std::ostream& err) {
  BoardShape shape = BoardShape::kHexagon;
  std::optional<std::string_view> size;
  GenerateRequest request;
  int count = 1;
  bool tokens = false;
  // Prints the reason with the usage line and gives the usage error code, for every argument fault
  // below.
  const auto refuse = [&err](std::string_view why) {
    err << "qiro-tool generate: " << why << "; " << kUsage << '\n';
    return kToolUsageError;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--tokens") {
      tokens = true;
      continue;
    }
    if (std::ranges::find(kValueOptions, arg) == kValueOptions.end())
      return refuse("unexpected '" + std::string(arg) + "'");
    // An option that is the last argument has no value to read.
    if (i + 1 == args.size()) return refuse("'" + std::string(arg) + "' needs a value");
    const std::string_view value = args[++i];
    if (arg == "--shape") {
      const std::optional<BoardShape> named = shapeNamed(value);
      if (!named) return refuse("no shape '" + std::string(value) + "'");
      shape = *named;
    } else if (arg == "--size") {
      size = value;
    } else if (arg == "--difficulty") {
      const std::optional<Difficulty> named = difficultyNamed(value);
      if (!named) return refuse("no difficulty '" + std::string(value) + "'");
      request.difficulty = *named;
    } else if (arg == "--seed") {
      const std::optional<std::uint64_t> seed = seedIn(value);
      if (!seed) return refuse("--seed takes a whole number from 0");
      request.seed = *seed;
    } else {  // --count
      const std::optional<std::uint64_t> n = seedIn(value);
      // --count reuses the digit reader and accepts only 1 to 100000.
      if (!n || *n < 1 || *n > 100000) return refuse("--count takes 1 to 100000");
      count = static_cast<int>(*n);
    }
  }
  // With no --size the shape's default size text is parsed like a given one.
  const std::optional<BoardSpec> board = boardSpecOf(shape, size.value_or(defaultSize(shape)));
  if (!board) {
    const SizeRange range = sizeRange(shape);
    // The message gives the shape's size range, plus the AxB form for a parallelogram.
    return refuse("a " + std::string(shapeName(shape)) + " takes a size from " +
                  std::to_string(range.low) + " to " + std::to_string(range.high) +
                  (shape == BoardShape::kParallelogram ? ", as AxB" : ""));
  }
  request.board = *board;
  GridsInOrder grids(request, count);
  // Grids are taken in seed order, so the output is the same whatever order the workers finish in;
  // the first seed that gives no grid stops the command.
  for (int i = 0; i < count; ++i) {
    const std::optional<GeneratedGrid> grid = grids.take(i);
    if (!grid) {
      err << "qiro-tool generate: no " << difficultyName(request.difficulty) << " grid on a "
          << shapeName(shape) << " of size " << sizeText(*board) << " from seed "
          << request.seed + static_cast<std::uint64_t>(i) << '\n';
      return kToolFailure;
    }
    // The grade row whose level equals the grid's chosen level supplies the printed grade and
    // score.
    const LevelGrade& offered = *std::ranges::find(grid->grades, grid->level, &LevelGrade::level);
    out << "grid " << grid->id << " shape " << shapeName(shape) << " size " << sizeText(*board)
        << " hexagons " << grid->content.hexagons.size() << " cells " << grid->cells << " level "
        << grid->level << " grade " << difficultyName(offered.difficulty) << " score "
        << offered.score << '\n';
    if (tokens) {
      out << "tokens ";
      bool first = true;
      // Tokens are joined by commas, without one before the first.
      for (const Text& token : definitionTokens(grid->content)) {
        out << (first ? "" : ",") << token.view();
        first = false;
      }
      out << '\n';
    }
  }
  return kToolSuccess;
}

}  // namespace qiro
