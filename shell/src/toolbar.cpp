// The control column computed by a running y, and the enabled and shown rules.
#include "shell/toolbar.h"

#include <algorithm>
#include <array>

#include "shell/shell_state.h"

namespace qiro {

namespace {

using enum ToolbarControl;

// The rules screen's buttons stay where they are: they sit on the page, not in the column.
constexpr ControlSpec kReturnButton{kReturn, "R", kIdReturn, false, 30, 490, 30, 30};
// Previous and next share y 530 at the page's left and right; return sits 40 pixels above
// previous.
constexpr ControlSpec kPreviousButton{kPreviousPage, "<", kIdPreviousPage, false, 30, 530, 30, 30};
constexpr ControlSpec kNextButton{kNextPage, ">", kIdNextPage, false, 730, 530, 30, 30};

// Pairs each grid control with its label and id, so the five grid buttons are laid out in one
// loop.
struct GridButton {
  ToolbarControl which;
  std::string_view label;
  int id;
};
constexpr std::array<GridButton, 5> kGridButtons = {{{kGrid1, "Gr1", kIdGrid1},
                                                     {kGrid2, "Gr2", kIdGrid2},
                                                     {kGrid3, "Gr3", kIdGrid3},
                                                     {kGrid4, "Gr4", kIdGrid4},
                                                     {kGrid5, "Gr5", kIdGrid5}}};

// These three controls belong to the rules screen; showToolbarChanges keeps them hidden when it
// shows the column.
bool isRulesControl(ToolbarControl which) {
  return which == kReturn || which == kPreviousPage || which == kNextPage;
}

}  // namespace

// A linear search by control kind. It returns nullptr when the control is not in this column, e.g.
// kChrono with the chrono off, or the grid buttons with a single grid.
const ControlSpec* ToolbarColumn::find(ToolbarControl which) const {
  const auto it = std::ranges::find(controls, which, &ControlSpec::which);
  return it == controls.end() ? nullptr : &*it;
}

// The box spans the column's width centred on kToolbarCentreX. Its height is twice (row / 2 - 1)
// around levelTextY, two pixels less than a row for an even row height.
LevelTextBox levelTextBox(const ToolbarColumn& column) {
  constexpr int kHalfWidth = kToolbarColumnWidth / 2;
  constexpr int kHalfHeight = kToolbarRowHeight / 2 - 1;
  return {.left = kToolbarCentreX - kHalfWidth,
          .right = kToolbarCentreX + kHalfWidth,
          .top = column.levelTextY - kHalfHeight,
          .bottom = column.levelTextY + kHalfHeight};
}

// Controls are placed top to bottom, each adding its height to y. The values recorded on the way
// (levelTextY, selectedTextY, selectorCentreY) are where text and the selector are drawn, not
// controls.
ToolbarColumn toolbarColumn(bool chronoEnabled, int gridCount) {
  constexpr int x = kToolbarLeftX;
  constexpr int row = kToolbarRowHeight;
  ToolbarColumn column;
  // Grid buttons appear only with more than one grid; with one, everything below moves up five
  // rows.
  column.gridButtons = gridCount > 1;
  auto& c = column.controls;
  int y = kToolbarTopY;
  c.push_back({kLanguage, "FR/EN", kIdLanguage, false, x - 10, y, 50, row});
  y += row;
  if (column.gridButtons) {
    for (const GridButton& button : kGridButtons) {
      c.push_back({button.which, button.label, button.id, false, x, y, 30, row});
      y += row;
    }
  }
  // The level text takes a row of its own, with no control in it; its y is 10 into that row.
  column.levelTextY = y + 10;
  y += row;
  c.push_back({kSmaller, "-", kIdSmaller, false, x, y, 15, row});
  c.push_back({kBigger, "+", kIdBigger, false, x + 15, y, 15, row});
  y += row;
  c.push_back({kRules, "?", kIdRules, false, x + 5, y, 20, row});
  y += row;
  c.push_back({kInfo, "I", kIdInfo, false, x + 5, y, 20, row});
  y += row + 5;
  // The hover and chrono fields both carry kIdField, so they are told apart by their kind, not
  // their id.
  c.push_back({kHover, "hover", kIdField, true, x - 10, y + 5, 50, 15});
  y += 25;
  c.push_back({kUndo, "<", kIdUndo, false, x, y, 15, row});
  c.push_back({kRedo, ">", kIdRedo, false, x + 15, y, 15, row});
  y += row;
  column.selectedTextY = y + 12;
  y += row;
  // 60 pixels are reserved for the number selector, centred 30 into them.
  column.selectorCentreY = y + 30;
  y += 60;
  c.push_back({kErase, "0", kIdErase, false, x, y, 30, row});
  y += 25;
  // With the chrono off, every control below it moves up 15 pixels.
  if (chronoEnabled) {
    c.push_back({kChrono, "chrono", kIdField, true, x - 10, y, 50, 15});
    y += 15;
  }
  y += 5;
  c.push_back({kFixed, "F", kIdFixed, false, x + 5, y, 20, row});
  y += row;
  c.push_back({kPause, "P", kIdPause, false, x + 5, y, 20, row});
  y += row;
  c.push_back({kSave, "S", kIdSave, false, x + 5, y, 20, row});
  y += row + 10;
  c.push_back({kExit, "X", kIdExit, false, x + 5, y, 20, row});
  y += row;
  // The height covers only the column; the rules buttons are appended after it with their fixed
  // page coordinates.
  column.height = y;
  c.push_back(kReturnButton);
  c.push_back(kPreviousButton);
  c.push_back(kNextButton);
  return column;
}

// Each control gets a shown flag equal to show, except the rules buttons, which this always hides;
// refresh shows them on the rules screen.
std::vector<ControlChange> showToolbarChanges(const ToolbarColumn& column, bool show) {
  std::vector<ControlChange> changes;
  for (const ControlSpec& control : column.controls) {
    changes.push_back({control.which, std::nullopt, isRulesControl(control.which) ? false : show});
  }
  return changes;
}

// The bulk of the changes is emitted only on the first call, when forced, or when the screen mode,
// the rules page or largerFits differ from the cached values. Undo and redo are emitted on every
// call.
std::vector<ControlChange> ToolbarRefresh::refresh(const ToolbarColumn& column,
                                                   const ToolbarInputs& in) {
  const bool enabled = in.screenMode != kRulesScreen;
  const bool playing = in.screenMode == kPlayingScreen;
  std::vector<ControlChange> changes;
  // enable skips controls absent from the column, so no enable change names a missing grid button
  // or chrono; show does no such check.
  const auto enable = [&](ToolbarControl which, bool on) {
    if (column.find(which) != nullptr) changes.push_back({which, on, std::nullopt});
  };
  const auto show = [&](ToolbarControl which, bool on) {
    changes.push_back({which, std::nullopt, on});
  };

  if (!seen_ || forced_ || enabled != enabled_ || playing != playing_ ||
      in.rulesPage != rulesPage_ || in.largerFits != largerFits_) {
    seen_ = true;
    forced_ = false;
    enabled_ = enabled;
    playing_ = playing;
    rulesPage_ = in.rulesPage;
    largerFits_ = in.largerFits;
    for (const ToolbarControl which :
         {kChrono, kHover, kLanguage, kGrid1, kGrid2, kGrid3, kGrid4, kGrid5}) {
      enable(which, enabled);
    }
    enable(kRules, true);
    enable(kReturn, true);
    enable(kExit, true);
    // Bigger is allowed below kMaxCellSize, and from there up to kLargestCellSize only when the
    // larger size fits.
    enable(kBigger, enabled && (in.cellSize < kMaxCellSize ||
                                (in.cellSize < kLargestCellSize && in.largerFits)));
    enable(kSmaller, enabled && in.cellSize > kMinCellSize);
    for (const ToolbarControl which : {kErase, kInfo, kFixed, kPause, kSave}) {
      enable(which, playing);
    }
    const bool rules = in.screenMode == kRulesScreen;
    // On the rules screen, next shows before the last page and previous from page 2 on.
    show(kNextPage, rules && in.rulesPage < kLastRulesPage);
    show(kPreviousPage, rules && in.rulesPage > 1);
    show(kReturn, rules);
  }
  enable(kUndo, playing && in.canUndo);
  enable(kRedo, playing && in.canRedo);
  return changes;
}

// Folds one control's changes over start in order, so a later change wins. A change whose field is
// empty leaves that flag, which lets refresh send enable and show for kReturn separately.
ControlFlags flagsAfter(const std::vector<ControlChange>& changes, ToolbarControl which,
                        ControlFlags start) {
  for (const ControlChange& change : changes) {
    if (change.which != which) continue;
    if (change.enabled) start.enabled = *change.enabled;
    if (change.shown) start.shown = *change.shown;
  }
  return start;
}

}  // namespace qiro
