// Board: a grid paired with its display members, and the zoom-derived sizes.
#pragma once

#include "game/grid.h"
#include "text/numeric.h"
#include "text/text.h"
#include "text/text_list.h"
#include "toolkit/drawing_context.h"

namespace qiro {

// The only cell style the game sets: every cell drawn as a triangle.
constexpr int kTriangleCellStyle = 6;

// Sizes in pixels that follow the zoom step (integer divisions truncate).
struct BoardSizes {
  int numberHeight = 0;
  int numberWidth = 0;
  int markHeight = 0;
  int markWidth = 0;
  int markLift = 0;  // how far a pencil mark's text is raised above its mark position
  int outlinePen = 1;
  int heavyPen = 1;  // the outer border of the board
  friend bool operator==(const BoardSizes&, const BoardSizes&) = default;
};

// markPercent: the marks' size in percent of the usual ones.
BoardSizes boardSizesFor(int cellSizePx, int numberFontHeight, int markPercent = 100);

// The grid itself lives elsewhere (in the game, beside the board); the board adds what the screen
// needs to show it. Copying is refused, since two boards over one grid would disagree.
class Board {
 public:
  explicit Board(Grid& grid);
  Board(const Board&) = delete;
  Board& operator=(const Board&) = delete;

  // Puts every display member back to its default; the grid is untouched.
  void resetDisplay();

  Grid& grid() { return *grid_; }
  const Grid& grid() const { return *grid_; }

  // Also names the grid.
  void setKey(TextView key);
  const Text& key() const { return key_; }
  TextList& definitionTokens() { return definitionTokens_; }
  const TextList& definitionTokens() const { return definitionTokens_; }
  // The key whose definition the grid was last read from, so that loading it again keeps
  // the grid; empty until a first read.
  const Text& readKey() const { return readKey_; }
  void setReadKey(TextView key) { readKey_.assign(key); }

  void setBoardContext(DrawingContext* context) { boardContext_ = context; }
  DrawingContext* boardContext() const { return boardContext_; }

  // The zoom step: also the number font height (55 %) and the grid's hexagon size.
  void setCellSizePx(int size);
  int cellSizePx() const { return cellSizePx_; }
  int numberFontHeight() const { return numberFontHeight_; }
  BoardSizes sizes() const {
    return boardSizesFor(cellSizePx_, numberFontHeight_, grid_->markPercent());
  }
  // Pencil marks drawn larger and further apart, where a click finds them too.
  void setLargeMarks(bool large) { grid_->setLargeMarks(large); }

  // Style 6 also makes the grid's mark table follow its current shape.
  void setCellStyle(int style);
  int cellStyle() const { return cellStyle_; }

  void setDifficulty(int percentage) { difficulty_ = percentage; }
  int difficulty() const { return difficulty_; }
  void setRotation(int degrees) { rotation_ = degrees; }
  int rotation() const { return rotation_; }

  // A window pixel as a board point, through the current origin of the board's context
  // (the origin (0, 0) while the board has none).
  Point windowToBoard(int x, int y) const;

 private:
  Grid* grid_;
  Text key_;
  TextList definitionTokens_;
  Text readKey_;
  DrawingContext* boardContext_ = nullptr;
  int cellSizePx_ = 15;
  int numberFontHeight_ = 10;
  int difficulty_ = 100;
  int rotation_ = 0;
  int cellStyle_ = kTriangleCellStyle;
};

// A window pixel as a board point of a context: (x - originX, originY - y).
Point windowToBoard(const DrawingContext& context, int x, int y);

}  // namespace qiro
