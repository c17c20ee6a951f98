// qiro-tool layout: a built-in grid laid out in the main window as the game lays it out.
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "arguments.h"
#include "content/grid_collection.h"
#include "pairs.h"
#include "platform/app.h"
#include "platform/window.h"
#include "render/board.h"
#include "shell/cell_size.h"
#include "shell/game_session.h"
#include "shell/toolbar.h"
#include "shell/window_layout.h"
#include "tools/tool.h"

namespace qiro {

namespace {

// Printed on its own for an unknown word, a flag with no value after it or a missing KEY, and
// appended to every bad-value message.
constexpr std::string_view kUsage =
    "usage: qiro-tool layout KEY [--size S] [--screen W,H] [--at LEFT,TOP] [--offset X,Y] "
    "[--frame DX,DY] [--no-chrono]";

// readOptions starts from these defaults and each flag overwrites one field, so a repeated flag
// keeps its last good value.
struct LayoutOptions {
  std::string_view key;
  int size = kMinCellSize;
  std::pair<int, int> screen{1280, 1024};
  std::pair<int, int> at{kDefaultWindowLeft, kDefaultWindowTop};
  std::pair<float, float> offset{0, 0};
  std::pair<int, int> frame{0, 0};
  bool ownFrame = true;  // the program's own frame unless --frame gives one
  bool chrono = true;
};

// The frame of the program's own windows: a hidden window asked for its client offset.
DevicePoint programFrame() {
  // The application is set up before the probe window is made; the probe's client offset is what
  // the frame of the program's windows comes to.
  ensureApplication();
  WindowEvents nothing;
  const Window probe(nothing, "", Rect{0, 0, 200, 200});
  return probe.clientOffset();
}

// Always four digits after the point, so 1.5 prints as "1.5000" and the offsets line keeps a fixed
// form.
std::string decimal(float value) {
  std::array<char, 32> buffer{};
  std::snprintf(buffer.data(), buffer.size(), "%.4f", static_cast<double>(value));
  return buffer.data();
}

void printArrow(std::ostream& out, std::string_view name, const PanArrow& arrow) {
  // An arrow that does not exist prints no line, so the output has zero to four arrow lines.
  if (!arrow.exists) return;
  const WindowRect& r = arrow.bounds;
  out << "arrow " << name << " rect=" << r.left << ',' << r.top << ',' << r.right << ',' << r.bottom
      << " triangle=";
  for (std::size_t i = 0; i < arrow.triangle.size(); ++i) {
    out << (i == 0 ? "" : " ") << arrow.triangle[i].x << ',' << arrow.triangle[i].y;
  }
  out << '\n';
}

// Answers false after writing the error.
bool readOptions(ToolArguments args, LayoutOptions& options, std::ostream& err) {
  // A flag that takes a value moves i past its value with ++i, so each pass reads one or two
  // arguments.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // Without a following word, a flag that takes a value falls through to the usage branch: a
    // trailing "--size" is a usage error, not a bad value.
    const bool hasValue = i + 1 < args.size();
    bool good = true;
    if (arg == "--no-chrono") {
      options.chrono = false;
    } else if (arg == "--size" && hasValue) {
      const std::optional<int> size = integerIn(args[++i], kMinCellSize, kMaxCellSize);
      good = size.has_value();
      if (size) options.size = *size;
    } else if ((arg == "--screen" || arg == "--at" || arg == "--frame") && hasValue) {
      // A screen side runs from 1 to 32767, while a position or frame may be 0.
      const auto pair = integerPair(args[++i], arg == "--screen" ? 1 : 0, 32767);
      good = pair.has_value();
      auto& target = arg == "--screen" ? options.screen
                     : arg == "--at"   ? options.at
                                       : options.frame;
      if (pair) target = *pair;
      if (arg == "--frame") options.ownFrame = false;
    } else if (arg == "--offset" && hasValue) {
      const auto pair = decimalPair(args[++i]);
      good = pair.has_value();
      if (pair) options.offset = *pair;
    } else if (!arg.starts_with('-') && options.key.empty()) {
      options.key = arg;
    } else {
      err << kUsage << '\n';
      return false;
    }
    if (!good) {
      // i was already moved to the value, so args[i] names the rejected text and arg names its
      // flag.
      err << "qiro-tool layout: bad value '" << args[i] << "' for " << arg << "; " << kUsage
          << '\n';
      return false;
    }
  }
  if (options.key.empty()) {
    err << kUsage << '\n';
    return false;
  }
  return true;
}

}  // namespace

int runLayoutCommand(ToolArguments args, std::istream& /*in*/, std::ostream& out,
                     std::ostream& err) {
  LayoutOptions options;
  if (!readOptions(args, options, err)) return kToolUsageError;

  GameSession session;
  Board& board = session.board;
  // An unknown key is a usage error, so it returns the same code as a malformed command line.
  if (!session.collection.loadBuiltinGrid(board, options.key)) {
    err << "qiro-tool layout: no built-in grid '" << options.key << "'\n";
    return kToolUsageError;
  }
  // The cell size is applied before the layout is computed, so the extents and window size follow
  // the chosen size.
  applyCellSize(session, options.size);
  const DevicePoint frame =
      options.ownFrame ? programFrame() : DevicePoint{options.frame.first, options.frame.second};

  LayoutInput in{
      .clientDx = frame.x,
      .clientDy = frame.y,
      .screenWidth = options.screen.first,
      .screenHeight = options.screen.second,
      .windowLeft = options.at.first,
      .windowTop = options.at.second,
      .columnHeight = toolbarColumn(options.chrono, session.collection.builtinGridCount()).height,
  };
  // The offsets go to computeWindowLayout as plain variables and are printed after the call, so
  // the offset line shows their values after the layout.
  float offsetX = options.offset.first;
  float offsetY = options.offset.second;
  const WindowLayout layout = computeWindowLayout(board.grid(), in, offsetX, offsetY);
  // An unplaced layout is reported as a grid with no hexagons and is a failure, not a usage error.
  if (!layout.placed) {
    err << "qiro-tool layout: grid '" << options.key << "' has no hexagons\n";
    return kToolFailure;
  }
  out << "extent L=" << layout.extentLeft << " R=" << layout.extentRight
      << " T=" << layout.extentTop << " B=" << layout.extentBottom << '\n';
  out << "window width=" << layout.windowWidth << " height=" << layout.boardHeight << '\n';
  out << "available width=" << layout.availableWidth << " height=" << layout.availableHeight
      << '\n';
  out << "overflow x=" << layout.overflowX << " y=" << layout.overflowY << '\n';
  out << "offset x=" << decimal(offsetX) << " y=" << decimal(offsetY) << '\n';
  out << "origin x=" << layout.originX << " y=" << layout.originY << '\n';
  printArrow(out, "right", layout.arrows.right);
  printArrow(out, "left", layout.arrows.left);
  printArrow(out, "up", layout.arrows.up);
  printArrow(out, "down", layout.arrows.down);
  out << "region hexagons=" << layout.region.board.hexagons.size() << '\n';
  // The placement is computed from the same input as the layout, so it uses the same screen,
  // position and frame.
  const WindowPlacement placement = mainWindowPlacement(&layout, false, in);
  out << "placement x=" << placement.x << " y=" << placement.y << " width=" << placement.width
      << " height=" << placement.height << '\n';
  return kToolSuccess;
}

}  // namespace qiro
