// qiro-tool hint: the next hint for a built-in grid at a level and a state, or every hint
// followed to the end.
#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "arguments.h"
#include "game/game_state.h"
#include "game/grid.h"
#include "game/hints.h"
#include "game/levels.h"
#include "game/moves.h"
#include "grid_source.h"
#include "tools/tool.h"

namespace qiro {

namespace {

constexpr std::string_view kUsage = "usage: qiro-tool hint KEY [--level L] [--state STATE] [--all]";

struct HintOptions {
  std::string_view key;
  int level = 0;  // 0 for the collection's level of the grid
  std::optional<std::string_view> state;
  bool all = false;
};

// The options, or nothing after one error line.
std::optional<HintOptions> optionsOf(ToolArguments args, std::ostream& err) {
  HintOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--all") {
      options.all = true;
    } else if (arg == "--level" || arg == "--state") {
      if (i + 1 == args.size()) {
        err << "qiro-tool hint: " << arg << " needs a value; " << kUsage << '\n';
        return std::nullopt;
      }
      const std::string_view value = args[++i];
      if (arg == "--state") {
        options.state = value;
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
  if (options.key.empty()) {
    err << kUsage << '\n';
    return std::nullopt;
  }
  return options;
}

std::string_view labelOf(const Grid& grid, int c) {
  return TextView(grid.cellList().item(c)).view();
}

}  // namespace

int runHintCommand(ToolArguments args, std::istream& /*in*/, std::ostream& out, std::ostream& err) {
  const std::optional<HintOptions> options = optionsOf(args, err);
  if (!options) return kToolUsageError;
  std::optional<BuiltinGridSource> builtin = builtinGridSource(options->key);
  if (!builtin) {
    err << "qiro-tool hint: no built-in grid '" << options->key << "'\n";
    return kToolUsageError;
  }
  // As the game loads the grid, at its level or the one asked for, then the state.
  Grid grid;
  grid.setfromgrivecdef(builtin->definition);
  runPostLoadSteps(grid);
  setLevel(grid, options->level != 0 ? options->level : builtin->level);
  grid.prepareForPlay();
  // Level 7 needs clues most grids lack: the game offers only the levels a grid has.
  const std::vector<int> levels = playableLevels(grid);
  if (options->level != 0 && std::ranges::find(levels, options->level) == levels.end()) {
    err << "qiro-tool hint: grid " << options->key << " cannot be played at level "
        << options->level << '\n';
    return kToolUsageError;
  }
  // Read over the givens, so that a state made for other givens is told.
  if (options->state) {
    if (decodeState(grid, *options->state) == StateFit::kMended) {
      err << "qiro-tool hint: the state does not fit grid " << options->key << '\n';
      return kToolUsageError;
    }
    grid.prepareForPlay();
  }

  int steps = 0;
  int reveals = 0;
  while (true) {
    const Hint hint = nextHint(grid);
    switch (hint.kind) {
      case HintKind::kSolved:
        out << "solved steps=" << steps << " reveals=" << reveals << '\n';
        return kToolSuccess;
      case HintKind::kWrong:
        for (int c : hint.wrong)
          out << "wrong cell " << labelOf(grid, c) << " number " << grid.cellValue(c) << '\n';
        return kToolSuccess;
      case HintKind::kStep:
        ++steps;
        out << "step " << steps + reveals << " cell " << labelOf(grid, hint.cell) << " number "
            << hint.number << " technique " << techniqueName(hint.technique) << '\n';
        break;
      case HintKind::kReveal:
        ++reveals;
        out << "reveal " << steps + reveals << " cell " << labelOf(grid, hint.cell) << " number "
            << hint.number << '\n';
        break;
    }
    // Only the next hint, unless asked to follow them to the end.
    if (!options->all) return kToolSuccess;
    if (hint.number == 0) {
      out << "stopped steps=" << steps << '\n';
      return kToolSuccess;
    }
    grid.setCellValue(hint.cell, hint.number);
  }
}

}  // namespace qiro
