// The command dispatcher of qiro-tool.
#include "tools/tool.h"

#include <array>

namespace qiro {

namespace {

// Pairs a command word with the function that runs it; that function gets only the arguments after
// the word, along with the three streams, and its return value becomes runTool's result.
struct Command {
  std::string_view name;
  int (*run)(ToolArguments args, std::istream& in, std::ostream& out, std::ostream& err);
};

// New commands join this table, one a line.
// clang-format off
constexpr std::array kCommands = {
    Command{"grid", runGridCommand},
    Command{"play", runPlayCommand},
    Command{"render", runRenderCommand},
    Command{"design", runDesignCommand},
    Command{"solve", runSolveCommand},
    Command{"scramble", runScrambleCommand},
    Command{"unscramble", runUnscrambleCommand},
    Command{"collection", runCollectionCommand},
    Command{"load", runLoadCommand},
    Command{"message", runMessageCommand},
    Command{"page", runPageCommand},
    Command{"prefs", runPrefsCommand},
    Command{"toolbar", runToolbarCommand},
    Command{"layout", runLayoutCommand},
    Command{"cursors", runCursorsCommand},
    Command{"hint", runHintCommand},
    Command{"generate", runGenerateCommand},
};
// clang-format on

}  // namespace

// Dispatches to the first kCommands entry whose name exactly equals the first argument. An empty
// argument list or an unknown word writes to err and returns kToolUsageError, leaving in and out
// untouched.
int runTool(ToolArguments args, std::istream& in, std::ostream& out, std::ostream& err) {
  if (args.empty()) {
    // This list is typed apart from kCommands, so a command added to the table must be added here
    // as well.
    err << "usage: qiro-tool COMMAND [ARGUMENTS...]; commands: grid, play, render, design, solve, "
           "scramble, unscramble, collection, load, message, page, prefs, toolbar, layout, "
           "cursors, hint, generate\n";
    return kToolUsageError;
  }
  for (const Command& command : kCommands) {
    // subspan(1) drops the command word, so "solve --work 5 KEY" hands runSolveCommand just
    // "--work 5 KEY".
    if (command.name == args.front()) return command.run(args.subspan(1), in, out, err);
  }
  err << "qiro-tool: unknown command '" << args.front() << "'\n";
  return kToolUsageError;
}

}  // namespace qiro
