// qiro-tool hint: the next hint for a built-in grid at a level and a state, or every hint
// followed to the end.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "arguments.h"
#include "content/builtin_grids.h"
#include "game/game_state.h"
#include "game/grid.h"
#include "game/hints.h"
#include "game/levels.h"
#include "game/moves.h"
#include "game/solver.h"
#include "grid_source.h"
#include "platform/encoding.h"
#include "shell/hint_text.h"
#include "sys/line_file.h"
#include "tools/tool.h"

namespace qiro {

namespace {

constexpr std::string_view kUsage =
    "usage: qiro-tool hint [--level L] [--state STATE] [--all] [--explain] "
    "KEY | --file FILE | --tokens TOKEN...";

struct HintOptions {
  std::string_view key;
  std::optional<std::string_view> file;  // definition lines, as qiro-tool design writes them
  std::optional<ToolArguments> tokens;   // definition tokens, the rest of the arguments
  int level = 0;  // 0 for the collection's level of the grid, 1 for a definition
  std::optional<std::string_view> state;
  bool all = false;
  bool explain = false;  // each step's sentences and, for a chain, its assumption
};

// The options, or nothing after one error line.
std::optional<HintOptions> optionsOf(ToolArguments args, std::ostream& err) {
  HintOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--all") {
      options.all = true;
    } else if (arg == "--explain") {
      options.explain = true;
    } else if (arg == "--tokens") {
      options.tokens = args.subspan(i + 1);
      break;
    } else if (arg == "--level" || arg == "--state" || arg == "--file") {
      if (i + 1 == args.size()) {
        err << "qiro-tool hint: " << arg << " needs a value; " << kUsage << '\n';
        return std::nullopt;
      }
      const std::string_view value = args[++i];
      if (arg == "--state") {
        options.state = value;
      } else if (arg == "--file") {
        options.file = value;
      } else if (const std::optional<int> level = integerIn(value, kMinLevel, kMaxLevel)) {
        options.level = *level;
      } else {
        err << "qiro-tool hint: --level needs a whole number from 1 to 7\n";
        return std::nullopt;
      }
    } else if (arg.starts_with('-') || !options.key.empty()) {
      err << "qiro-tool hint: unexpected '" << arg << "'; " << kUsage << '\n';
      return std::nullopt;
    } else {
      options.key = arg;
    }
  }
  const int sources =
      (options.key.empty() ? 0 : 1) + (options.file ? 1 : 0) + (options.tokens ? 1 : 0);
  if (sources != 1) {
    err << kUsage << '\n';
    return std::nullopt;
  }
  return options;
}

std::string nameOf(const HintOptions& options) {
  return options.key.empty() ? "the grid" : "grid " + std::string(options.key);
}

std::string_view labelOf(const Grid& grid, int c) {
  return TextView(grid.cellList().item(c)).view();
}

// "LABEL:D" for every number an elimination rules out, by cell then number.
std::string ruledOutList(const Grid& grid, const Hint& hint) {
  std::string list;
  for (const RuledOut& r : hint.ruledOut) {
    for (int n = 1; n <= kHighestNumber; ++n) {
      if (!hasNumber(r.numbers, n)) continue;
      if (!list.empty()) list += ',';
      list.append(labelOf(grid, r.cell)).append(":").append(std::to_string(n));
    }
  }
  return list;
}

void explain(const Grid& grid, const Hint& hint, std::ostream& out) {
  out << "  say fr " << utf8FromWindows1252(hintSentence(hint, false).view()) << '\n';
  out << "  say en " << utf8FromWindows1252(hintSentence(hint, true).view()) << '\n';
  if (hint.technique == Technique::kChain && !hint.chain.empty()) {
    const ChainLink assumed = hint.chain.front();
    out << "  chain assume " << labelOf(grid, assumed.cell) << ':' << assumed.number
        << " links=" << hint.chain.size() - 2 << '\n';
  }
}

