// The hexagonal number selector of the control column: its sectors, label points, hit test
// and drawing.
#pragma once

#include <array>

#include "platform/canvas.h"
#include "shell/shell_figures.h"
#include "shell/theme.h"
#include "text/numeric.h"

namespace qiro {

// The selector's height: its corners stand as those of a hexagon of this circumradius, 26
// above and below the centre.
constexpr int kSelectorRadius = 30;
constexpr int kSelectorPenWidth = 2;
// A regular hexagon of that size is wider than the column: it is squeezed across so that
// its side points, pen included, keep a pixel of the column's fill between them and the
// column's outline. Nothing of it then reaches the board beside the column.
constexpr int kSelectorHalfWidth = kToolbarColumnWidth / 2 - 2 - kSelectorPenWidth / 2;

// The digit of sector k (0 to 5, anticlockwise from the corner pointing right): 1 upper
// right, 6 at the top, then 5, 4, 3 and 2 round the left and the bottom.
int selectorDigit(int sector);
// The corners of the selector's shape at that circumradius, squeezed across as the selector
// is: a corner pointing right, anticlockwise, y upward.
std::array<Point, 6> selectorCorners(int radius = kSelectorRadius);
// The centroid of sector k of that shape, relative to its centre, y upward.
Point sectorLabelPoint(int sector, int radius = kSelectorRadius);

// The number a click at client point (x, y) selects on the selector centred at client
// point (cx, cy), or 0 when it is too far from every sector.
int selectorHit(int cx, int cy, int x, int y);

// The six sectors and their digits on a window canvas, the selected digit in its colour
// (magenta in the classic theme).
void drawNumberSelector(Surface& canvas, int cx, int cy, int selectedNumber,
                        const ColumnColours& colours);

}  // namespace qiro
