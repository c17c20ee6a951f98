// Tests of the shell state: the lightened colours and the cell size.
#include "shell/shell_state.h"

#include <gtest/gtest.h>

#include "render/board.h"
#include "shell/cell_size.h"
#include "shell/game_session.h"

namespace qiro {
namespace {

// Each expected value equals each of the three low bytes ORed with 0x99, with the top byte
// dropped: 0x12 | 0x99 is 0x9B, and 0xFF00FF00 gives 0x99FF99.
TEST(ShellState, LightenedRaisesEveryChannelTo0x99) {
  struct Case {
    Colour colour;
    Colour expected;
  };
  for (const Case& c : {Case{0xFF0000, 0xFF9999},  // blue gives RGB(153, 153, 255)
                        Case{0x000000, 0x999999}, Case{0xFFFFFF, 0xFFFFFF},
                        Case{0x123456, 0x9BBDDF}, Case{0xFF00FF00, 0x99FF99}}) {
    EXPECT_EQ(lightened(c.colour), c.expected) << std::hex << c.colour;
  }
  // The splash colour is the lightened blue of the first case.
  EXPECT_EQ(kSplashColour, 0xFF9999U);
}

TEST(ShellState, ApplyCellSizeZoomsTheBoardInPlayAndInvalidatesTheLayout) {
  GameSession session;
  for (int size : {70, 40}) {
    // Set again each round so that both sizes are seen to clear it.
    session.state.layoutValid = true;
    applyCellSize(session, size);
    EXPECT_EQ(session.board.cellSizePx(), size);
    EXPECT_EQ(session.grid.hexagonSize(), size);
    EXPECT_FALSE(session.state.layoutValid);
  }
}

}  // namespace
}  // namespace qiro
