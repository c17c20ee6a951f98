// The nine page picture holders.
#include "toolkit/page_bitmaps.h"

#include <array>
#include <cstddef>

#include "toolkit/holders.h"

namespace qiro {

namespace {

struct PageBitmaps {
  std::array<BitmapHolder, kPageBitmapCount> holders;
  int loads = 0;
};

PageBitmaps& pageBitmaps() {
  static PageBitmaps bitmaps;
  return bitmaps;
}

}  // namespace

bool drawPageBitmap(Surface& device, int n, int x, int y, int width, int height) {
  // n is 1-based: holder n - 1 holds the bitmap loaded with id n.
  if (n < 1 || n > kPageBitmapCount) return false;
  PageBitmaps& bitmaps = pageBitmaps();
  BitmapHolder& holder = bitmaps.holders[static_cast<std::size_t>(n - 1)];
  if (!holder.loaded()) {
    // Counts load attempts, not successes: a failed load leaves the holder unloaded, so each later
    // draw of that page tries and counts again.
    ++bitmaps.loads;
    holder.load(n);
  }
  return holder.stretchBlit(device, x, y, width, height);
}

int pageBitmapLoads() {
  return pageBitmaps().loads;
}

}  // namespace qiro
