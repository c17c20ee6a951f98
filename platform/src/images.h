// The images behind layers and bitmaps, for the platform's own sources.
#pragma once

#include <QImage>

#include "platform/canvas.h"

namespace qiro {

struct Layer::Image {
  QImage image;
};

struct Bitmap::Image {
  QImage image;
};

}  // namespace qiro
