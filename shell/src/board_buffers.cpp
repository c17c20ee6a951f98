// The board buffers and what drops them.
#include "shell/board_buffers.h"

namespace qiro {

Layer copyOf(const Layer& layer) {
  Layer copy(layer.width(), layer.height());
  Canvas canvas(copy);
  canvas.blit(0, 0, layer, 0, 0, layer.width(), layer.height());
  return copy;
}

void BoardBuffers::fitTo(int width, int height) {
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  dropAll();
}

void BoardBuffers::dropAll() {
  blank_.reset();
  dropBackground();
}

void BoardBuffers::dropBackground() {
  background_.reset();
  frame_.reset();
}

const Layer& BoardBuffers::blank() {
  if (!blank_) {
    blank_.emplace(width_, height_, kBlankFill);
    Canvas canvas(*blank_);
    canvas.setPen({.width = 1, .colour = kBlankOutline});
    canvas.setBrush({.colour = kBlankFill});
    canvas.rectangle(0, 0, width_, height_);
  }
  return *blank_;
}

const Layer& BoardBuffers::background(const Drawing& drawBackground) {
  if (!background_) {
    background_.emplace(copyOf(blank()));
    Canvas canvas(*background_);
    if (drawBackground) drawBackground(canvas);
  }
  return *background_;
}

const Layer& BoardBuffers::frame(const Drawing& drawBackground, const Drawing& drawContent) {
  frame_.emplace(copyOf(background(drawBackground)));
  Canvas canvas(*frame_);
  if (drawContent) drawContent(canvas);
  return *frame_;
}

}  // namespace qiro
