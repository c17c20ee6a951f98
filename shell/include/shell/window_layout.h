// The layout of the main window around the board: the board's extent, the room on the
// screen, the pan offsets and arrows, where the board's origin lies, the board-shaped region
// and the window's placement.
#pragma once

#include <vector>

#include "game/grid.h"
#include "platform/canvas.h"
#include "render/pan_arrows.h"

namespace qiro {

// The board starts this far right of the client area's left edge: the column's left x plus
// 40.
constexpr int kBoardLeft = 80;
// Room kept free below the window for the task bar.
constexpr int kScreenBottomMargin = 30;

// Window pixels: x, y of the top left corner, then the size.
struct RegionRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool contains(int px, int py) const {
    return px >= x && px < x + width && py >= y && py < y + height;
  }
  friend bool operator==(const RegionRect&, const RegionRect&) = default;
};

using RegionPolygon = std::vector<DevicePoint>;

// The board region as data: the union of the polygons (each filled alternately), cut to the
// clip rectangle.
struct BoardRegionShape {
  std::vector<RegionPolygon> hexagons;
  std::vector<RegionPolygon> arrows;
  RegionRect clip;
  // Whether window pixel (x, y) lies in the region (by its centre).
  bool contains(int x, int y) const;
};

// The window region: the title bar's stub, the column and the board.
struct WindowRegionShape {
  RegionRect titleStub;
  RegionRect column;
  BoardRegionShape board;
  bool contains(int x, int y) const;
};

struct LayoutInput {
  int clientDx = 0;  // from the window's top left corner to its client area's
  int clientDy = 0;
  int screenWidth = 0;
  int screenHeight = 0;
  int windowLeft = 0;
  int windowTop = 0;
  int columnHeight = 0;  // the bottom of the column's last control
};

struct WindowLayout {
  bool placed = false;  // false while no grid is loaded: nothing else is set
  int extentLeft = 0;   // the board's extent round its origin, all positive
  int extentRight = 0;
  int extentTop = 0;
  int extentBottom = 0;
  int windowWidth = 0;
  int boardHeight = 0;  // the window height the board asks for
  int availableWidth = 0;
  int availableHeight = 0;
  int overflowX = 0;
  int overflowY = 0;
  PanArrows arrows;
  int originX = 0;  // the base origin of the board, client pixels
  int originY = 0;
  WindowRegionShape region;  // its board part is the board region
  int panelHeight = 0;       // the height the column asks for
};

// Lays the grid out (its positions are made when missing): clamps the pan offsets (in
// hexagon sizes) and computes everything of WindowLayout from them.
WindowLayout computeWindowLayout(const Grid& grid, const LayoutInput& in, float& offsetX,
                                 float& offsetY);

// Where the main window goes and how large it is, in screen pixels.
struct WindowPlacement {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

// In the rules screen the client area is one page; otherwise the layout's width and the
// tallest of the column, the board and the panel; before the first layout a fixed size.
WindowPlacement mainWindowPlacement(const WindowLayout* layout, bool rulesScreen,
                                    const LayoutInput& in);

// Whether the window laid out with cells of size would still fit its available area with
// cells of nextSize: the board grows with the cells, the column does not.
bool fitsWithCellSize(const WindowLayout& layout, int size, int nextSize);

// A drag of (dx, dy) board pixels moves the board with the mouse; the next layout clamps it.
void panByDrag(float& offsetX, float& offsetY, int dx, int dy, int hexagonSize);

}  // namespace qiro
