// The window layout: extent, overflow, pan offsets, board origin, region and placement.
#include "shell/window_layout.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "hexagon/shape.h"
#include "shell/shell_figures.h"

namespace qiro {

namespace {

// Even-odd fill, sampled at the pixel's centre.
bool polygonContains(const RegionPolygon& polygon, int x, int y) {
  // Vertices sit on whole pixels, so sampling at the half pixel keeps py off every vertex's y and
  // the straddle test never meets a vertex exactly.
  const double px = x + 0.5;
  const double py = y + 0.5;
  bool inside = false;
  // j trails i and starts at the last vertex, so every edge is tested once, including the closing
  // edge from last to first; an empty polygon runs no iteration and counts as outside.
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const DevicePoint a = polygon[i];
    const DevicePoint b = polygon[j];
    // Only edges that straddle the horizontal line through py can be crossed; a horizontal edge
    // fails this test, so the division below never has b.y equal to a.y.
    if ((a.y > py) != (b.y > py)) {
      const double crossX = a.x + (py - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y);
      // Each crossing right of the point flips the answer, so an odd count is inside: for the
      // square 0..10, the point (5,5) crosses only the edge at x 10 and is inside.
      if (px < crossX) inside = !inside;
    }
  }
  return inside;
}

bool anyContains(const std::vector<RegionPolygon>& polygons, int x, int y) {
  return std::ranges::any_of(polygons,
                             [&](const RegionPolygon& p) { return polygonContains(p, x, y); });
}

RegionPolygon shifted(const std::array<Point, 3>& triangle, int dx, int dy) {
  RegionPolygon polygon;
  for (const Point& p : triangle)
    polygon.push_back({p.x + dx, p.y + dy});
  return polygon;
}

}  // namespace

bool BoardRegionShape::contains(int x, int y) const {
  // The clip box bounds the whole board, so a hexagon or arrow pixel outside it is not part of the
  // region.
  return clip.contains(x, y) && (anyContains(hexagons, x, y) || anyContains(arrows, x, y));
}

bool WindowRegionShape::contains(int x, int y) const {
  return titleStub.contains(x, y) || column.contains(x, y) || board.contains(x, y);
}

