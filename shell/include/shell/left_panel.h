// The left panel of the playing screen: the column's frame, version, grid marker, level,
// selected number and number selector, drawn on the window.
#pragma once

#include "platform/canvas.h"
#include "shell/toolbar.h"

namespace qiro {

constexpr unsigned int kPanelColour = 0xFFFF00;      // cyan
constexpr unsigned int kPanelTextColour = 0xFF0000;  // blue

struct LeftPanelValues {
  int currentGridNumber = 0;
  int shownLevel = 0;
  int selectedNumber = 0;
};

// Client pixels; the window canvas or an off-screen copy of it.
void drawLeftPanel(Surface& canvas, const ToolbarColumn& column, const LeftPanelValues& values);

}  // namespace qiro
