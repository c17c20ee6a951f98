// The three off-screen layers behind the board's paint: the blank layer, the board's
// background drawn on a copy of it, and the frame rebuilt from the background at every paint.
#pragma once

#include <functional>
#include <optional>

#include "platform/canvas.h"

namespace qiro {

// The blank layer's fill and outline.
constexpr unsigned int kBlankFill = 0xFFFF00;  // cyan
constexpr unsigned int kBlankOutline = 0x000000;

class BoardBuffers {
 public:
  using Drawing = std::function<void(Canvas&)>;

  // Every layer goes when the client size is not the one the layers were made for.
  void fitTo(int width, int height);
  // The blank layer, and the two made from it.
  void dropAll();
  // The background, and the frame made from it.
  void dropBackground();

  // The background, made from the blank layer (made first when missing) and drawn on by
  // drawBackground, unless it is still valid.
  const Layer& background(const Drawing& drawBackground);
  // A fresh copy of the background, drawn on by drawContent.
  const Layer& frame(const Drawing& drawBackground, const Drawing& drawContent);

  bool blankValid() const { return blank_.has_value(); }
  bool backgroundValid() const { return background_.has_value(); }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  const Layer& blank();

  int width_ = 0;
  int height_ = 0;
  std::optional<Layer> blank_;
  std::optional<Layer> background_;
  std::optional<Layer> frame_;
};

// A copy of a layer.
Layer copyOf(const Layer& layer);

}  // namespace qiro
