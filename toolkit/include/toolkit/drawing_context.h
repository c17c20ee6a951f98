// DrawingContext: a drawing surface seen as a page, with pixel and millimetre units, a
// zoom, and an origin from which the y axis points up.
#pragma once

#include <span>

#include "text/numeric.h"
#include "text/text.h"
#include "toolkit/holders.h"

namespace qiro {

class DrawingContext {
 public:
  // Set-up.
  void setResolution(int x, int y);
  void setZoom(float factor) { zoom_ = factor; }
  // Only the base origin; setOriginMm(0, 0) moves the current origin onto it.
  void setBaseOrigin(int x, int y);
  // A screen page of width x height pixels at dotsPerInch, whose base and current origin
  // are device pixel (originX, originY), drawn on device: the set-up of every off-screen
  // drawing of a board or a page. Nothing is placed by the page's size, so it is not kept.
  void setUpScreenPage(int dotsPerInch, int width, int height, int originX, int originY,
                       Surface* device);
  // The canvas drawn on; a context whose canvas has ended draws nothing.
  void setDevice(Surface* device) { device_ = SurfaceLink(device); }

  // Conversions, truncated toward zero; pixel results stay within 16 bits.
  int mmToPixelsX(float mm) const;
  int mmToPixelsY(float mm) const;
  // Pixels at 600 dots per inch to device pixels, halves rounded up.
  int from600(int value) const;

  // Origin. The stack is a text of saved origins, most recent first, each "x,y,".
  void setOriginMm(float xMm, float yMm);
  void pushOrigin();
  // An empty stack leaves the origin where it is.
  void popOrigin();

  // Pens, brushes and fonts through the shared holders, selected into the device.
  // Each replaces what the shared holder held before.
  void setPen(int widthPx, Colour colour, PenLine line = PenLine::kSolid);
  void setPenMm(float widthMm, Colour colour);
  void setBrush(Colour colour);
  void setHollowBrush();

  // Primitives: (x, y) relative to the current origin, y up, lands on device pixel
  // (originX + x, originY - y).
  void line(int x1, int y1, int x2, int y2);
  // Every point shifted by (dx, dy) first.
  void polygon(int dx, int dy, std::span<const Point> points);
  // The ellipse in the box from (cx - rx, cy - ry) to (cx + rx, cy + ry).
  void ellipse(int cx, int cy, int rx, int ry);
  void circle(int cx, int cy, int r);
  // The corners (+-width/2, +-height/2) turned by angle degrees about the centre.
  void rotatedRectangle(int cx, int cy, float angle, int width, int height);
  // A regular hexagon whose first corner lies radius away at angle degrees, the others
  // following counter-clockwise every 60 degrees.
  void hexagon(int cx, int cy, float angle, int radius);
  // Through currentFont (selected into this context's device if it is not), with its
  // offset, centred on x or starting at x.
  void textAtMm(float xMm, float yMm, TextView text, bool centred);
  // The character 0xAE in "Times New Roman", 2 x size high and a third as wide, centred on
  // the position; it becomes the context's font.
  void registeredMark(float xMm, float yMm, float sizeMm);

  Surface* device() const { return device_.get(); }
  // The pen, brush and font the context draws with; setting a new one replaces the old, and
  // each stays from one drawing to the next through this context.
  const PenHolder& pen() const { return pen_; }
  const BrushHolder& brush() const { return brush_; }
  FontHolder& font() { return font_; }
  const FontHolder& font() const { return font_; }
  const Text& originStack() const { return originStack_; }
  int originX() const { return originX_; }
  int originY() const { return originY_; }

 private:
  float zoom_ = 1.0F;
  Text originStack_;
  SurfaceLink device_;
  PenHolder pen_;
  BrushHolder brush_;
  FontHolder font_;
  int resolutionX_ = 300;
  int resolutionY_ = 300;
  int baseOriginX_ = 0;
  int baseOriginY_ = 0;
  int originX_ = 0;
  int originY_ = 0;
};

}  // namespace qiro
