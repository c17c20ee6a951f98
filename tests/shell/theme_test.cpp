// Themes on the real window, offscreen: the classic colours pixel for pixel as they always
// were, in play and on a rules page.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game_fixture.h"
#include "shell/toolbar.h"

namespace qiro {
namespace {

class Themes : public GameFixture {
 protected:
  // FNV-1a over every pixel of the last paint, with its size.
  std::uint64_t digest() {
    const Layer& layer = frame();
    std::uint64_t hash = 14695981039346656037ULL;
    const auto add = [&hash](unsigned value) {
      for (int shift = 0; shift < 32; shift += 8) {
        hash ^= (value >> shift) & 0xFFU;
        hash *= 1099511628211ULL;
      }
    };
    add(static_cast<unsigned>(layer.width()));
    add(static_cast<unsigned>(layer.height()));
    for (int y = 0; y < layer.height(); ++y) {
      for (int x = 0; x < layer.width(); ++x)
        add(layer.pixel(x, y));
    }
    return hash;
  }
  // The frame's digest; on a difference, the frame kept beside the test for a look.
  void expectFrame(std::uint64_t expected, const std::string& name) {
    const std::uint64_t got = digest();
    EXPECT_EQ(got, expected) << name;
    if (got != expected) frame().savePng(name + "-seen.png");
  }
  void place(int c) {
    command(kIdErase + solutionOf(c));
    click(cellPoint(c));
  }
  // A number a peer of c holds, or 0.
  int peerNumber(int c) {
    for (int k = 0; k < kMaxPeers && grid().peer(c, k) != 0; ++k) {
      if (const int v = grid().cellValue(grid().peer(c, k)); v != 0) return v;
    }
    return 0;
  }
};

// Digests of frames drawn before there were themes: the classic theme keeps every pixel.
TEST_F(Themes, TheClassicThemeDrawsWhatTheGameAlwaysDrew) {
  start();
  takeBoxes();
  const int played = emptyCell();
  place(played);
  const int marked = emptyCell(played);
  click(cellPoint(marked), MouseButton::Right);
  const Point spot = grid().markPosition(marked, 2);
  click(game->boardToClient(spot.x, spot.y), MouseButton::Right);
  int refused = emptyCell(marked);
  while (refused != 0 && peerNumber(refused) == 0)
    refused = emptyCell(refused);
  ASSERT_NE(refused, 0);
  command(kIdErase + peerNumber(refused));
  testing::moveMouse(window(), cellPoint(refused));
  click(cellPoint(refused));
  expectFrame(353795296850090389ULL, "classic-clash");

  key(Key::Right);  // the keyboard's cursor
  key(Key::H);
  key(Key::H);
  expectFrame(1082299394871961661ULL, "classic-hint");

  key(Key::F1);
  key(Key::Right);
  expectFrame(18426268919674307739ULL, "classic-rules");
}

}  // namespace
}  // namespace qiro
