// The tooltips of the control column: their texts per screen and language, and the state of
// the one tooltip popup (hot rectangles, the id under the mouse, what is on display).
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "shell/toolbar.h"
#include "text/text.h"

namespace qiro {

// The id of selector digit n is the number base + n; before the first registration the base
// names no text, so the selector has no tooltip.
constexpr int kUnregisteredNumberBase = 777;
constexpr int kNumberBase = 13;
// The places that show a value rather than act: the level text and the two text fields. Their
// tooltip ids are no command's (the fields share their control id).
constexpr int kTipLevel = 40;
constexpr int kTipHover = 41;
constexpr int kTipChrono = 42;
// The popup's text field inside the popup, and the popup's height.
constexpr int kTooltipFieldX = 1;
constexpr int kTooltipFieldY = 1;
constexpr int kTooltipFieldHeight = 18;
constexpr int kTooltipHeight = kTooltipFieldHeight + 2;

struct TooltipText {
  int id = 0;
  Text text;  // Western European code page, with two spaces on either side
};

// The texts of the rules screen (return, previous and next page) or of the playing screen
// (its buttons, selector digits, level text and fields), in English or French, in
// registration order.
std::vector<TooltipText> tooltipTexts(bool rulesScreen, bool english);

// A client rectangle, bounds included.
struct HotRect {
  int id = 0;
  int xMin = 0;
  int xMax = 0;
  int yMin = 0;
  int yMax = 0;
  bool contains(int x, int y) const { return x >= xMin && x <= xMax && y >= yMin && y <= yMax; }
};

// Screen pixels.
struct TooltipRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const TooltipRect&, const TooltipRect&) = default;
};

// Everything about the tooltip but its window: the popup shows `text` at `window` while
// `visible`, with its text field `field` wide. The window side reads this after each call.
class TooltipState {
 public:
  void setOffset(int x, int y) {
    offsetX_ = x;
    offsetY_ = y;
  }
  void addHotRect(const HotRect& rect) { hotRects_.push_back(rect); }
  void addText(int id, TextView text);
  // The text followed by n in decimal.
  void addTextWithNumber(int id, TextView text, int n);
  // Texts, the text on display and both ids.
  void clearTexts();
  void hide() { visible_ = false; }
  // The base, a hidden popup, and the texts of the screen and language.
  void registerTexts(bool rulesScreen, bool english);
  // A control that is not shown has no tooltip until the texts are registered again.
  void forget(int id) { texts_.erase(id); }

  // The mouse at client point (x, y); selectorDigit is the selector's digit there (0 for
  // none). Answers whether the popup is to be shown at the point.
  bool checkPoint(int x, int y, int selectorDigit);
  // The popup at screen point (x, y) plus the offset, sized by measure (the width in pixels
  // of a text in the field's font). Within one hot rectangle the popup does not follow the
  // mouse. Answers whether anything changed that the window must show.
  bool showAt(int x, int y, const std::function<int(TextView)>& measure);

  int numberBase() const { return numberBase_; }
  int currentId() const { return currentId_; }
  int shownId() const { return shownId_; }
  const Text& text() const { return text_; }
  bool visible() const { return visible_; }
  const TooltipRect& window() const { return window_; }
  const TooltipRect& field() const { return field_; }
  const std::vector<HotRect>& hotRects() const { return hotRects_; }
  // The text of id, or null.
  const Text* textOf(int id) const;

 private:
  std::vector<HotRect> hotRects_;
  std::map<int, Text> texts_;
  int currentId_ = 0;
  int shownId_ = 0;
  Text text_;
  int numberBase_ = kUnregisteredNumberBase;
  TooltipRect window_;
  TooltipRect field_{kTooltipFieldX, kTooltipFieldY, 100, kTooltipFieldHeight};
  int offsetX_ = 15;
  int offsetY_ = 20;
  bool visible_ = false;
};

// Every control of the column, in creation order, as a hot rectangle: a button by its id, the
// level text (the panel's width, between the grid buttons and "-") and the two text fields by
// their tooltip ids.
void registerHotRects(TooltipState& tooltip, const ToolbarColumn& column);

}  // namespace qiro
