// Platform controls, popup, cursors and region from the shell's data.
#include "shell/window_parts.h"

#include <algorithm>
#include <cstdint>

#include "platform/canvas.h"
#include "render/palette.h"

namespace qiro {

// Each spec becomes either a field or a button, keyed by which; a later spec with the same key
// replaces the earlier control.
void ColumnControls::build(Window& window, const ToolbarColumn& column) {
  for (const ControlSpec& c : column.controls) {
    const Rect rect{c.x, c.y, c.width, c.height};
    if (c.field) {
      // The chronometer's text changes length as time goes; centred, it needs no blanks to
      // stay in the middle, and every pixel of the field is room for it.
      const TextFieldStyle style{.bordered = true, .centred = c.which == ToolbarControl::kChrono};
      fields_[c.which] = std::make_unique<TextField>(window, rect, style);
    } else {
      buttons_[c.which] = std::make_unique<PushButton>(window, c.label, c.id, rect);
    }
  }
}

// Only the optional parts a change sets are applied. Buttons are searched first, then fields, and
// a key found in neither is skipped.
void ColumnControls::apply(const std::vector<ControlChange>& changes) {
  for (const ControlChange& change : changes) {
    if (PushButton* b = button(change.which)) {
      if (change.enabled) b->setEnabled(*change.enabled);
      if (change.shown) *change.shown ? b->show() : b->hide();
    } else if (TextField* f = field(change.which)) {
      if (change.enabled) f->setEnabled(*change.enabled);
      if (change.shown) *change.shown ? f->show() : f->hide();
    }
  }
}

PushButton* ColumnControls::button(ToolbarControl which) const {
  const auto it = buttons_.find(which);
  // Null for an absent key, which lets apply fall through to the fields.
  return it == buttons_.end() ? nullptr : it->second.get();
}

TextField* ColumnControls::field(ToolbarControl which) const {
  const auto it = fields_.find(which);
  return it == fields_.end() ? nullptr : it->second.get();
}

int TooltipPopup::measure(TextView text) {
  return textFieldTextWidth(text.view());
}

void TooltipPopup::sync() {
  if (!state_.visible()) {
    hide();
    return;
  }
  const TooltipRect& w = state_.window();
  const TooltipRect& f = state_.field();
  // The popup and its field are made on the first visible sync. Later syncs only set the text and
  // move both.
  if (!popup_) {
    // A one-pixel grey frame round the field.
    popup_ = std::make_unique<Popup>(Rect{w.x, w.y, w.width, w.height}, 0x999999);
    field_ = std::make_unique<TextField>(*popup_, Rect{f.x, f.y, f.width, f.height},
                                         TextFieldStyle{.bordered = true, .centred = true});
  }
  field_->setText(state_.text().view());
  field_->place({f.x, f.y, f.width, f.height});
  popup_->place({w.x, w.y, w.width, w.height});
  popup_->show();
}

void TooltipPopup::hide() {
  // The state is cleared as well, so a later sync stays hidden.
  state_.hide();
  if (popup_) popup_->hide();
}

void HintBubble::show(TextView text, int x, int y, int left, int screenWidth, int screenHeight,
                      bool leftFirst) {
  constexpr int kFrame = 2;
  constexpr int kMargin = 8;
  constexpr int kFieldHeight = 22;
  constexpr int kGap = 8;
  text_ = std::string(text.view());
  // The field gets the text width plus a margin on each side, and the bubble adds a frame around
  // it.
  const int fieldWidth = textFieldTextWidth(text_) + 2 * kMargin;
  const int width = fieldWidth + 2 * kFrame;
  const int height = kFieldHeight + 2 * kFrame;
  const int onLeft = left - kGap - width;
  int at = x + kGap;
  // By default the bubble sits right of x. It goes left of left when it would pass the screen
  // edge, or when leftFirst is set and it fits there: with x 700, width 150 and screen 800, 858 is
  // past the edge.
  if (at + width > screenWidth || (leftFirst && onLeft >= 0)) at = onLeft;
  // The max keeps the clamp's upper bound at or above 0, so a bubble wider than the screen starts
  // at 0.
  at = std::clamp(at, 0, std::max(0, screenWidth - width));
  const int top = std::clamp(y - height / 2, 0, std::max(0, screenHeight - height));
  if (!popup_) {
    popup_ = std::make_unique<Popup>(Rect{at, top, width, height}, kHintColour);
    // The handler reads onClick_ at click time, so it may be set after the bubble is shown.
    popup_->setOnClick([this] {
      if (onClick_) onClick_();
    });
    field_ = std::make_unique<TextField>(*popup_, Rect{kFrame, kFrame, fieldWidth, kFieldHeight},
                                         TextFieldStyle{.bordered = false, .centred = true});
  }
  field_->setText(text_);
  field_->place({kFrame, kFrame, fieldWidth, kFieldHeight});
  popup_->place({at, top, width, height});
  popup_->show();
}

void HintBubble::hide() {
  text_.clear();
  if (popup_) popup_->hide();
}

void CursorSet::create() {
  for (int id = 0; id < kCursorCount; ++id) {
    if (id == kWaitCursor) {
      cursors_[id] = Cursor::wait();
    } else if (id == kArrowCursor) {
      cursors_[id] = Cursor::arrow();
    } else {
      const CursorMasks masks = programCursor(id);
      std::array<std::uint8_t, Cursor::kMaskBytes> andBytes{};
      std::array<std::uint8_t, Cursor::kMaskBytes> xorBytes{};
      for (int row = 0; row < kCursorSize; ++row) {
        for (int b = 0; b < 4; ++b) {
          // Each row is a 32-bit mask split most significant byte first: b 0 shifts by 24 and
          // takes the top byte.
          const int shift = 24 - 8 * b;
          andBytes[row * 4 + b] = static_cast<std::uint8_t>(masks.andMask[row] >> shift);
          xorBytes[row * 4 + b] = static_cast<std::uint8_t>(masks.xorMask[row] >> shift);
        }
      }
      cursors_[id] = Cursor::fromMasks(andBytes, xorBytes, {masks.hotX, masks.hotY});
    }
  }
}

void CursorSet::destroy() {
  for (auto& cursor : cursors_)
    cursor.reset();
}

const Cursor* CursorSet::get(int id) const {
  // Null for an out-of-range id, or for a cursor not made or already destroyed.
  if (id < 0 || id >= kCursorCount || !cursors_[id]) return nullptr;
  return &*cursors_[id];
}

Region regionOf(const WindowRegionShape& shape) {
  const auto rectangle = [](const RegionRect& r) {
    return Region::rectangle({r.x, r.y, r.width, r.height});
  };
  Region board;
  for (const RegionPolygon& hexagon : shape.board.hexagons)
    board.unite(Region::polygon(hexagon));
  for (const RegionPolygon& arrow : shape.board.arrows)
    board.unite(Region::polygon(arrow));
  // Board shapes are united and then clipped, as BoardRegionShape::contains tests them; the title
  // stub and column are not clipped.
  board.intersect(rectangle(shape.board.clip));
  Region region = rectangle(shape.titleStub);
  region.unite(rectangle(shape.column));
  region.unite(board);
  return region;
}

}  // namespace qiro
