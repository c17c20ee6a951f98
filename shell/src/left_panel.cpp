// Drawing the left panel.
#include "shell/left_panel.h"

#include "shell/number_selector.h"
#include "shell/shell_state.h"
#include "text/scratch.h"
#include "toolkit/holders.h"

namespace qiro {

void drawLeftPanel(Surface& canvas, const ToolbarColumn& column, const LeftPanelValues& values) {
  constexpr int x = kToolbarCentreX;
  canvas.setPen({.width = 1, .colour = 0});
  canvas.setBrush({.colour = kPanelColour});
  canvas.rectangle(x - kToolbarColumnWidth / 2, 0, x + kToolbarColumnWidth / 2, column.height + 10);

  FontHolder font;
  font.createWithOffset(16, 5, 0, false, 600, "Arial");
  font.select(canvas);
  font.setColour(kPanelTextColour);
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
  Text level;
  level.assign("Niv.", numberText(values.shownLevel));
  font.textOutWithOffset(x, column.levelTextY, level);

  font.createWithOffset(24, 8, 0, false, 600, "Arial");
  font.select(canvas);
  font.setColour(kPanelTextColour);
  font.setCentred(true);
  font.textOutWithOffset(x, column.selectedTextY, numberText(values.selectedNumber));

  drawNumberSelector(canvas, x, column.selectorCentreY, values.selectedNumber);
}

}  // namespace qiro
