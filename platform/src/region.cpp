// Regions on the toolkit's region type.
#include "platform/region.h"

#include <QPolygon>

#include "region_impl.h"

namespace qiro {

Region::Region() : impl_(std::make_unique<Impl>()) {}
Region::~Region() = default;
// The copy gets its own Impl, so changing it leaves the original as it was.
Region::Region(const Region& other) : impl_(std::make_unique<Impl>(*other.impl_)) {}
Region& Region::operator=(const Region& other) {
  if (this != &other) *impl_ = *other.impl_;
  return *this;
}
// A moved-from region is left empty, never without its inside.
Region::Region(Region&& other) noexcept : impl_(std::make_unique<Impl>()) {
  impl_.swap(other.impl_);
}
Region& Region::operator=(Region&& other) noexcept {
  // Swapping means the source ends up holding this region's former contents, not an empty region.
  impl_.swap(other.impl_);
  return *this;
}

Region Region::rectangle(Rect rect) {
  Region result;
  // A zero or negative width or height leaves the region empty.
  if (rect.width > 0 && rect.height > 0) {
    result.impl_->region = QRegion(rect.x, rect.y, rect.width, rect.height);
  }
  return result;
}

Region Region::polygon(std::span<const DevicePoint> corners) {
  Region result;
  // Fewer than three corners enclose no area, so the region stays empty.
  if (corners.size() < 3) return result;
  QPolygon polygon;
  for (const DevicePoint& p : corners)
    polygon << QPoint(p.x, p.y);
  // With odd-even fill, where the outline crosses itself, parts enclosed an even number of times
  // are left out of the region.
  result.impl_->region = QRegion(polygon, Qt::OddEvenFill);
  return result;
}

void Region::unite(const Region& other) {
  impl_->region = impl_->region.united(other.impl_->region);
}

void Region::intersect(const Region& other) {
  impl_->region = impl_->region.intersected(other.impl_->region);
}

bool Region::isEmpty() const {
  return impl_->region.isEmpty();
}

bool Region::contains(DevicePoint point) const {
  return impl_->region.contains(QPoint(point.x, point.y));
}

Rect Region::bounds() const {
  const QRect r = impl_->region.boundingRect();
  // An empty region reports the default Rect rather than whatever bounding rectangle the toolkit
  // gives.
  if (r.isEmpty()) return {};
  return {r.x(), r.y(), r.width(), r.height()};
}

}  // namespace qiro