// The offsets go to placePanArrows before the origin is computed, so the origin uses whatever
// values that call leaves in them.
WindowLayout computeWindowLayout(const Grid& grid, const LayoutInput& in, float& offsetX,
                                 float& offsetY) {
  WindowLayout layout;
  // No grid loaded: there is no board to lay out.
  if (grid.hexagonCount() == 0) return layout;
  layout.placed = true;

  const int dx = in.clientDx;
  const int dy = in.clientDy;
  const Box box = grid.boundingBox();
  // Left and bottom are turned into magnitudes, so the width is the sum of both sides: left -150
  // and right 170 give 320.
  layout.extentLeft = std::abs(box.left);
  layout.extentRight = box.right;
  layout.extentTop = box.top;
  layout.extentBottom = std::abs(box.bottom);
  const int width = layout.extentLeft + layout.extentRight;
  const int height = layout.extentTop + layout.extentBottom;
  layout.windowWidth = kBoardLeft + width + 2 * dx;
  layout.boardHeight = height + dy + dx;
  layout.availableWidth = in.screenWidth - in.windowLeft;
  layout.availableHeight = in.screenHeight - in.windowTop - kScreenBottomMargin;
  // Overflow is how far the window would pass the screen's right edge or bottom margin from its
  // current corner; it is never negative.
  layout.overflowX = std::max(0, layout.windowWidth - layout.availableWidth);
  layout.overflowY = std::max(0, layout.boardHeight - layout.availableHeight);

  const int size = grid.hexagonSize();
  const PanLayout pan{
      .boardLeft = kBoardLeft,
      .extentLeft = layout.extentLeft,
      .extentRight = layout.extentRight,
      .extentTop = layout.extentTop,
      .extentBottom = layout.extentBottom,
      .windowWidth = layout.windowWidth,
      .boardHeight = layout.boardHeight,
      .overflowX = layout.overflowX,
      .overflowY = layout.overflowY,
      .hexagonSize = size,
  };
  layout.arrows = placePanArrows(pan, offsetX, offsetY);
  // Truncated toward zero, as the conversion to whole pixels always was.
  layout.originX =
      kBoardLeft + layout.extentLeft + static_cast<int>(static_cast<float>(size) * offsetX);
  layout.originY = layout.extentTop - static_cast<int>(static_cast<float>(size) * offsetY);

  // A hexagon round each full hexagon wide enough to hold the cell triangles that reach
  // towards its neighbours.
  HexShape shape;
  // Integer arithmetic: size 30 gives 36, and size 7 gives 8.
  shape.size = size * 12 / 10;
  shape.rotation = 0;
  computeShape(shape);
  BoardRegionShape& board = layout.region.board;
  // Hexagons are numbered from 1 through hexagonCount.
  for (int h = 1; h <= grid.hexagonCount(); ++h) {
    const Point centre = grid.hexagonCentre(h);
    const int cx = layout.originX + centre.x + dx;
    // Grid y grows upward and window y grows downward, hence the subtraction here and for the
    // vertices.
    const int cy = layout.originY - centre.y + dy;
    RegionPolygon hexagon;
    for (std::size_t i = 0; i < shape.vx.size(); ++i) {
      hexagon.push_back({cx + shape.vx[i], cy - shape.vy[i]});
    }
    board.hexagons.push_back(std::move(hexagon));
  }
  const PanArrows& arrows = layout.arrows;
  // The pair is added whenever either arrow exists, so the absent partner's triangle is included
  // too.
  if (arrows.left.exists || arrows.right.exists) {
    board.arrows.push_back(shifted(arrows.right.triangle, dx, dy));
    board.arrows.push_back(shifted(arrows.left.triangle, dx, dy));
  }
  if (arrows.up.exists || arrows.down.exists) {
    board.arrows.push_back(shifted(arrows.up.triangle, dx, dy));
    board.arrows.push_back(shifted(arrows.down.triangle, dx, dy));
  }
  // The clip covers the board's own extent, shifted by the client border, without the extra border
  // size added to the window.
  board.clip = {kBoardLeft + dx, dy, width, height};

  layout.region.titleStub = {dx + 20, 0, 110, dy};
  layout.region.column = {dx + kToolbarLeftX - 10, dy, 50, in.columnHeight + 10};
  // The panel reaches 10 pixels below the column's height, measured from the top of the client
  // area.
  layout.panelHeight = dy + in.columnHeight + 10;
  return layout;
}

WindowPlacement mainWindowPlacement(const WindowLayout* layout, bool rulesScreen,
                                    const LayoutInput& in) {
  // By default the window keeps its corner and takes the initial size.
  WindowPlacement placement{in.windowLeft, in.windowTop, kInitialWindowWidth, kInitialWindowHeight};
  if (rulesScreen) {
    placement.width = kRulesScreenWidth + 2 * in.clientDx;
    placement.height = kRulesScreenHeight + in.clientDx + in.clientDy;
  } else if (layout != nullptr && layout->placed) {
    placement.width = layout->windowWidth;
    // The height is the largest of the column, the board and the panel plus 15.
    placement.height = std::max({in.columnHeight, layout->boardHeight, layout->panelHeight + 15});
  }
  return placement;
}

bool fitsWithCellSize(const WindowLayout& layout, int size, int nextSize) {
  // An overflowing layout never grows, and a size of zero or less is refused before it can be a
  // divisor.
  if (!layout.placed || size <= 0 || layout.overflowX > 0 || layout.overflowY > 0) return false;
  const std::int64_t growth = nextSize - size;
  // Extents scale in proportion to the cell size, using 64-bit products and truncating: an extent
  // of 320 at size 30 going to 36 adds 320*6/30 = 64.
  const std::int64_t width =
      layout.windowWidth + (layout.extentLeft + layout.extentRight) * growth / size;
  const std::int64_t height =
      layout.boardHeight + (layout.extentTop + layout.extentBottom) * growth / size;
  return width <= layout.availableWidth && height <= layout.availableHeight;
}

void panByDrag(float& offsetX, float& offsetY, int dx, int dy, int hexagonSize) {
  // The floor of 1 keeps a zero size from dividing; a 45-pixel drag at size 30 adds 1.5.
  const float size = static_cast<float>(std::max(1, hexagonSize));
  offsetX += static_cast<float>(dx) / size;
  offsetY += static_cast<float>(dy) / size;
}

}  // namespace qiro
