// The drawing interface of the program: what the board, the pages, the pictures and the
// panels draw through. The platform's canvas draws it on images and windows; a recording
// surface keeps it for tests; a printer would be one more. Colours are 0x00BBGGRR values;
// coordinates are device pixels, y downward.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace qiro {

// A geometric solid pen: round ends and joins, width in pixels (0 draws one pixel wide).
// How a pen's line runs: whole, in dashes, or in dots.
enum class PenLine { kSolid, kDashed, kDotted };

struct PenSpec {
  int width = 1;
  unsigned int colour = 0;
  bool none = false;  // draws no outline at all
  PenLine line = PenLine::kSolid;
  friend bool operator==(const PenSpec&, const PenSpec&) = default;
};

struct BrushSpec {
  unsigned int colour = 0xFFFFFF;
  bool hollow = false;  // fills nothing
  friend bool operator==(const BrushSpec&, const BrushSpec&) = default;
};

// Height is the character cell height in pixels (a negative height is the height of the
// characters alone, 0 a default); width the average character width (0 for the face's
// own proportion); escapement in tenths of a degree, counter-clockwise; weight 100 to 900
// (0 is the normal weight). "Arial", "Helvetica" and "Times New Roman" resolve to faces
// with the same metrics; a face that is not installed falls back to a similar one.
struct FontSpec {
  int height = 0;
  int width = 0;
  int escapement = 0;
  bool italic = false;
  int weight = 400;
  std::string face = "Arial";
  friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

struct TextSize {
  int width = 0;
  int height = 0;
};

// How a surface treats the edges of what it draws.
enum class Edges {
  // Blended into what lies under them, so slanted lines, curves and letters look even.
  kSmooth,
  // Whole pixels of the drawing colour only, so every pixel is predictable: for bit masks
  // and for tests that count pixels.
  kExact,
};

class Layer;
class Bitmap;

// The pen, brush and font stay until replaced. Texts are bytes of the Western European code
// page. Coordinates name whole pixels: a line or outline of odd width is centred on the
// pixels it names, one of even width on their top left edges, so a level line of width w
// covers w rows, smooth or exact; its slanted edges and ends are what smooth drawing
// blends. Boxes (left, top, right, bottom) leave out their right column and bottom row, so
// a box of width w covers w pixels.
class Surface {
 public:
  virtual ~Surface();
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  virtual void setPen(const PenSpec& pen) = 0;
  virtual void setBrush(const BrushSpec& brush) = 0;
  virtual void setFont(const FontSpec& font) = 0;
  virtual const PenSpec& pen() const = 0;
  virtual const BrushSpec& brush() const = 0;
  virtual const FontSpec& font() const = 0;
  virtual void setTextColour(unsigned int colour) = 0;
  // Opaque text paints its background box in the background colour first.
  virtual void setTextBackground(unsigned int colour, bool opaque) = 0;
  // Centred: the reference point is the top centre of the text, else its top left.
  virtual void setTextCentred(bool centred) = 0;
  // A halo is a rim of that colour round every letter, drawn just before the letters, so
  // a text stays whole and readable over lines; none when empty (the start).
  virtual void setTextHalo(std::optional<unsigned int> colour) = 0;
  // From the next drawing on; a shape a few pixels across stays crisp only when exact.
  virtual void setEdges(Edges edges) = 0;
  virtual Edges edges() const = 0;

  // Both end points are drawn.
  virtual void line(int x1, int y1, int x2, int y2) = 0;
  // Filled with the brush, outlined with the pen.
  virtual void polygon(std::span<const DevicePoint> points) = 0;
  // The ellipse inside the box, filled with the brush, outlined with the pen.
  virtual void ellipse(int left, int top, int right, int bottom) = 0;
  // Filled with the brush, outlined with the pen.
  virtual void rectangle(int left, int top, int right, int bottom) = 0;
  // In one colour, without pen or brush.
  virtual void fillRectangle(int left, int top, int right, int bottom, unsigned int colour) = 0;
  // The reference point (x, y) is the top left or top centre of the text, turned with the
  // text by the font's escapement.
  virtual void textOut(int x, int y, std::string_view text) = 0;
  // The advance width and the cell height of the text in the current font.
  virtual TextSize textSize(std::string_view text) = 0;
  // Copies a rectangle of a layer here, unscaled.
  virtual void blit(int x, int y, const Layer& source, int srcX, int srcY, int width,
                    int height) = 0;
  // Copies the source rectangle of a bitmap onto the destination rectangle, scaled
  // (nearest pixel); answers false when there was nothing to copy.
  virtual bool stretchBlit(const Bitmap& source, int x, int y, int width, int height, int srcX,
                           int srcY, int srcWidth, int srcHeight) = 0;

 protected:
  Surface();

 private:
  friend class SurfaceLink;
  std::shared_ptr<Surface*> self_;  // expires with the surface; see SurfaceLink
};

// Remembers a surface without owning it and knows when it is gone: the drawing objects
// that live for the whole run are selected into surfaces that live for one paint.
class SurfaceLink {
 public:
  SurfaceLink() = default;
  explicit SurfaceLink(Surface* surface);
  // Null when no surface was given or it has been destroyed since.
  Surface* get() const;

 private:
  std::weak_ptr<Surface*> surface_;
};

}  // namespace qiro
