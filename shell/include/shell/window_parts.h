// The main window's platform pieces made from the shell's computed data: the column's
// controls, the tooltip popup, the cursor set and the window region.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/cursor.h"
#include "platform/popup.h"
#include "platform/region.h"
#include "platform/window.h"
#include "shell/cursors.h"
#include "shell/toolbar.h"
#include "shell/tooltips.h"
#include "shell/window_layout.h"

namespace qiro {

// The push buttons and text fields of a column, made hidden on a window.
class ColumnControls {
 public:
  void build(Window& window, const ToolbarColumn& column);
  bool built() const { return !buttons_.empty(); }
  void apply(const std::vector<ControlChange>& changes);
  PushButton* button(ToolbarControl which) const;
  TextField* field(ToolbarControl which) const;

 private:
  std::map<ToolbarControl, std::unique_ptr<PushButton>> buttons_;
  std::map<ToolbarControl, std::unique_ptr<TextField>> fields_;
};

// The one tooltip popup of the run, made the first time a tooltip shows.
class TooltipPopup {
 public:
  TooltipState& state() { return state_; }
  const TooltipState& state() const { return state_; }
  // After a change of the state: shows, moves or hides the popup to match it.
  void sync();
  void hide();
  bool visible() const { return popup_ != nullptr && popup_->isVisible(); }
  const Popup* popup() const { return popup_.get(); }
  // The width of a text in the field's font.
  static int measure(TextView text);

 private:
  TooltipState state_;
  std::unique_ptr<Popup> popup_;
  std::unique_ptr<TextField> field_;
};

// The popup of a hint's sentence, beside the board: one line in a dark green frame.
class HintBubble {
 public:
  // Shows text with the popup's left edge at x and its middle at y, both on the screen, kept
  // on a screen of that size: left of left when it does not fit right of x, or when
  // leftFirst and it fits there.
  void show(TextView text, int x, int y, int left, int screenWidth, int screenHeight,
            bool leftFirst = false);
  void hide();
  bool visible() const { return popup_ != nullptr && popup_->isVisible(); }
  const std::string& text() const { return text_; }
  const Popup* popup() const { return popup_.get(); }
  // What a click on the bubble does.
  void setOnClick(std::function<void()> onClick) { onClick_ = std::move(onClick); }

 private:
  std::function<void()> onClick_;
  std::string text_;
  std::unique_ptr<Popup> popup_;
  std::unique_ptr<TextField> field_;
};

// The eleven cursors: the program's own from their masks, the system's wait and arrow.
class CursorSet {
 public:
  void create();
  void destroy();
  const Cursor* get(int id) const;

 private:
  std::array<std::optional<Cursor>, kCursorCount> cursors_;
};

// The window region of a layout, in window coordinates.
Region regionOf(const WindowRegionShape& shape);

}  // namespace qiro
