// The board's off-screen background: the blank ground (cyan with a black outline) with the
// board's background drawn on it, kept from paint to paint; every paint copies it onto the
// window and draws the board's content over the copy.
#pragma once

#include <functional>
#include <optional>

#include "platform/canvas.h"
#include "shell/theme.h"

namespace qiro {

class BoardBuffers {
 public:
  using Drawing = std::function<void(Surface&)>;

  // The background goes when the client size is not the one it was made for.
  void fitTo(int width, int height);
  // A new layout, a zoom or a grid load: the blank ground and the background made on it.
  void dropAll();
  void dropBackground();
  // The blank ground's colours; a change drops the background.
  void setGround(Colour fill, Colour outline);
  bool backgroundValid() const { return background_.has_value(); }
  int width() const { return width_; }
  int height() const { return height_; }

  // The frame on target: the background (made first when missing, from the blank ground
  // and drawBackground), then drawContent over it. The frame is made on the target itself,
  // which holds exactly what a separate frame layer copied there would.
  void paintFrame(Canvas& target, const Drawing& drawBackground, const Drawing& drawContent);

 private:
  int width_ = 0;
  int height_ = 0;
  Colour fill_ = kBlankFill;
  Colour outline_ = kBlankOutline;
  std::optional<Layer> background_;
};

}  // namespace qiro
