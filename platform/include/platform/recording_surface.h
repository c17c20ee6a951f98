// A surface that draws nothing and keeps every drawing call as a line of text, with the pen,
// brush and font of the moment: for tests that check what a painter draws, and that drawing
// twice draws the same, without an image or a font.
#pragma once

#include <string>
#include <vector>

#include "platform/surface.h"

namespace qiro {

class RecordingSurface final : public Surface {
 public:
  RecordingSurface() = default;

  // One line per drawing call, in order: "line 1 2 3 4 pen=1/0", "text 5 6 \"12\"", ...
  const std::vector<std::string>& calls() const { return calls_; }
  void clear() { calls_.clear(); }

  void setPen(const PenSpec& pen) override { pen_ = pen; }
  void setBrush(const BrushSpec& brush) override { brush_ = brush; }
  void setFont(const FontSpec& font) override { font_ = font; }
  const PenSpec& pen() const override { return pen_; }
  const BrushSpec& brush() const override { return brush_; }
  const FontSpec& font() const override { return font_; }
  void setTextColour(unsigned int colour) override { textColour_ = colour; }
  void setTextBackground(unsigned int /*colour*/, bool /*opaque*/) override {}
  void setTextCentred(bool centred) override { centred_ = centred; }
  void setTextHalo(std::optional<unsigned int> /*colour*/) override {}
  void setEdges(Edges edges) override { edges_ = edges; }
  Edges edges() const override { return edges_; }
  void line(int x1, int y1, int x2, int y2) override;
  void polygon(std::span<const DevicePoint> points) override;
  void ellipse(int left, int top, int right, int bottom) override;
  void rectangle(int left, int top, int right, int bottom) override;
  void fillRectangle(int left, int top, int right, int bottom, unsigned int colour) override;
  void textOut(int x, int y, std::string_view text) override;
  // Half the font's height per character, the height itself high (16 for a default font).
  TextSize textSize(std::string_view text) override;
  void blit(int x, int y, const Layer& source, int srcX, int srcY, int width, int height) override;
  bool stretchBlit(const Bitmap& source, int x, int y, int width, int height, int srcX, int srcY,
                   int srcWidth, int srcHeight) override;

 private:
  void record(std::string call);
  std::string penText() const;
  std::string brushText() const;

  std::vector<std::string> calls_;
  PenSpec pen_;
  BrushSpec brush_;
  FontSpec font_;
  unsigned int textColour_ = 0;
  bool centred_ = false;
  Edges edges_ = Edges::kSmooth;
};

}  // namespace qiro
