// qiro-tool toolbar: the control column as the main window lays it out, or a hit test of
// its number selector.
#include <optional>
#include <string_view>
#include <utility>

#include "arguments.h"
#include "content/grid_collection.h"
#include "pairs.h"
#include "shell/number_selector.h"
#include "shell/shell_figures.h"
#include "shell/toolbar.h"
#include "tools/tool.h"

namespace qiro {

namespace {

constexpr std::string_view kUsage =
    "usage: qiro-tool toolbar [--no-chrono] [--grids N] [--hit X,Y]";

}  // namespace

int runToolbarCommand(ToolArguments args, std::istream& /*in*/, std::ostream& out,
                      std::ostream& err) {
  // By default the chrono is shown, the selector counts every built-in grid, and the layout is
  // listed rather than hit-tested.
  bool chrono = true;
  int grids = kBuiltinGridCount;
  std::optional<std::pair<int, int>> hit;
  // Options may come in any order and may repeat, with a later value replacing an earlier one. An
  // unknown word, or --grids or --hit given as the last argument with no value, falls to the final
  // branch and is a usage error.
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--no-chrono") {
      chrono = false;
    } else if (args[i] == "--grids" && i + 1 < args.size()) {
      const std::optional<int> n = integerIn(args[++i], 0, 32767);
      if (!n) {
        err << "qiro-tool toolbar: --grids needs a whole number from 0 to 32767\n";
        return kToolUsageError;
      }
      grids = *n;
    } else if (args[i] == "--hit" && i + 1 < args.size()) {
      // Each coordinate must lie within -32768 to 32767.
      hit = integerPair(args[++i], -32768, 32767);
      if (!hit) {
        err << "qiro-tool toolbar: --hit needs a client point X,Y\n";
        return kToolUsageError;
      }
    } else {
      err << kUsage << '\n';
      return kToolUsageError;
    }
  }

  // The column is built once from the two settings, and both output modes read from it.
  const ToolbarColumn column = toolbarColumn(chrono, grids);
  // With --hit, only the hit test is printed, against the selector centred at kToolbarCentreX and
  // the column's selectorCentreY, and the layout listing is skipped.
  if (hit) {
    out << "hit " << selectorHit(kToolbarCentreX, column.selectorCentreY, hit->first, hit->second)
        << '\n';
    return kToolSuccess;
  }
  // Otherwise one line is printed per control, in the column's order, followed by the two text
  // rows, the selector's centre and the column's height.
  for (const ControlSpec& c : column.controls) {
    out << "control " << c.label << " id=" << c.id << " x=" << c.x << " y=" << c.y
        << " w=" << c.width << " h=" << c.height << '\n';
  }
  out << "text level y=" << column.levelTextY << '\n';
  out << "text selected y=" << column.selectedTextY << '\n';
  out << "selector x=" << kToolbarCentreX << " y=" << column.selectorCentreY << '\n';
  out << "column height=" << column.height << '\n';
  return kToolSuccess;
}

}  // namespace qiro
