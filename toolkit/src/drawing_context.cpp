// The drawing context: page units, the origin and its stack, and the primitives.
#include "toolkit/drawing_context.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "text/scratch.h"
#include "text/tokens.h"
#include "toolkit/rotation.h"

namespace qiro {

namespace {

constexpr double kMmPerInch = 25.4;

}  // namespace

// ---- Set-up

void DrawingContext::setResolution(int x, int y) {
  resolutionX_ = x;
  resolutionY_ = y;
}

// The order matters: setOriginMm computes the current origin from the base origin, so the base
// origin must be set first. Width and height are ignored.
void DrawingContext::setUpScreenPage(int dotsPerInch, int /*width*/, int /*height*/, int originX,
                                     int originY, Surface* device) {
  setResolution(dotsPerInch, dotsPerInch);
  setBaseOrigin(originX, originY);
  setOriginMm(0, 0);
  setDevice(device);
}

void DrawingContext::setBaseOrigin(int x, int y) {
  baseOriginX_ = x;
  baseOriginY_ = y;
}

// ---- Conversions

// The product is taken in single precision, as the page sizes were always computed, so
// that 25.4 mm at 100 dots per inch is 100 pixels and not 99.
int DrawingContext::mmToPixelsX(float mm) const {
  // At 300 dots per inch and zoom 1, 10 mm gives 3000 / 25.4 = 118.11, truncated to 118.
  return truncToShort(static_cast<double>(static_cast<float>(resolutionX_) * mm * zoom_) /
                      kMmPerInch);
}

int DrawingContext::mmToPixelsY(float mm) const {
  return truncToShort(static_cast<double>(static_cast<float>(resolutionY_) * mm * zoom_) /
                      kMmPerInch);
}

int DrawingContext::from600(int value) const {
  // round(value x dpi / 600), halves up, in whole numbers: floor((2 v dpi + 600) / 1200).
  const std::int64_t twice = 2 * static_cast<std::int64_t>(value) * resolutionX_ + 600;
  std::int64_t result = twice / 1200;
  // Integer division truncates toward zero, so an inexact negative quotient is lowered by one to
  // make it a floor: value -2 at 300 gives -600, hence 0 - 1 = -1.
  if (twice % 1200 != 0 && twice < 0) --result;
  return truncToShort(static_cast<double>(result));
}

// ---- Origin

void DrawingContext::setOriginMm(float xMm, float yMm) {
  originX_ = baseOriginX_ + mmToPixelsX(xMm);
  // The y offset is subtracted because page y grows upward while device y grows downward.
  originY_ = baseOriginY_ - mmToPixelsY(yMm);
}

void DrawingContext::pushOrigin() {
  Text stack;
  // The new pair goes in front of the old stack: origin (10, -5) pushed on "3,4," gives
  // "10,-5,3,4,".
  stack.assign(numberText(originX_), ",", numberText(originY_));
  stack.append(",", originStack_);
  originStack_.adopt(std::move(stack));
}

void DrawingContext::popOrigin() {
  if (originStack_.isEmpty()) return;
  // x is read before y because pushOrigin writes x first.
  originX_ = popInteger(originStack_);
  originY_ = popInteger(originStack_);
}

// ---- Pens, brushes

void DrawingContext::setPen(int widthPx, Colour colour, PenLine line) {
  PenHolder& pen = pen_;
  pen.create(widthPx, colour, line);
  // Without a device the pen is still created and kept, but nothing is selected.
  if (Surface* canvas = device()) pen.select(*canvas);
}

void DrawingContext::setPenMm(float widthMm, Colour colour) {
  // The millimetre width is converted with the horizontal resolution.
  setPen(mmToPixelsX(widthMm), colour);
}

void DrawingContext::setBrush(Colour colour) {
  BrushHolder& brush = brush_;
  brush.createSolid(colour);
  if (Surface* canvas = device()) brush.select(*canvas);
}

void DrawingContext::setHollowBrush() {
  BrushHolder& brush = brush_;
  brush.createHollow();
  if (Surface* canvas = device()) brush.select(*canvas);
}

// ---- Primitives

void DrawingContext::line(int x1, int y1, int x2, int y2) {
  if (Surface* canvas = device()) {
    canvas->line(originX_ + x1, originY_ - y1, originX_ + x2, originY_ - y2);
  }
}

void DrawingContext::polygon(int dx, int dy, std::span<const Point> points) {
  Surface* canvas = device();
  if (canvas == nullptr) return;
  std::vector<DevicePoint> onDevice;
  onDevice.reserve(points.size());
  for (const Point& p : points) {
    // dy is added before the flip, so a positive dy moves points up on the device.
    onDevice.push_back({originX_ + p.x + dx, originY_ - (p.y + dy)});
  }
  canvas->polygon(onDevice);
}

void DrawingContext::ellipse(int cx, int cy, int rx, int ry) {
  if (Surface* canvas = device()) {
    // Up on the page is down on the device, so the box's top edge comes from cy + ry: origin (100,
    // 100) with centre (0, 0) and radius 10 gives the box (90, 90) to (110, 110).
    canvas->ellipse(originX_ + cx - rx, originY_ - (cy + ry), originX_ + cx + rx,
                    originY_ - (cy - ry));
  }
}

void DrawingContext::circle(int cx, int cy, int r) {
  ellipse(cx, cy, r, r);
}

void DrawingContext::rotatedRectangle(int cx, int cy, float angle, int width, int height) {
  // The halves are kept in float so that an odd width still places its corners half a pixel off
  // the centre before truncation.
  const float halfW = static_cast<float>(width) / 2.0F;
  const float halfH = static_cast<float>(height) / 2.0F;
  const std::array<std::array<float, 2>, 4> corners = {
      {{-halfW, -halfH}, {halfW, -halfH}, {halfW, halfH}, {-halfW, halfH}}};
  Rotation rotation;
  rotation.setAngle(angle);
  std::array<Point, 5> points{};
  for (std::size_t i = 0; i < corners.size(); ++i) {
    rotation.turn(corners[i][0], corners[i][1]);
    points[i] = {cx + truncToShort(rotation.x()), cy + truncToShort(rotation.y())};
  }
  // A fifth point repeats the first so the outline is closed.
  points[4] = points[0];
  polygon(0, 0, points);
}

void DrawingContext::hexagon(int cx, int cy, float angle, int radius) {
  // The corner arithmetic of the tiling: two corners rounded, the other four derived from
  // them, so opposite corners are exactly opposite.
  const float t = angle * std::numbers::pi_v<float> / 180.0F;
  const float sixty = std::numbers::pi_v<float> / 3.0F;
  const auto r = static_cast<float>(radius);
  const Point a{roundToShort(r * std::cos(t)), roundToShort(r * std::sin(t))};
  const Point b{roundToShort(r * std::cos(t + sixty)), roundToShort(r * std::sin(t + sixty))};
  // For a regular hexagon the third corner equals the second minus the first, so c is derived
  // rather than rounded. With radius 10 at angle 0: a = (10, 0), b = (5, 9), c = (-5, 9), followed
  // by (-10, 0), (-5, -9) and (5, -9).
  const Point c{b.x - a.x, b.y - a.y};
  const std::array<Point, 7> offsets = {
      a, b, c, Point{-a.x, -a.y}, Point{-b.x, -b.y}, Point{-c.x, -c.y}, a};
  std::array<Point, 7> points{};
  for (std::size_t i = 0; i < offsets.size(); ++i) {
    points[i] = {cx + offsets[i].x, cy + offsets[i].y};
  }
  polygon(0, 0, points);
}

void DrawingContext::textAtMm(float xMm, float yMm, TextView text, bool centred) {
  Surface* canvas = device();
  if (canvas == nullptr) return;
  FontHolder& font = font_;
  // The font is selected again only when it is not already selected into this canvas.
  if (!font.selectedInto(*canvas)) font.select(*canvas);
  font.setCentred(centred);
  font.textOutWithOffset(originX_ + mmToPixelsX(xMm), originY_ - mmToPixelsY(yMm), text);
}

void DrawingContext::registeredMark(float xMm, float yMm, float sizeMm) {
  // Both the height and the width come from the horizontal resolution; a height of 100 pixels
  // gives a width of 33.
  const int height = mmToPixelsX(2.0F * sizeMm);
  font_.createWithOffset(height, height / 3, 0, false, 0, "Times New Roman");
  textAtMm(xMm, yMm, "\xAE", true);
}

}  // namespace qiro
