// What every surface shares: the link that outlives it.
#include "platform/surface.h"

namespace qiro {

Surface::Surface() : self_(std::make_shared<Surface*>(this)) {}

Surface::~Surface() = default;

SurfaceLink::SurfaceLink(Surface* surface) {
  if (surface != nullptr) surface_ = surface->self_;
}

Surface* SurfaceLink::get() const {
  const std::shared_ptr<Surface*> surface = surface_.lock();
  return surface ? *surface : nullptr;
}

}  // namespace qiro
