// Mouse cursors made from bit masks, and the system's own.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "platform/geometry.h"

namespace qiro {

// A 32 x 32 cursor. Destroying the object destroys the cursor; a window it was set on
// keeps showing it.
class Cursor {
 public:
  static constexpr int kSize = 32;
  // Bytes of one mask: rows of 32 pixels from the top, 4 bytes a row, the leftmost pixel
  // in the highest bit.
  static constexpr std::size_t kMaskBytes = kSize * kSize / 8;

  // Per pixel: AND 0 and XOR 0 black, AND 0 and XOR 1 white, AND 1 and XOR 0
  // transparent (AND 1 and XOR 1 too). Masks of another size are refused.
  static std::optional<Cursor> fromMasks(std::span<const std::uint8_t> andMask,
                                         std::span<const std::uint8_t> xorMask,
                                         DevicePoint hotSpot);
  static Cursor wait();
  static Cursor arrow();

  ~Cursor();
  Cursor(Cursor&&) noexcept;
  Cursor& operator=(Cursor&&) noexcept;

  struct Impl;
  Impl& impl() const { return *impl_; }

 private:
  Cursor();
  std::unique_ptr<Impl> impl_;
};

}  // namespace qiro
