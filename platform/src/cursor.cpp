// Cursors from AND and XOR masks, and the system's wait and arrow cursors.
#include "platform/cursor.h"

#include <QImage>
#include <QPixmap>

#include "platform/app.h"
#include "region_impl.h"

namespace qiro {

namespace {

bool bitAt(std::span<const std::uint8_t> mask, int x, int y) {
  const std::uint8_t byte = mask[static_cast<std::size_t>(y * Cursor::kSize + x) / 8];
  return ((byte >> (7 - x % 8)) & 1U) != 0;
}

}  // namespace

Cursor::Cursor() : impl_(std::make_unique<Impl>()) {}
Cursor::~Cursor() = default;
Cursor::Cursor(Cursor&&) noexcept = default;
Cursor& Cursor::operator=(Cursor&&) noexcept = default;

std::optional<Cursor> Cursor::fromMasks(std::span<const std::uint8_t> andMask,
                                        std::span<const std::uint8_t> xorMask,
                                        DevicePoint hotSpot) {
  if (andMask.size() != kMaskBytes || xorMask.size() != kMaskBytes) return std::nullopt;
  ensureApplication();
  // An image in full colour rather than two bitmaps: black, white and transparent come
  // out exactly on every back end. The screen-inverting pixel (AND 1, XOR 1) has no
  // equal there and stays transparent.
  QImage image(kSize, kSize, QImage::Format_ARGB32);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      QRgb colour = qRgba(0, 0, 0, 0);
      if (!bitAt(andMask, x, y))
        colour = bitAt(xorMask, x, y) ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
      image.setPixel(x, y, colour);
    }
  }
  Cursor cursor;
  cursor.impl_->cursor = QCursor(QPixmap::fromImage(image), hotSpot.x, hotSpot.y);
  return cursor;
}

Cursor Cursor::wait() {
  Cursor cursor;
  cursor.impl_->cursor = QCursor(Qt::WaitCursor);
  return cursor;
}

Cursor Cursor::arrow() {
  Cursor cursor;
  cursor.impl_->cursor = QCursor(Qt::ArrowCursor);
  return cursor;
}

}  // namespace qiro
