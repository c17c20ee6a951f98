// Applying a zoom step to the board in play.
#include "shell/cell_size.h"

#include "render/board.h"

namespace qiro {

void applyCellSize(ShellState& state, int size) {
  boardSlot(0).setCellSizePx(size);
  state.layoutValid = false;
}

}  // namespace qiro
