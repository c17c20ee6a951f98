// The board painter: background pass, content pass and the selected hexagons.
#include "render/board_painter.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/number_set.h"
#include "hexagon/hex_path.h"
#include "hexagon/labels.h"
#include "hexagon/neighbourhood.h"
#include "hexagon/shape.h"
#include "render/palette.h"

namespace qiro {

namespace {

constexpr int kTextWeight = 200;  // extra-light
constexpr int kBoldWeight = 700;
constexpr const char* kTextFace = "Arial";
constexpr int kLinkCircleRadius = 4;

// Draws from the base origin until it goes; puts the origin back then.
class PassScope {
 public:
  explicit PassScope(DrawingContext& context) : context_(context) {
    context_.pushOrigin();
    context_.setOriginMm(0, 0);
  }
  ~PassScope() { context_.popOrigin(); }
  PassScope(const PassScope&) = delete;
  PassScope& operator=(const PassScope&) = delete;

 private:
  DrawingContext& context_;
};

// The cells of some hexagons, so filling their triangles tints those hexagons wherever they
// lie on the board, and never a hole.
class TintedCells {
 public:
  // Cell c and its peers: exactly the cells of the hexagons c is a corner of.
  TintedCells(const Grid& grid, int c, Colour colour, Colour target)
      : colour_(colour), targetColour_(target) {
    if (c < 1 || c > grid.cellCount()) return;
    target_ = c;
    cells_.push_back(c);
    const std::span<const int> peers = grid.topology().peers(c);
    cells_.insert(cells_.end(), peers.begin(), peers.end());
  }
  // The corners of entries of the touching-hexagon list that are cells.
  TintedCells(const Grid& grid, const std::vector<int>& hexagons, Colour colour) : colour_(colour) {
    for (const int h : hexagons) {
      const Text* label = grid.touchingList().item(h);
      if (label == nullptr) continue;
      for (const Text& corner : cornersOf(*label)) {
        const int c = grid.findCell(corner);
        if (c != 0 && !contains(c)) cells_.push_back(c);
      }
    }
  }
  std::span<const int> cells() const { return cells_; }
  bool contains(int c) const { return std::ranges::find(cells_, c) != cells_.end(); }
  Colour colour() const { return colour_; }
  // The colour of cell c among them: the pointer's own cell in the deeper target tint.
  Colour colourOf(int c) const { return c == target_ ? targetColour_ : colour_; }
  int target() const { return target_; }

