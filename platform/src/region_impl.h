// The toolkit regions behind Region and the cursors behind Cursor, for the platform's
// own sources.
#pragma once

#include <QCursor>
#include <QRegion>

#include "platform/cursor.h"
#include "platform/region.h"

namespace qiro {

struct Region::Impl {
  QRegion region;
};

struct Cursor::Impl {
  QCursor cursor;
};

}  // namespace qiro
