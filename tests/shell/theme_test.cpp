// Themes on the real window, offscreen: the classic colours pixel for pixel as they always
// were, in play and on a rules page.
#include "shell/theme.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game_fixture.h"
#include "platform/menu.h"
#include "platform/test_driver.h"
#include "render/palette.h"
#include "shell/options_menu.h"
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

// A theme chosen in the options menu colours the board, the column and the frame at once,
// and is kept in the file; back to the classic one, the file has no line of it.
TEST_F(Themes, ADarkThemeIsShownAndKeptAndTheClassicOneLeavesNoLine) {
  start();
  takeBoxes();
  MenuAnswers menus;
  menus.queue(kOptionFirstTheme + static_cast<int>(ThemeSetting::kDark));
  key(Key::F10);
  const Theme& dark = themeOf(ThemeKind::kDark);
  EXPECT_EQ(frame().pixel(35, 100), dark.column.panel);
  EXPECT_EQ(frame().pixel(frame().width() - 3, frame().height() - 3), dark.column.blankFill);
  const int c = emptyCell();
  EXPECT_GT(pixelsNear(cellPoint(c), paletteOf(ThemeKind::kDark).cellFill, 4), 20);
  EXPECT_EQ(testing::framePixels(window()).pixel(10, 8), dark.widgets->caption);
  answers.queue(kAnswerYes);
  command(kIdSave);
  EXPECT_NE(readBytes(kPreferences).find("\r\nthm=1\r\n"), std::string::npos);

  menus.queue(kOptionFirstTheme + static_cast<int>(ThemeSetting::kClassic));
  key(Key::F10);
  EXPECT_EQ(frame().pixel(35, 100), kPanelColour);
  EXPECT_NE(testing::framePixels(window()).pixel(10, 8), dark.widgets->caption);
  answers.queue(kAnswerYes);
  command(kIdSave);
  EXPECT_EQ(readBytes(kPreferences).find("thm="), std::string::npos);
}

// "Follow the desktop": dark on a dark desktop, classic on a light one, as the desktop changes.
TEST_F(Themes, FollowingTheDesktopTurnsDarkWithIt) {
  start();
  takeBoxes();
  MenuAnswers menus;
  menus.queue(kOptionFirstTheme + static_cast<int>(ThemeSetting::kDesktop));
  key(Key::F10);
  EXPECT_EQ(frame().pixel(35, 100), kPanelColour) << "a light desktop";
  testing::setDesktopDark(true);
  settle();
  EXPECT_EQ(state().shownTheme, ThemeKind::kDark);
  EXPECT_EQ(frame().pixel(35, 100), themeOf(ThemeKind::kDark).column.panel);
  testing::setDesktopDark(false);
  settle();
  EXPECT_EQ(frame().pixel(35, 100), kPanelColour);
}

// Large marks: drawn larger from zoom 50, and a click finds each where it is drawn.
TEST_F(Themes, LargeMarksAreClickedWhereTheyAreDrawn) {
  start();
  takeBoxes();
  key(Key::Plus);  // zoom 50
  const int c = emptyCell();
  click(cellPoint(c), MouseButton::Right);
  ASSERT_EQ(grid().marksOf(c), 63);
  const Point usual = grid().markPosition(c, 4);
  MenuAnswers menus;
  menus.queue(kOptionLargeMarks);
  key(Key::F10);
  ASSERT_TRUE(state().largeMarks);
  const Point large = grid().markPosition(c, 4);
  EXPECT_NE(large, usual) << "further apart";
  EXPECT_GT(pixelsNear(game->boardToClient(large.x, large.y), kMarkColour, 6), 0);
  click(game->boardToClient(large.x, large.y), MouseButton::Right);
  EXPECT_EQ(grid().marksOf(c), 63 & ~(1 << 3));
}

}  // namespace
}  // namespace qiro
