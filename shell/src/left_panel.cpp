// Drawing the left panel.
#include "shell/left_panel.h"

#include "shell/number_selector.h"
#include "shell/shell_state.h"
#include "text/scratch.h"
#include "toolkit/holders.h"

namespace qiro {

namespace {

// A tick in the margin left of a grid button: the buttons and the grid marker on their right
// stay as they are.
void drawSolvedMark(Surface& canvas, const ControlSpec& button, Colour colour) {
  const int left = button.x - 8;
  const int middle = button.y + button.height / 2;
  canvas.setPen({.width = 2, .colour = colour});
  canvas.line(left, middle, left + 2, middle + 3);
  canvas.line(left + 2, middle + 3, left + 6, middle - 4);
}

}  // namespace

void drawLeftPanel(Surface& canvas, const ToolbarColumn& column, const LeftPanelValues& values) {
  constexpr int x = kToolbarCentreX;
  const ColumnColours& colours = *values.colours;
  canvas.setPen({.width = 1, .colour = colours.blankOutline});
  canvas.setBrush({.colour = colours.panel});
  canvas.rectangle(x - kToolbarColumnWidth / 2, 0, x + kToolbarColumnWidth / 2, column.height + 10);

  FontHolder font;
  font.createWithOffset(16, 5, 0, false, 600, "Arial");
  font.select(canvas);
  font.setColour(colours.panelText);
  font.setCentred(true);
  Text version;
  version.assign("V.", versionText());
  font.textOutWithOffset(x, 10, version);
  // The marker sits beside the grid button in play; without grid buttons there is nothing
  // to mark.
  const ControlSpec* first = column.find(ToolbarControl::kGrid1);
  if (first != nullptr && values.currentGridNumber >= 1 && values.currentGridNumber <= 5) {
    font.textOutWithOffset(x + 20, first->y + values.currentGridNumber * kToolbarRowHeight - 8,
                           "*");
  }
  for (int n = 1; n <= kBuiltinGridCount; ++n) {
    const ControlSpec* button =
        column.find(static_cast<ToolbarControl>(static_cast<int>(ToolbarControl::kGrid1) + n - 1));
    if (button != nullptr && values.solved[n - 1])
      drawSolvedMark(canvas, *button, colours.solvedMark);
  }
  Text level;
  level.assign(values.english ? "Lvl " : "Niv.", numberText(values.shownLevel));
  font.textOutWithOffset(x, column.levelTextY, level);

  font.createWithOffset(24, 8, 0, false, 600, "Arial");
  font.select(canvas);
  font.setColour(colours.panelText);
  font.setCentred(true);
  font.textOutWithOffset(x, column.selectedTextY, numberText(values.selectedNumber));

  drawNumberSelector(canvas, x, column.selectorCentreY, values.selectedNumber, colours);
}

}  // namespace qiro
