// The platform's drawing surface: off-screen layers, bitmaps from the program's resources,
// and a canvas that draws on either with pens, brushes and fonts.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "platform/surface.h"

namespace qiro {

// Draws on a layer (later also on a window). A canvas must not outlive what it draws on,
// and only one canvas at a time draws on a layer (a second one draws nothing).
class Canvas final : public Surface {
 public:
  explicit Canvas(Layer& layer, Edges edges = Edges::kSmooth);
  ~Canvas() override;
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  void setPen(const PenSpec& pen) override;
  void setBrush(const BrushSpec& brush) override;
  void setFont(const FontSpec& font) override;
  const PenSpec& pen() const override;
  const BrushSpec& brush() const override;
  const FontSpec& font() const override;
  void setTextColour(unsigned int colour) override;
  void setTextBackground(unsigned int colour, bool opaque) override;
  void setTextCentred(bool centred) override;
  void setTextHalo(std::optional<unsigned int> colour) override;
  void setEdges(Edges edges) override;
  Edges edges() const override;
  void line(int x1, int y1, int x2, int y2) override;
  void polygon(std::span<const DevicePoint> points) override;
  void ellipse(int left, int top, int right, int bottom) override;
  void rectangle(int left, int top, int right, int bottom) override;
  void fillRectangle(int left, int top, int right, int bottom, unsigned int colour) override;
  void textOut(int x, int y, std::string_view text) override;
  TextSize textSize(std::string_view text) override;
  void blit(int x, int y, const Layer& source, int srcX, int srcY, int width, int height) override;
  bool stretchBlit(const Bitmap& source, int x, int y, int width, int height, int srcX, int srcY,
                   int srcWidth, int srcHeight) override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// An off-screen image that canvases draw on.
class Layer {
 public:
  // Filled with fill; a width or height below 1 gives an empty layer that nothing draws on.
  Layer(int width, int height, unsigned int fill = 0xFFFFFF);
  ~Layer();
  Layer(Layer&&) noexcept;
  Layer& operator=(Layer&&) noexcept;
  int width() const;
  int height() const;
  // The colour at (x, y); 0 outside the layer.
  unsigned int pixel(int x, int y) const;
  // The file is replaced only once the new one is whole and on the disk; a failed write
  // leaves it as it was. Answers whether it was written.
  bool savePng(std::string_view path) const;
  // An uncompressed 8-bit BMP with a 256-entry colour table. A layer of up to 256 colours
  // keeps every colour exactly; in a layer of more, the 256 most frequent colours keep
  // exactly (the flat colours of a drawing) and every other pixel takes the nearest of
  // them. The file is replaced only once it is complete. Answers whether it was written.
  bool saveBmp(std::string_view path) const;

  // The image behind the layer, for the platform's own sources.
  struct Image;
  Image& image() const { return *image_; }

 private:
  std::unique_ptr<Image> image_;
};

// A picture from the program's embedded resources, by number.
class Bitmap {
 public:
  // The picture ":/bitmaps/<id>.bmp"; null when the resource does not exist or cannot be
  // read.
  static std::unique_ptr<Bitmap> load(int id);
  // The picture ":/bitmaps/<id>.rgba": plain RGBA pixels, rows from the top, stored
  // uncompressed, shown from the program's image without a decoder or a copy; null when it
  // is missing, compressed, or not width x height.
  static std::unique_ptr<Bitmap> loadPixels(int id, int width, int height);
  ~Bitmap();
  int width() const;
  int height() const;

  // The image behind the bitmap, for the platform's own sources.
  struct Image;
  Image& image() const { return *image_; }

 private:
  Bitmap();
  std::unique_ptr<Image> image_;
};

}  // namespace qiro
