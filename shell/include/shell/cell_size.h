// Applying a zoom step to the board in play.
#pragma once

#include "shell/game_session.h"

namespace qiro {

// Gives the board in play the cell size (which also sizes its numbers and its hexagons) and
// marks the window layout for recomputing.
void applyCellSize(GameSession& session, int size);

}  // namespace qiro
