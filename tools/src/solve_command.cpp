// qiro-tool solve: the solutions of a grid's puzzle at every level, and the grade and score
// of the hints that solve it.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "arguments.h"
#include "content/builtin_grids.h"
#include "game/hints.h"
#include "game/levels.h"
#include "game/moves.h"
#include "game/solver.h"
#include "grid_source.h"
#include "sys/line_file.h"
#include "tools/tool.h"

namespace qiro {

namespace {

// The grade and score of the hints' path from the level's givens, and the hardest technique
// it needs with its reveals: "grade easy score 25 technique only-number". Without a single
// solution to follow, the solver's word stands for the grade and no step is counted.
std::string hintsOf(Grid& grid, const SolveResult& result) {
  HintRun run;
  const bool followed = result.decided && result.solutions == 1 && hasWholeSolution(grid);
  if (followed) {
    grid.prepareForPlay();
    returnToGiven(grid);
    clearAllMarks(grid);
    run = followHints(grid);
    returnToGiven(grid);
    clearAllMarks(grid);
  }
  std::string text = " grade ";
  text += followed ? difficultyName(difficultyOf(run.hardest())) : gradeWord(result.grade);
  text += " score " + std::to_string(run.score);
  text += " technique ";
  text += run.anySteps() ? techniqueName(run.hardest()) : "none";
  if (run.reveals > 0) text += " reveals " + std::to_string(run.reveals);
  return text;
}

}  // namespace

int runSolveCommand(ToolArguments args, std::istream& /*in*/, std::ostream& out,
                    std::ostream& err) {
  // The solver's work limit, in millions of steps.
  long long workLimit = kSolveWorkLimit;
  if (args.size() >= 2 && args.front() == "--work") {
    const std::optional<int> millions = integerIn(args[1], 0, 1'000'000);
    if (!millions) {
      err << "qiro-tool solve: --work takes millions of steps, 0 to 1000000\n";
      return kToolUsageError;
    }
    workLimit = *millions * 1'000'000LL;
    args = args.subspan(2);
  }
  TextList definition;
  if (!args.empty() && args.front() == "--tokens") {
    if (!readDefinitionArguments("solve", args.subspan(1), {}, definition, err)) {
      return kToolUsageError;
    }
  } else if (args.size() == 2 && args.front() == "--file") {
    // Stored definition lines, read with their "%" suffixes as the collection reads them.
    TextList lines;
    loadLines(lines, args[1]);
    if (lines.isEmpty()) {
      err << "qiro-tool solve: no definition lines in '" << args[1] << "'\n";
      return kToolFailure;
    }
    definition = definitionTokensOf(lines);
  } else if (args.size() == 1 && !args.front().starts_with('-')) {
    std::string error;
    std::optional<GridSource> named = gridSource(args.front(), error);
    if (!named) {
      err << "qiro-tool solve: " << error << '\n';
      return kToolUsageError;
    }
    // Every level is solved below, so the grid's own level is not needed.
    definition = std::move(named->definition);
  } else {
    err << "usage: qiro-tool solve [--work MILLIONS] KEY | --file FILE | --tokens TOKEN...\n";
    return kToolUsageError;
  }

  Grid grid;
  grid.setfromgrivecdef(definition);
  // Loads the solution and its clues into the cells, which decide whether level 7 exists.
  grid.prepareForPlay();
  std::vector<int> solvedGivens;
  SolveResult result;
  std::string hints;
  for (int level = 1; level <= 7; ++level) {
    // The threshold the game applies to this level, shape offset included.
    setLevel(grid, level);
    const int threshold = grid.levels().effectiveThreshold;
    const std::vector<int> givens = givensAt(grid, threshold);
    // Levels with the same givens share one search and one walk through the hints.
    const bool fresh = level == 1 || givens != solvedGivens;
    if (fresh) {
      result = solvePuzzle(puzzleOf(grid, givens), workLimit);
      solvedGivens = givens;
    }
    int count = 0;
    for (int v : givens)
      count += v != 0 ? 1 : 0;
    out << "level " << level << " threshold " << threshold << " givens " << count << " solutions ";
    if (result.decided) {
      out << result.solutions;
    } else {
      out << "undecided";
    }
    if (fresh) hints = hintsOf(grid, result);
    out << hints << '\n';
  }
  return kToolSuccess;
}

}  // namespace qiro
