// Regions: areas of the plane made of rectangles and polygons, in device pixels.
#pragma once

#include <memory>
#include <span>

#include "platform/geometry.h"

namespace qiro {

class Region {
 public:
  // The empty region.
  Region();
  ~Region();
  Region(const Region& other);
  Region& operator=(const Region& other);
  Region(Region&&) noexcept;
  Region& operator=(Region&&) noexcept;

  static Region rectangle(Rect rect);
  // Filled with the alternate (even-odd) rule; fewer than three corners give nothing.
  static Region polygon(std::span<const DevicePoint> corners);

  void unite(const Region& other);
  void intersect(const Region& other);

  bool isEmpty() const;
  bool contains(DevicePoint point) const;
  // The smallest rectangle holding the region; all zero when it is empty.
  Rect bounds() const;

  struct Impl;
  Impl& impl() const { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace qiro
