// The left panel of the playing screen: the column's frame, version, grid marker, level,
// selected number and number selector, drawn on the window.
#pragma once

#include <array>

#include "content/grid_collection.h"
#include "platform/canvas.h"
#include "shell/toolbar.h"

namespace qiro {

constexpr unsigned int kPanelColour = 0xFFFF00;       // cyan
constexpr unsigned int kPanelTextColour = 0xFF0000;   // blue
constexpr unsigned int kSolvedMarkColour = 0x008000;  // dark green

struct LeftPanelValues {
  int currentGridNumber = 0;
  int shownLevel = 0;
  int selectedNumber = 0;
  bool english = false;
  // Index n - 1: grid n has a best time at the level it is played at.
  std::array<bool, kBuiltinGridCount> solved{};
};

// Client pixels; the window canvas or an off-screen copy of it.
void drawLeftPanel(Surface& canvas, const ToolbarColumn& column, const LeftPanelValues& values);

}  // namespace qiro
