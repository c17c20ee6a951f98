// The control column at the left of the main window: its controls in creation order, the
// texts drawn between them, and which controls are enabled and shown.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace qiro {

// Command ids of the controls; the main window dispatches on them.
constexpr int kIdUndo = 8;
constexpr int kIdRedo = 9;
constexpr int kIdBigger = 10;
constexpr int kIdInfo = 12;
constexpr int kIdErase = 13;
constexpr int kIdFirstNumber = 14;  // the selector's numbers 1 to 6 are ids 14 to 19
constexpr int kIdPause = 20;
constexpr int kIdSmaller = 21;
constexpr int kIdExit = 22;
constexpr int kIdReturn = 23;
constexpr int kIdRules = 24;
constexpr int kIdPreviousPage = 25;
constexpr int kIdNextPage = 26;
constexpr int kIdFixed = 27;
constexpr int kIdField = 28;  // both text fields
constexpr int kIdSave = 29;
constexpr int kIdGrid5 = 30;
constexpr int kIdGrid2 = 31;
constexpr int kIdGrid4 = 32;
constexpr int kIdGrid3 = 33;
constexpr int kIdGrid1 = 34;
constexpr int kIdLanguage = 36;

// Every control of the column, in creation order.
enum class ToolbarControl {
  kLanguage,
  kGrid1,
  kGrid2,
  kGrid3,
  kGrid4,
  kGrid5,
  kSmaller,
  kBigger,
  kRules,
  kInfo,
  kHover,
  kUndo,
  kRedo,
  kErase,
  kChrono,
  kFixed,
  kPause,
  kSave,
  kExit,
  kReturn,
  kPreviousPage,
  kNextPage,
};
constexpr int kToolbarControlCount = 22;

// One control: a push button with its label, or a read-only text field (label "hover" or
// "chrono", never shown). Client pixels, (x, y) the top left corner.
struct ControlSpec {
  ToolbarControl which = ToolbarControl::kLanguage;
  std::string_view label;
  int id = 0;
  bool field = false;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool contains(int px, int py) const {
    return px >= x && px <= x + width && py >= y && py <= y + height;
  }
};

// The column as it is laid out for one set of options.
struct ToolbarColumn {
  std::vector<ControlSpec> controls;
  int levelTextY = 0;     // centre of the level text
  int selectedTextY = 0;  // centre of the selected number
  int selectorCentreY = 0;
  int height = 0;  // the bottom of the last control of the playing screen
  bool gridButtons = false;
  // The control, or null when this column has none of that kind.
  const ControlSpec* find(ToolbarControl which) const;
};

// The level text's rectangle, bounds inside: the panel's width, in the row between the grid
// buttons and "-", clear of both rows of buttons. A click there opens the level menu.
struct LevelTextBox {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
  bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};
LevelTextBox levelTextBox(const ToolbarColumn& column);

// The grid buttons exist only when there is more than one grid to choose; the chronometer
// field only when the chronometer is on. Everything below an absent control moves up.
ToolbarColumn toolbarColumn(bool chronoEnabled, int gridCount);

// A wanted change of one control; what is not set is left as it is.
struct ControlChange {
  ToolbarControl which = ToolbarControl::kLanguage;
  std::optional<bool> enabled;
  std::optional<bool> shown;
  friend bool operator==(const ControlChange&, const ControlChange&) = default;
};

// The changes showToolbar makes: the playing controls take the show flag, the three
// controls of the rules screen are always hidden.
std::vector<ControlChange> showToolbarChanges(const ToolbarColumn& column, bool show);

// What the enabled and shown states depend on.
struct ToolbarInputs {
  int screenMode = 1;
  int rulesPage = 1;
  int cellSize = 40;
  // The window laid out one zoom step larger would still fit the screen.
  bool largerFits = false;
  bool chronoEnabled = true;
  bool canUndo = false;
  bool canRedo = false;
};

// Remembers what the last refresh applied, so most refreshes (one per paint) only touch undo
// and redo.
class ToolbarRefresh {
 public:
  // The next refresh applies everything again (after a size change).
  void force() { forced_ = true; }
  std::vector<ControlChange> refresh(const ToolbarColumn& column, const ToolbarInputs& in);

 private:
  bool seen_ = false;
  bool forced_ = false;
  bool enabled_ = false;
  bool playing_ = false;
  int rulesPage_ = 0;
  bool largerFits_ = false;
};

// The state a control ends in after the changes, starting from enabled and hidden.
struct ControlFlags {
  bool enabled = true;
  bool shown = false;
};
ControlFlags flagsAfter(const std::vector<ControlChange>& changes, ToolbarControl which,
                        ControlFlags start = {});

}  // namespace qiro
