// The images behind layers and bitmaps, for the platform's own sources.
#pragma once

#include <QImage>
#include <QString>

#include "platform/canvas.h"

namespace qiro {

struct Layer::Image {
  QImage image;
};

struct Bitmap::Image {
  QImage image;
};

// A resource of plain RGBA pixels (rows from the top, stored uncompressed), shown straight
// from the program's image: no decoder, no copy. Null when it is missing, compressed, or
// not width x height.
QImage plainPixels(const QString& resource, int width, int height);

}  // namespace qiro
