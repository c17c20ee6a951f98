// The recording surface: drawing calls as text.
#include "platform/recording_surface.h"

#include <cstdlib>
#include <string>

namespace qiro {

namespace {

// Each value gets a leading space, so {3, -4} gives " 3 -4" and the result can be appended
// straight after a call name.
std::string numbers(std::initializer_list<int> values) {
  std::string text;
  for (const int v : values)
    text += " " + std::to_string(v);
  return text;
}

}  // namespace

// Every drawing call appends exactly one line here, in call order; nothing is ever drawn.
void RecordingSurface::record(std::string call) {
  calls_.push_back(std::move(call));
}

// Width comes before colour, so a pen of width 2 and colour 255 gives " pen=2/255"; a pen marked
// none drops both.
std::string RecordingSurface::penText() const {
  return pen_.none ? " pen=none"
                   : " pen=" + std::to_string(pen_.width) + "/" + std::to_string(pen_.colour);
}

std::string RecordingSurface::brushText() const {
  return brush_.hollow ? " brush=hollow" : " brush=" + std::to_string(brush_.colour);
}

void RecordingSurface::line(int x1, int y1, int x2, int y2) {
  record("line" + numbers({x1, y1, x2, y2}) + penText());
}

// Corner coordinates follow one after another with no count, so an empty span records just
// "polygon" with the pen and brush.
void RecordingSurface::polygon(std::span<const DevicePoint> points) {
  std::string call = "polygon";
  for (const DevicePoint& p : points)
    call += numbers({p.x, p.y});
  record(call + penText() + brushText());
}

void RecordingSurface::ellipse(int left, int top, int right, int bottom) {
  record("ellipse" + numbers({left, top, right, bottom}) + penText() + brushText());
}

void RecordingSurface::rectangle(int left, int top, int right, int bottom) {
  record("rectangle" + numbers({left, top, right, bottom}) + penText() + brushText());
}

// Unlike the other shapes, a fill records the colour it is given, not the current pen or brush.
void RecordingSurface::fillRectangle(int left, int top, int right, int bottom,
                                     unsigned int colour) {
  record("fill" + numbers({left, top, right, bottom}) + " " + std::to_string(colour));
}

// The text goes between quotes, then " centred" only when centred_ is set, then font face and
// height and the text colour.
void RecordingSurface::textOut(int x, int y, std::string_view text) {
  record("text" + numbers({x, y}) + " \"" + std::string(text) + "\"" +
         (centred_ ? " centred" : "") + " font=" + font_.face + "/" + std::to_string(font_.height) +
         " colour=" + std::to_string(textColour_));
}

// Measures by a fixed rule instead of a font: every byte of text is half the height wide. A height
// of 0 counts as 16 and a negative one as its absolute value, so "abc" at height -20 measures 30
// by 20.
TextSize RecordingSurface::textSize(std::string_view text) {
  const int height = font_.height == 0 ? 16 : std::abs(font_.height);
  return {static_cast<int>(text.size()) * (height / 2), height};
}

// Only the placement and the source rectangle are recorded; the source layer's pixels are never
// read.
void RecordingSurface::blit(int x, int y, const Layer& /*source*/, int srcX, int srcY, int width,
                            int height) {
  record("blit" + numbers({x, y, srcX, srcY, width, height}));
}

// Always reports success.
bool RecordingSurface::stretchBlit(const Bitmap& /*source*/, int x, int y, int width, int height,
                                   int srcX, int srcY, int srcWidth, int srcHeight) {
  record("stretch" + numbers({x, y, width, height, srcX, srcY, srcWidth, srcHeight}));
  return true;
}

}  // namespace qiro
