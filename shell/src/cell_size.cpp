// Applying a zoom step to the board in play.
#include "shell/cell_size.h"

namespace qiro {

void applyCellSize(GameSession& session, int size) {
  session.board.setCellSizePx(size);
  session.state.layoutValid = false;
}

}  // namespace qiro
