// Board: the display members of a grid and the zoom-derived sizes.
#include "render/board.h"

namespace qiro {

namespace {

// How far a pencil mark is raised at each zoom step the shell offers; other sizes lift 0.
int markLiftFor(int cellSizePx) {
  switch (cellSizePx) {
    case 40:
      return 5;
    case 50:
      return 6;
    case 60:
      return 8;
    case 70:
      return 9;
    default:
      return 0;
  }
}

}  // namespace

BoardSizes boardSizesFor(int cellSizePx, int numberFontHeight, int markPercent) {
  BoardSizes sizes;
  sizes.numberHeight = numberFontHeight;
  sizes.numberWidth = numberFontHeight / 2;
  sizes.markHeight = cellSizePx * markPercent / 400;
  sizes.markWidth = cellSizePx * markPercent / 800;
  sizes.markLift = markLiftFor(cellSizePx) * markPercent / 100;
  sizes.outlinePen = maxOf(1, cellSizePx / 40);
  sizes.heavyPen = cellSizePx / 6 + 1;
  return sizes;
}

Board::Board(Grid& grid) : grid_(&grid) {
  resetDisplay();
}

void Board::resetDisplay() {
  key_.clear();
  definitionTokens_.clear();
  boardContext_ = nullptr;
  cellSizePx_ = 15;
  numberFontHeight_ = 10;
  difficulty_ = 100;
  rotation_ = 0;
  cellStyle_ = kTriangleCellStyle;
}

void Board::setKey(TextView key) {
  key_.assign(key);
  grid_->setName(key);
}

void Board::setCellSizePx(int size) {
  cellSizePx_ = size;
  // 55 % in whole numbers: the same truncation as size x 0.55 without a rounding doubt.
  numberFontHeight_ = size * 55 / 100;
  grid_->setHexagonSize(size);
}

void Board::setCellStyle(int style) {
  cellStyle_ = style;
  if (style == kTriangleCellStyle) grid_->computeMarkTable();
}

Point Board::windowToBoard(int x, int y) const {
  if (boardContext_ == nullptr) return {x, -y};
  return ::qiro::windowToBoard(*boardContext_, x, y);
}

Point windowToBoard(const DrawingContext& context, int x, int y) {
  return {x - context.originX(), context.originY() - y};
}

}  // namespace qiro
