// The left panel of the playing screen: the column's frame, version, grid marker, level,
// selected number and number selector, drawn on the window.
#pragma once

#include <array>

#include "content/grid_collection.h"
#include "platform/canvas.h"
#include "shell/theme.h"
#include "shell/toolbar.h"

namespace qiro {

struct LeftPanelValues {
  int currentGridNumber = 0;
  int shownLevel = 0;
  int selectedNumber = 0;
  bool english = false;
  const ColumnColours* colours = &themeOf(ThemeKind::kClassic).column;
  // Index n - 1: grid n has a best time at the level it is played at.
  std::array<bool, kBuiltinGridCount> solved{};
};

// Client pixels; the window canvas or an off-screen copy of it.
void drawLeftPanel(Surface& canvas, const ToolbarColumn& column, const LeftPanelValues& values);

}  // namespace qiro