 private:
  std::vector<int> cells_;
  Colour colour_ = kTintFill;
  Colour targetColour_ = kTargetFill;
  int target_ = 0;
};

// The selection outlines' width in pixels; the clash and cursor lines are measured by it.
int selectionWidth(const Board& board, const DrawingContext& context,
                   const DisplayPalette& palette) {
  return context.mmToPixelsX(static_cast<float>(board.sizes().outlinePen)) + palette.heavierLines;
}

void outlineTouchingHexagon(const Board& board, DrawingContext& context, int index, Colour colour,
                            int widthPx, PenLine line = PenLine::kSolid) {
  const Grid& grid = board.grid();
  if (index < 1 || index > grid.touchingCount()) return;
  const HexShape& shape = grid.hexagonShapeOf().shape;
  const Point centre = hexagonPosition(shape, grid.touchingList().item(index));
  context.setPen(widthPx, colour, line);
  context.setHollowBrush();
  // The shape's size, so the corners land on the neighbouring centres.
  context.hexagon(centre.x, centre.y, static_cast<float>(shape.rotation), shape.size);
}

// The tinted cells drawn again as the background draws a cell, in the tint: the outlines
// stay those of the background, and the numbers and lines come after.
void drawTint(DrawingContext& context, const Board& board, const TintedCells& tinted,
              const DisplayPalette& palette) {
  if (tinted.cells().empty()) return;
  const Grid& grid = board.grid();
  const HexShape& shape = grid.hexagonShapeOf().shape;
  context.setPen(board.sizes().outlinePen + palette.heavierLines, palette.cellOutline);
  for (const int c : tinted.cells()) {
    context.setBrush(tinted.colourOf(c));
    context.polygon(0, 0, cellTriangle(shape, grid.cellList().item(c)));
  }
}

// A dark line twice the selection's width with a white line along its middle: a double
// line that no selection outline or mesh line looks like. With the form cues, a hint's cell
// has one solid line instead, and the pointer's cell a dotted one.
enum class CellOutline { kDouble, kSolid, kDotted };

void outlineCell(DrawingContext& context, const Board& board, const DisplayPalette& palette, int c,
                 Colour colour, CellOutline form = CellOutline::kDouble) {
  const Grid& grid = board.grid();
  if (c < 1 || c > grid.cellCount()) return;
  const std::array<Point, 4> triangle =
      cellTriangle(grid.hexagonShapeOf().shape, grid.cellList().item(c));
  const int width = 2 * selectionWidth(board, context, palette);
  context.setHollowBrush();
  if (form == CellOutline::kDotted) {
    context.setPen(maxOf(1, width / 2), colour, PenLine::kDotted);
    context.polygon(0, 0, triangle);
    return;
  }
  context.setPen(width, colour);
  context.polygon(0, 0, triangle);
  if (form == CellOutline::kSolid) return;
  context.setPen(maxOf(1, width / 3), palette.cursorCore);
  context.polygon(0, 0, triangle);
}

// A ring round a cell's number that clears the digit.
void ringNumber(DrawingContext& context, const Board& board, int c, Colour colour, int width) {
  const Grid& grid = board.grid();
  if (c < 1 || c > grid.cellCount()) return;
  context.setPen(width, colour);
  context.setHollowBrush();
  context.circle(grid.cellX(c), grid.cellY(c), board.sizes().numberHeight * 9 / 20);
}

// The clash's ring: with the form cues, a second ring inside the first, so that it differs
// from a hint's ring without its colour.
void ringClash(DrawingContext& context, const Board& board, const DisplayPalette& palette, int c,
               int width) {
  ringNumber(context, board, c, palette.clash, width);
  const Grid& grid = board.grid();
  if (!palette.formCues || c < 1 || c > grid.cellCount()) return;
  context.circle(grid.cellX(c), grid.cellY(c),
                 board.sizes().numberHeight * 9 / 20 - 2 * maxOf(width, 1));
}

// A clash's hexagon: dashed with the form cues.
PenLine clashLine(const DisplayPalette& palette) {
  return palette.formCues ? PenLine::kDashed : PenLine::kSolid;
}

// The hexagon the refused number clashes in, twice as thick as a selection outline, and a
// ring round the peer's number.
void drawClash(DrawingContext& context, const Board& board, const DisplayPalette& palette, int c,
               int hexagon) {
  const Grid& grid = board.grid();
  if (c < 1 || c > grid.cellCount()) return;
  const int width = selectionWidth(board, context, palette);
  outlineTouchingHexagon(board, context, hexagon, palette.clash, 2 * width, clashLine(palette));
  ringClash(context, board, palette, c, width);
}

// The one character of a number 1 to 9.
struct Digit {
  std::array<char, 1> text{};
  explicit Digit(int n) { text[0] = static_cast<char>('0' + n); }
  TextView view() const { return std::string_view(text.data(), text.size()); }
};

// A hint's cell outlined as the cursor is, in the hint's colour, and its proof ringed; the
// cells a hint revealed keep a ring of that colour.
void drawHint(DrawingContext& context, const Board& board, const DisplayPalette& palette,
              const PaintState& state) {
  const int width = selectionWidth(board, context, palette);
  for (const int c : state.revealed) {
    if (!board.grid().cellIsEmpty(c)) ringNumber(context, board, c, palette.hint, width);
  }
  const PaintState::Hint& hint = state.hint;
  // "On this hexagon": the one among the tinted ones the sentence speaks of.
  outlineTouchingHexagon(board, context, hint.cornerHexagon, palette.hint, 2 * width);
  for (const int c : hint.ringed) {
    if (hint.wrongNumbers) {
      ringClash(context, board, palette, c, width);
    } else {
      ringNumber(context, board, c, palette.hint, width);
    }
  }
  outlineCell(context, board, palette, hint.cell, palette.hint,
              palette.formCues ? CellOutline::kSolid : CellOutline::kDouble);
  outlineTouchingHexagon(board, context, hint.brokenHexagon, palette.clash, 2 * width,
                         clashLine(palette));
  ringClash(context, board, palette, hint.brokenCell, width);
}

// The line a link-list entry names: from its hexagon's centre along the letters after ":".
void drawChain(DrawingContext& context, const HexShape& shape, TextView entry) {
  const Point start = hexagonPosition(shape, pathPart(entry));
  std::string_view letters = suffixPart(entry).view();
  if (!letters.empty()) letters.remove_prefix(1);  // the ":"
  HexPath steps;
  parsePath(steps, letters);
  context.line(start.x, start.y, start.x + pathX(steps, shape), start.y + pathY(steps, shape));
}

void drawChains(DrawingContext& context, const HexShape& shape, const TextList& entries) {
  for (const Text& entry : entries)
    drawChain(context, shape, entry);
}

// Fills both arrows of a pair when either exists; an arrow that does not is grey.
void drawArrowPair(DrawingContext& context, const DisplayPalette& palette, const PanArrow& first,
                   const PanArrow& second) {
  if (!first.exists && !second.exists) return;
  for (const PanArrow* arrow : {&first, &second}) {
    const Colour colour = arrow->exists ? palette.arrowOn : palette.arrowOff;
    // The outline is the fill's own colour, so the arrow keeps its exact shape.
    context.setPen(1, colour);
    context.setBrush(colour);
    std::array<Point, 4> points{};
    for (std::size_t i = 0; i < 3; ++i) {
      // Window pixels, y downward, seen from the current origin, y upward.
      points[i] = {arrow->triangle[i].x - context.originX(),
                   context.originY() - arrow->triangle[i].y};
    }
    points[3] = points[0];
    context.polygon(0, 0, points);
  }
}

void drawLinks(DrawingContext& context, const DisplayPalette& palette, const Grid& grid, int c) {
  context.setPen(1, palette.link);
  context.setBrush(palette.link);
  const int x = grid.cellX(c);
  const int y = grid.cellY(c);
  for (const int j : grid.topology().peers(c)) {
    // The lower cell of a pair draws nothing, so each pair is joined once.
    if (j < c) context.line(x, y, grid.cellX(j), grid.cellY(j));
  }
  context.circle(x, y, kLinkCircleRadius);
}

void selectFont(DrawingContext& context, Surface& device) {
  context.font().select(device);
  context.font().setCentred(true);
}

// The digit centred on the cell, its top half a font height above the centre, turned with
// the board; in the given or the player's colour.
void drawNumbers(DrawingContext& context, Surface& device, const Board& board,
                 const DisplayPalette& palette, const PaintState& state) {
  const Grid& grid = board.grid();
  const BoardSizes sizes = board.sizes();
  context.font().createWithOffset(sizes.numberHeight, sizes.numberWidth, grid.rotation() * 10,
                                  false, kTextWeight, kTextFace);
  selectFont(context, device);
  const auto drawNumber = [&](int c, Colour colour) {
    context.font().setColour(colour);
    context.font().textOutWithOffset(context.originX() + grid.cellX(c),
                                     context.originY() - grid.cellY(c),
                                     Digit(grid.cellValue(c)).view());
  };
  // With the form cues, the player's numbers come after, in bold.
  const auto later = [&](int c) { return palette.formCues && !grid.isGiven(c); };
  for (int c = 1; c <= grid.cellCount(); ++c) {
    if (between(grid.cellValue(c), 1, 9) && !later(c))
      drawNumber(c, grid.isGiven(c) ? palette.given : palette.player);
    // Links go over the numbers they join, as they would cell by cell.
    if (state.linkDisplay && !palette.formCues) drawLinks(context, palette, grid, c);
  }
  if (!palette.formCues) return;
  context.font().createWithOffset(sizes.numberHeight, sizes.numberWidth, grid.rotation() * 10,
                                  false, kBoldWeight, kTextFace);
  selectFont(context, device);
  for (int c = 1; c <= grid.cellCount(); ++c) {
    if (between(grid.cellValue(c), 1, 9) && later(c)) drawNumber(c, palette.player);
  }
  for (int c = 1; state.linkDisplay && c <= grid.cellCount(); ++c)
    drawLinks(context, palette, grid, c);
}

// Over the marks: an elimination's numbers crossed out, and a chain's links: the number each
// places in the number's font and the link's place in the chain in the marks' font, low
// beside it.
void drawHintMarks(DrawingContext& context, Surface& device, const Board& board,
                   const DisplayPalette& palette, const PaintState::Hint& hint) {
  if (hint.crossed.empty() && hint.links.empty()) return;
  const Grid& grid = board.grid();
  const BoardSizes sizes = board.sizes();
  context.font().setColour(palette.hint);
  context.setPen(selectionWidth(board, context, palette), palette.hint);
  for (const auto& [c, numbers] : hint.crossed) {
    if (c < 1 || c > grid.cellCount()) continue;
    for (int k = 1; k <= kHighestNumber; ++k) {
      if (!hasNumber(numbers, k)) continue;
      const Point at = grid.markPosition(c, k);
      context.font().textOut(context.originX() + at.x, context.originY() - at.y - sizes.markLift,
                             Digit(k).view());
      const int half = sizes.markHeight / 2;
      context.line(at.x - half, at.y - half, at.x + half, at.y + half);
    }
  }
  if (hint.links.empty()) return;
  for (std::size_t i = 0; i < hint.links.size(); ++i) {
    const int c = hint.links[i].first;
    if (c < 1 || c > grid.cellCount()) continue;
    const std::string order = std::to_string(i + 1);
    context.font().textOut(context.originX() + grid.cellX(c) + sizes.numberWidth,
                           context.originY() - grid.cellY(c), order);
  }
  context.font().createWithOffset(sizes.numberHeight, sizes.numberWidth, grid.rotation() * 10,
                                  false, kTextWeight, kTextFace);
  selectFont(context, device);
  context.font().setColour(palette.hint);
  for (const auto& [c, n] : hint.links) {
    if (c < 1 || c > grid.cellCount() || !between(n, 1, 9)) continue;
    context.font().textOutWithOffset(context.originX() + grid.cellX(c),
                                     context.originY() - grid.cellY(c), Digit(n).view());
  }
}

void drawMarksOf(DrawingContext& context, const Grid& grid, const BoardSizes& sizes, int c) {
  if (!grid.cellIsEmpty(c)) return;
  const NumberSet marks = grid.marksOf(c);
  for (int k = 1; k <= kHighestNumber; ++k) {
    if ((marks & singleNumberSet(k)) == 0) continue;
    const Point at = grid.markPosition(c, k);
    context.font().textOut(context.originX() + at.x, context.originY() - at.y - sizes.markLift,
                           Digit(k).view());
  }
}

// Each mark's digit centred on its mark position, its top raised by the lift; empty cells
// only. Marks come after every line, each on a rim of the cell's colour: a mark beside the
// heavy border or a hole then shows whole, cutting its own shape out of the line. The
// tinted cells' marks, on a rim of the tint, come last: the surface keeps one rim per
// digit, and switching colours cell by cell would rebuild it at every mark.
void drawMarks(DrawingContext& context, Surface& device, const Board& board,
               const DisplayPalette& palette, const TintedCells& tinted,
               const std::vector<std::pair<int, int>>& hidden) {
  const Grid& grid = board.grid();
  const BoardSizes sizes = board.sizes();
  context.font().create(sizes.markHeight, sizes.markWidth, 0, false, kTextWeight, kTextFace);
  selectFont(context, device);
  context.font().setColour(palette.mark);
  context.font().setHalo(palette.cellFill);
  const auto shown = [&](int c) {
    return std::ranges::none_of(hidden, [&](const auto& link) { return link.first == c; });
  };
  for (int c = 1; c <= grid.cellCount(); ++c) {
    if (!tinted.contains(c) && shown(c)) drawMarksOf(context, grid, sizes, c);
  }
  for (const int c : tinted.cells()) {
    context.font().setHalo(tinted.colourOf(c));
    if (shown(c)) drawMarksOf(context, grid, sizes, c);
  }
  context.font().setHalo(std::nullopt);
}

// Full hexagons only, over the mesh lines that meet there, so each dot shows its fill: the
// brush the frame holds at this point, its white, or green after the link display. In
// whole pixels: a ring a few pixels across drawn smooth blurs into a grey spot that hides
// its fill.
void drawCentreDots(DrawingContext& context, const Board& board, const DisplayPalette& palette,
                    const PaintState& state) {
  const Grid& grid = board.grid();
  Surface* device = context.device();
  const Edges edges = device != nullptr ? device->edges() : Edges::kSmooth;
  if (device != nullptr) device->setEdges(Edges::kExact);
  context.setPen(board.sizes().outlinePen, palette.centreDotOutline);
  context.setBrush(state.linkDisplay ? palette.link : palette.centreDotFill);
  const int radius = context.from600(10);
  for (int h = 1; h <= grid.hexagonCount(); ++h) {
    const Point centre = grid.hexagonCentre(h);
    context.circle(centre.x, centre.y, radius);
  }
  if (device != nullptr) device->setEdges(edges);
}

}  // namespace

void paintBoardBackground(const Board& board, DrawingContext& context, const PaintState& state) {
  const Grid& grid = board.grid();
  const PassScope pass(context);
  const DisplayPalette& palette = paletteOf(state.theme);
  const HexShape& shape = grid.hexagonShapeOf().shape;

  context.setPen(2, palette.hole);
  context.setBrush(palette.hole);
  for (const Text& corner : grid.holeList())
    context.polygon(0, 0, cellTriangle(shape, corner));

  // One pen and brush serve every cell: the same picture as setting them cell by cell.
  context.setPen(board.sizes().outlinePen + palette.heavierLines, palette.cellOutline);
  context.setBrush(palette.cellFill);
  for (int c = 1; c <= grid.cellCount(); ++c)
    context.polygon(0, 0, cellTriangle(shape, grid.cellList().item(c)));
}

void paintBoardContent(const Board& board, DrawingContext& context, const PaintState& state) {
  const Grid& grid = board.grid();
  const PassScope pass(context);
  const DisplayPalette& palette = paletteOf(state.theme);
  // The rules pages show bare boards: no tint, cursor or clash there.
  const bool play = !state.rulesScreen;
  // A hint's hexagons take the place of the pointer's.
  const TintedCells tinted = !play ? TintedCells(grid, 0, palette.tint, palette.target)
                             : state.hint.hexagons.empty()
                                 ? TintedCells(grid, state.tintedCell, palette.tint, palette.target)
                                 : TintedCells(grid, state.hint.hexagons, palette.hintFill);

  // The tint first, under everything else of the pass.
  drawTint(context, board, tinted, palette);
  Surface* device = context.device();
  if (device != nullptr) drawNumbers(context, *device, board, palette, state);

  const HexShape& shape = grid.hexagonShapeOf().shape;
  context.setPen(1 + palette.heavierLines, palette.border);
  drawChains(context, shape, grid.links1());
  context.setPen(board.sizes().heavyPen + palette.heavierLines, palette.border);
  drawChains(context, shape, grid.links2());

  for (const OutlinedHexagon& outline : state.outlines)
    paintHexagonSelection(board, context, outline.index, outline.colour);
  if (play) {
    if (palette.formCues && tinted.target() != state.cursorCell)
      outlineCell(context, board, palette, tinted.target(), palette.cursor, CellOutline::kDotted);
    outlineCell(context, board, palette, state.cursorCell, palette.cursor);
    drawClash(context, board, palette, state.clashCell, state.clashHexagon);
    drawHint(context, board, palette, state);
  }

  // The dots and the marks after the lines, so that no line covers them.
  drawCentreDots(context, board, palette, state);
  if (device != nullptr && !state.linkDisplay && !state.rulesScreen) {
    drawMarks(context, *device, board, palette, tinted,
              play ? state.hint.links : std::vector<std::pair<int, int>>{});
    if (play) drawHintMarks(context, *device, board, palette, state.hint);
  }

  drawArrowPair(context, palette, state.arrows.right, state.arrows.left);
  drawArrowPair(context, palette, state.arrows.up, state.arrows.down);
}

void paintHexagonSelection(const Board& board, DrawingContext& context, int index, Colour colour) {
  if (index < 1 || index > board.grid().touchingCount()) return;
  const PassScope pass(context);
  outlineTouchingHexagon(board, context, index, colour,
                         selectionWidth(board, context, displayPalette()));
}

std::vector<OutlinedHexagon> selectionOutlines(const HexagonSelection& selection) {
  // An entry a newer one repeats lies wholly under it: drawn, it would only tint the
  // blended edges of the newer outline.
  std::vector<OutlinedHexagon> outlines;
  if (selection.oldest != selection.previous && selection.oldest != selection.newest)
    outlines.push_back({selection.oldest, kSelectionOldest});
  if (selection.previous != selection.newest)
    outlines.push_back({selection.previous, kSelectionPrevious});
  outlines.push_back({selection.newest, kSelectionNewest});
  return outlines;
}

}  // namespace qiro