// One hint's lines, numbered n among the steps and reveals.
void printHint(const Grid& grid, const Hint& hint, int n, bool withSentences, std::ostream& out) {
  switch (hint.kind) {
    case HintKind::kSolved:
      out << "solved steps=0 reveals=0 score=0 grade=easy\n";
      return;
    case HintKind::kWrong:
      for (int c : hint.wrong)
        out << "wrong cell " << labelOf(grid, c) << " number " << grid.cellValue(c) << '\n';
      return;
    case HintKind::kWrongMarks:
      for (int c : hint.wrong)
        out << "wrong marks cell " << labelOf(grid, c) << '\n';
      return;
    case HintKind::kStep:
      out << "step " << n << " cell " << labelOf(grid, hint.cell) << " number " << hint.number
          << " technique " << techniqueName(hint.technique) << '\n';
      break;
    case HintKind::kElimination:
      out << "step " << n << " eliminate " << ruledOutList(grid, hint) << " technique "
          << techniqueName(hint.technique) << '\n';
      break;
    case HintKind::kReveal:
      out << "reveal " << n << " cell " << labelOf(grid, hint.cell) << " number " << hint.number
          << '\n';
      return;
  }
  if (withSentences) explain(grid, hint, out);
}

}  // namespace

int runHintCommand(ToolArguments args, std::istream& /*in*/, std::ostream& out, std::ostream& err) {
  std::optional<HintOptions> options = optionsOf(args, err);
  if (!options) return kToolUsageError;
  TextList definition;
  int ownLevel = 1;
  if (options->tokens) {
    const NumberOption level{"--level", kMinLevel, kMaxLevel, &options->level};
    if (!readDefinitionArguments("hint", *options->tokens, {&level, 1}, definition, err))
      return kToolUsageError;
  } else if (options->file) {
    TextList lines;
    loadLines(lines, *options->file);
    if (lines.isEmpty()) {
      err << "qiro-tool hint: no definition lines in '" << *options->file << "'\n";
      return kToolFailure;
    }
    definition = definitionTokensOf(lines);
  } else {
    std::string error;
    std::optional<GridSource> named = gridSource(options->key, error);
    if (!named) {
      err << "qiro-tool hint: " << error << '\n';
      return kToolUsageError;
    }
    definition = std::move(named->definition);
    ownLevel = named->level;
  }
  // As the game loads the grid, at its level or the one asked for, then the state.
  Grid grid;
  grid.setfromgrivecdef(definition);
  runPostLoadSteps(grid);
  setLevel(grid, options->level != 0 ? options->level : ownLevel);
  grid.prepareForPlay();
  // Level 7 needs clues most grids lack: the game offers only the levels a grid has.
  const std::vector<int> levels = playableLevels(grid);
  if (options->level != 0 && std::ranges::find(levels, options->level) == levels.end()) {
    err << "qiro-tool hint: " << nameOf(*options) << " cannot be played at level " << options->level
        << '\n';
    return kToolUsageError;
  }
  // Read over the givens, so that a state made for other givens is told.
  if (options->state) {
    if (decodeState(grid, *options->state) == StateFit::kMended) {
      err << "qiro-tool hint: the state does not fit " << nameOf(*options) << '\n';
      return kToolUsageError;
    }
    grid.prepareForPlay();
  }
  // A definition without its whole solution gets the solver's, when there is one only.
  if (!hasWholeSolution(grid)) {
    const int level = grid.levels().effectiveThreshold;
    const SolveResult result = solvePuzzle(puzzleOf(grid, givensAt(grid, level)));
    if (result.solutions != 1) {
      err << "qiro-tool hint: " << nameOf(*options) << " has no single solution at level "
          << shownLevelOf(grid) << '\n';
      return kToolFailure;
    }
    for (int c = 1; c <= grid.cellCount(); ++c)
      grid.cellRecord(c)->solution = result.solution[static_cast<std::size_t>(c)];
  }

  // Only the next hint, unless asked to follow them to the end.
  if (!options->all) {
    printHint(grid, nextHint(grid), 1, options->explain, out);
    return kToolSuccess;
  }
  int printed = 0;
  bool wrong = false;  // the path ends on the player's wrong numbers or marks
  const HintRun run = followHints(grid, [&](const Hint& hint, const Grid& before) {
    wrong = hint.kind == HintKind::kWrong || hint.kind == HintKind::kWrongMarks;
    if (!wrong) ++printed;
    printHint(before, hint, printed, options->explain, out);
  });
  if (run.solved) {
    out << "solved steps=" << run.steps << " reveals=" << run.reveals << " score=" << run.score
        << " grade=" << difficultyName(difficultyOf(run.hardest())) << '\n';
  } else if (!wrong) {
    out << "stopped steps=" << run.steps << '\n';
  }
  return kToolSuccess;
}

}  // namespace qiro
