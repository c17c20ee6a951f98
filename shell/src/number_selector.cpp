// The number selector: geometry, hit test and drawing.
#include "shell/number_selector.h"

#include <cstdlib>

#include "hexagon/shape.h"
#include "text/scratch.h"
#include "toolkit/holders.h"

namespace qiro {

namespace {

// Six sectors, one per side of the hexagon. Their label points lie at the sector triangles'
// centroids.
constexpr int kSectors = 6;
// The outer reference points: a click nearer to one of them is beside the selector.
constexpr int kOuterRadius = 60;
// The largest Manhattan distance, in pixels, from the nearest inner label point that still counts
// as a hit.
constexpr int kFarthestHit = 30;

}  // namespace

// Sector 0 gives 7, which wraps to 1. Sectors 1 to 5 give 6, 5, 4, 3 and 2, so the digits run 1,
// 6, 5, 4, 3, 2 around the hexagon.
int selectorDigit(int sector) {
  const int digit = 7 - sector;
  return digit == 7 ? 1 : digit;
}

// Each x is scaled by kSelectorHalfWidth / kSelectorRadius, multiplying before the integer
// division, while y is kept. This widens or narrows the hexagon.
std::array<Point, 6> selectorCorners(int radius) {
  HexShape shape;
  shape.size = radius;
  shape.rotation = 0;
  computeShape(shape);
  std::array<Point, 6> corners{};
  for (std::size_t i = 0; i < corners.size(); ++i)
    corners[i] = {shape.vx[i] * kSelectorHalfWidth / kSelectorRadius, shape.vy[i]};
  return corners;
}

// Dividing the sum of two adjacent corners by 3 gives the centroid of the triangle formed with the
// centre (0, 0).
Point sectorLabelPoint(int sector, int radius) {
  const std::array<Point, 6> corners = selectorCorners(radius);
  const Point a = corners[static_cast<std::size_t>(sector % kSectors)];
  const Point b = corners[static_cast<std::size_t>((sector + 1) % kSectors)];
  return {(a.x + b.x) / 3, (a.y + b.y) / 3};
}

// Twelve candidate points are compared: indices 0 to 5 are the inner label points, and 6 to 11 the
// outer ones. The result is 0 when an outer point is nearest or the nearest inner point is farther
// than kFarthestHit.
int selectorHit(int cx, int cy, int x, int y) {
  const int px = x - cx;
  const int py = cy - y;  // upward, as the label points are
  int best = 0;
  int bestDistance = 0;
  for (int index = 0; index < 2 * kSectors; ++index) {
    const Point p =
        sectorLabelPoint(index % kSectors, index < kSectors ? kSelectorRadius : kOuterRadius);
    const int distance = std::abs(px - p.x) + std::abs(py - p.y);
    // Strictly nearer only: on a tie the lower index keeps the hit.
    if (index == 0 || distance < bestDistance) {
      best = index;
      bestDistance = distance;
    }
  }
  if (best >= kSectors || bestDistance > kFarthestHit) return 0;
  return selectorDigit(best);
}

// The face is drawn as six triangles fanned from the centre. Each corner's y is subtracted,
// because the corners point upward while the canvas y points down.
void drawNumberSelector(Surface& canvas, int cx, int cy, int selectedNumber,
                        const ColumnColours& colours) {
  const std::array<Point, 6> corners = selectorCorners();
  canvas.setPen({.width = kSelectorPenWidth, .colour = colours.selectorLine});
  canvas.setBrush({.colour = colours.selectorFace});
  for (std::size_t k = 0; k < corners.size(); ++k) {
    const Point a = corners[k];
    const Point b = corners[(k + 1) % corners.size()];
    const std::array<DevicePoint, 3> triangle = {
        DevicePoint{cx, cy}, DevicePoint{cx + a.x, cy - a.y}, DevicePoint{cx + b.x, cy - b.y}};
    canvas.polygon(triangle);
  }
  FontHolder font;
  font.createWithOffset(16, 5, 0, false, 600, "Arial");
  font.select(canvas);
  font.setCentred(true);
  for (int k = 0; k < kSectors; ++k) {
    const int digit = selectorDigit(k);
    const Point label = sectorLabelPoint(k);
    font.setColour(digit == selectedNumber ? colours.selectedDigit : colours.digit);
    font.textOutWithOffset(cx + label.x, cy - label.y, numberText(digit));
  }
}

}  // namespace qiro
