// The board's background layer and the frame made from it.
#include "shell/board_buffers.h"

namespace qiro {

void BoardBuffers::fitTo(int width, int height) {
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  dropAll();
}

void BoardBuffers::dropAll() {
  // The blank ground is made afresh with each background: nothing else keeps it.
  dropBackground();
}

void BoardBuffers::dropBackground() {
  background_.reset();
}

void BoardBuffers::setGround(Colour fill, Colour outline) {
  if (fill == fill_ && outline == outline_) return;
  fill_ = fill;
  outline_ = outline;
  dropAll();
}

void BoardBuffers::paintFrame(Canvas& target, const Drawing& drawBackground,
                              const Drawing& drawContent) {
  if (!background_) {
    background_.emplace(width_, height_, fill_);
    Canvas canvas(*background_);
    canvas.setPen({.width = 1, .colour = outline_});
    canvas.setBrush({.colour = fill_});
    canvas.rectangle(0, 0, width_, height_);
    if (drawBackground) drawBackground(canvas);
  }
  target.blit(0, 0, *background_, 0, 0, width_, height_);
  if (drawContent) drawContent(target);
}

}  // namespace qiro
