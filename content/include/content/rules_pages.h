// The nine rules and information pages: the texts of each page, drawn over its picture.
#pragma once

#include <vector>

#include "content/messages.h"
#include "platform/geometry.h"
#include "text/text.h"
#include "toolkit/drawing_context.h"

namespace qiro {

constexpr int kRulesPageCount = 9;
// The size of a page on screen, in pixels at 100 dots per inch.
constexpr int kRulesPageWidth = 800;
constexpr int kRulesPageHeight = 600;
// The page under its picture, and the band of the pictures that the upper texts stand on.
constexpr Colour kRulesPageCyan = 0xFFFF00;

// Which face a line takes: the one the previous drawing left, or one of the two faces of
// the pages.
enum class PageFace { kInherited, kTitle, kBody };

// Where a line stands from its x: starting there, centred on it, or ending there.
enum class PageAlign { kLeft, kCentre, kRight };

// One element of a page, in millimetres from the page centre, y up. A registered mark
// takes only its place and size.
struct PageLine {
  bool registeredMark = false;
  float x = 0;
  float y = 0;
  float size = 0;
  bool italic = false;
  int weight = 0;  // 0 is the normal weight
  PageAlign align = PageAlign::kLeft;
  PageFace face = PageFace::kInherited;
  Text text;
};

// The elements of page n in drawing order, in the language given; none outside 1 to 9.
std::vector<PageLine> pageLayout(int n, Language language);

// What one page leaves to the next drawn after it with the same state: the face and the
// colour of its lines. Whoever shows pages one after the other keeps one.
struct PageTextState {
  Text face;  // empty: the system's default face
  Colour lineColour = 0;
};
// What every page leaves behind, and so what the rules screen's cover lines take: the page
// number's face.
PageTextState stateAfterAPage();

// Where a text was drawn: its text cell (advance width by the font's cell height), in the
// device's pixels.
struct PageTextBox {
  Rect rect;
  Text text;
};

// One line in the shared face and line colour: height size mm, width a third of it,
// escapement angle x 10, at the font's offset; answers where it stands (nothing without a
// device).
PageTextBox drawPageLine(DrawingContext& page, const PageTextState& state, float x, float y,
                         int angle, float size, bool italic, int weight, PageAlign align,
                         TextView text);
// The texts of page n over whatever the page holds, and where each stands, in drawing
// order; nothing outside 1 to 9.
std::vector<PageTextBox> drawPageText(DrawingContext& page, PageTextState& state, int n,
                                      Language language);

// Page n as the rules screen shows it, on a context at 100 dots per inch whose origin is the
// page centre and whose device's pixel (0, 0) is the page's top left corner: a cyan fill,
// the picture stretched over 800 x 600, the texts, then the page number in the top right
// corner. Answers where every text stands, the page number last.
std::vector<PageTextBox> drawRulesPage(DrawingContext& page, PageTextState& state, int n,
                                       Language language);

}  // namespace qiro
