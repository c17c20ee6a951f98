// Tests of what only a real X server shows: a window's shape, its cursor, and the move by
// its caption strip. Each case runs on a private Xvfb with a black root window.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "platform/cursor.h"
#include "platform/message_box.h"
#include "platform/region.h"
#include "platform/test_driver.h"
#include "platform/window.h"
#include "recorder.h"

// After the platform's headers: Xlib's macros would clash with their names.
#include <X11/extensions/Xfixes.h>
#include <X11/keysym.h>

#include "x_server.h"

namespace qiro {
namespace {

using testing::XServer;

constexpr unsigned long kRootBlack = 0x000000;
constexpr unsigned long kRed = 0xFF0000;  // as the X server reads it back, 0xRRGGBB

// Lets both the server and the program handle what is pending until the condition holds
// or thirty seconds have passed: long enough for any machine, and over as soon as the
// condition holds.
bool settle(const XServer& x, const std::function<bool()>& condition) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (true) {
    XSync(x.display, False);
    testing::processEvents();
    if (condition()) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

class XWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(x.display, nullptr) << "no X server: these tests run under tests/with-xvfb.sh";
    events.paintColour = 0x0000FF;  // red
  }

  XServer x;
  Recorder events;
};

TEST_F(XWindowTest, AShapedWindowShowsTheRootBackgroundOutsideItsRegion) {
  Window window(events, "Q-I-RO", {100, 100, 300, 240});
  // The left part of the caption strip and a hexagon, in window coordinates.
  Region shape = Region::rectangle({0, 0, 130, window.clientOffset().y});
  const std::array<DevicePoint, 6> hexagon = {
      {{260, 130}, {230, 182}, {170, 182}, {140, 130}, {170, 78}, {230, 78}}};
  shape.unite(Region::polygon(hexagon));
  window.setShape(shape);
  window.show();
  ASSERT_TRUE(settle(x, [&] { return x.pixel(300, 230) == kRed; })) << "the hexagon's centre";

  struct Spot {
    int x, y;  // window coordinates
    bool shown;
  };
  const Spot spots[] = {
      {200, 130, true},   // the hexagon's centre
      {150, 131, true},   // near its left corner
      {10, 10, true},     // the caption strip's left part
      {200, 10, false},   // the caption strip's right part
      {20, 200, false},   // the client area beside the hexagon
      {290, 230, false},  // the far corner
      {200, 186, false},  // just below the hexagon
  };
  for (const Spot& s : spots) {
    const unsigned long seen = x.pixel(100 + s.x, 100 + s.y);
    if (s.shown) {
      EXPECT_NE(seen, kRootBlack) << s.x << "," << s.y;
    } else {
      EXPECT_EQ(seen, kRootBlack) << s.x << "," << s.y;
    }
  }

  window.setShape(Region());
  EXPECT_TRUE(settle(x, [&] { return x.pixel(300, 230) == kRootBlack; }))
      << "a region without area shows nothing";
  EXPECT_EQ(x.pixel(110, 110), kRootBlack);

  window.clearShape();
  EXPECT_TRUE(settle(x, [&] { return x.pixel(120, 300) == kRed; })) << "the whole window again";
}

TEST_F(XWindowTest, TheTitleStartsPastTheIconRoomOfTheCaptionStrip) {
  Window window(events, "Q-I-RO-119", {100, 100, 300, 240});
  window.show();
  ASSERT_TRUE(settle(x, [&] { return x.pixel(300, 230) == kRed; }));
  const int row = 100 + window.clientOffset().y / 2;
  const unsigned long strip = x.pixel(104, row);
  bool textSeen = false;
  for (int dx = 4; dx < 120; ++dx) {
    const unsigned long seen = x.pixel(100 + dx, row);
    if (dx < 23) {
      EXPECT_EQ(seen, strip) << dx;
    }
    textSeen = textSeen || seen != strip;
  }
  EXPECT_TRUE(textSeen) << "the title shows on the strip";
}

// A cursor whose top-left 16 x 16 pixels are drawn, white in the left 8 columns and
// black in the others; the rest is transparent.
std::optional<Cursor> testCursor() {
  std::vector<std::uint8_t> andMask(Cursor::kMaskBytes, 0xFF);
  std::vector<std::uint8_t> xorMask(Cursor::kMaskBytes, 0x00);
  for (std::size_t row = 0; row < 16; ++row) {
    andMask[row * 4] = 0x00;
    andMask[row * 4 + 1] = 0x00;
    xorMask[row * 4] = 0xFF;
  }
  return Cursor::fromMasks(andMask, xorMask, {1, 2});
}

TEST_F(XWindowTest, ACursorMadeFromMasksIsTheWindowsCursor) {
  int eventBase = 0;
  int errorBase = 0;
  ASSERT_TRUE(XFixesQueryExtension(x.display, &eventBase, &errorBase));
  std::optional<Cursor> cursor = testCursor();
  ASSERT_TRUE(cursor.has_value());
  Window window(events, "Q-I-RO", {100, 100, 300, 200});
  window.setCursor(*cursor);
  window.show();
  ASSERT_TRUE(settle(x, [&] { return x.pixel(200, 200) == kRed; }));

  const DevicePoint inside = window.clientToScreen({60, 50});
  x.pointerTo(inside.x - 5, inside.y - 5);
  x.pointerTo(inside.x, inside.y);
  struct Shown {
    int width = 0, height = 0, hotX = 0, hotY = 0;
    std::vector<unsigned long> pixels;  // ARGB
  } shown;
  const bool ours = settle(x, [&] {
    XFixesCursorImage* image = XFixesGetCursorImage(x.display);
    if (image == nullptr) return false;
    shown = {image->width, image->height, image->xhot, image->yhot,
             std::vector<unsigned long>(image->pixels,
                                        image->pixels + std::size_t{image->width} * image->height)};
    XFree(image);
    return shown.hotX == 1 && shown.hotY == 2 && shown.width == 32;
  });
  ASSERT_TRUE(ours) << "the cursor shown has its hot spot at " << shown.hotX << "," << shown.hotY;
  const auto at = [&](int px, int py) {
    return shown.pixels[static_cast<std::size_t>(py) * static_cast<std::size_t>(shown.width) +
                        static_cast<std::size_t>(px)] &
           0xFFFFFFFFUL;
  };
  EXPECT_EQ(at(3, 3), 0xFFFFFFFFUL) << "white";
  EXPECT_EQ(at(12, 3), 0xFF000000UL) << "black";
  EXPECT_EQ(at(20, 20) >> 24, 0UL) << "transparent";
}

TEST_F(XWindowTest, ADragOnTheCaptionStripMovesTheWindow) {
  Window window(events, "Q-I-RO", {100, 100, 300, 200});
  window.show();
  ASSERT_TRUE(settle(x, [&] { return x.pixel(200, 200) == kRed; }));
  // Where the server has the window.
  const auto id = static_cast<::Window>(testing::nativeId(window));
  const auto at = [&](int left, int top) {
    int seenLeft = 0;
    int seenTop = 0;
    ::Window child = 0;
    XTranslateCoordinates(x.display, id, x.root(), 0, 0, &seenLeft, &seenTop, &child);
    return seenLeft == left && seenTop == top;
  };
  // The server keeps the order of what the hand does; the window follows each step.
  x.pointerTo(120, 110);  // on the caption strip
  x.leftButton(true);
  for (int step = 1; step <= 5; ++step) {
    x.pointerTo(120 + 10 * step, 110 + 6 * step);
    EXPECT_TRUE(settle(x, [&] { return at(100 + 10 * step, 100 + 6 * step); })) << step;
  }
  x.leftButton(false);
  settle(x, [&] { return window.outerRect() == Rect{150, 130, 300, 200}; });
  EXPECT_EQ(window.outerRect(), (Rect{150, 130, 300, 200}));
  EXPECT_TRUE(settle(x, [&] { return x.pixel(100 + 50 + 100, 100 + 30 + 100) == kRed; }))
      << "drawn where it went";
  EXPECT_TRUE(events.only("down").empty()) << "the strip's press is not the client's";
}

}  // namespace
}  // namespace qiro

namespace qiro {
namespace {

using testing::XServer;

// The window that has the keyboard, None when none of the program's has it.
::Window keyboardWindow(const XServer& x) {
  ::Window focus = None;
  int revertTo = 0;
  XGetInputFocus(x.display, &focus, &revertTo);
  return focus == PointerRoot || focus == x.root() ? None : focus;
}

Rect screenRect(const XServer& x, ::Window w) {
  XWindowAttributes attributes;
  if (XGetWindowAttributes(x.display, w, &attributes) == 0) return {};
  int left = 0;
  int top = 0;
  ::Window child = 0;
  XTranslateCoordinates(x.display, w, x.root(), 0, 0, &left, &top, &child);
  return {left, top, attributes.width, attributes.height};
}

bool contains(const Rect& r, DevicePoint p) {
  return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height;
}

struct KeyedBox {
  unsigned flags;
  BoxLanguage language;
  KeySym key;
  int answer;
};

// No window manager runs on the private server: whatever has the keyboard, the program gave
// it.
TEST(XMessageBox, TakesTheKeyboardOverItsWindowAndGivesItBackWithoutAWindowManager) {
  const XServer x;
  ASSERT_NE(x.display, nullptr) << "no X server: this test runs under tests/with-xvfb.sh";
  Recorder events;
  Window window(events, "Q-I-RO", {150, 120, 500, 400});
  window.show();
  const auto id = static_cast<::Window>(testing::nativeId(window));
  ASSERT_TRUE(settle(x, [&] { return keyboardWindow(x) == id; })) << "the window's own keyboard";

  const KeyedBox cases[] = {
      {kIconStop | kDefaultButton2 | kBoxYesNo, BoxLanguage::kFrench, XK_Return, kAnswerNo},
      {kIconQuestion | kBoxYesNo, BoxLanguage::kEnglish, XK_Return, kAnswerYes},
      {kIconQuestion | kBoxYesNo, BoxLanguage::kFrench, XK_o, kAnswerYes},
      {kIconQuestion | kBoxYesNo, BoxLanguage::kFrench, XK_n, kAnswerNo},
      {kIconQuestion | kBoxYesNo, BoxLanguage::kEnglish, XK_y, kAnswerYes},
      {kIconQuestion | kBoxYesNo, BoxLanguage::kEnglish, XK_Escape, kAnswerNo},
      {kIconInformation | kBoxOkCancel, BoxLanguage::kFrench, XK_Escape, kAnswerCancel},
      {kIconInformation | kBoxOk, BoxLanguage::kFrench, XK_Return, kAnswerOk},
  };
  for (const KeyedBox& c : cases) {
    // Acts from a tick inside the box's own event loop, once the box has the keyboard.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    bool keyed = false;
    Rect box;
    events.timer = [&](Window& w, int) {
      const ::Window focus = keyboardWindow(x);
      const bool boxHasIt = focus != None && focus != id;
      if (!boxHasIt && std::chrono::steady_clock::now() < deadline) return;
      w.stopTimer(1);
      if (boxHasIt) {
        keyed = true;
        box = screenRect(x, focus);
        x.typeKey(c.key);
      } else {
        x.typeKey(XK_Escape);  // wherever the box is, so that the test ends
      }
    };
    window.startTimer(1, 10);
    const int answer = messageBox("Question", "Q-I-RO", kSystemModal | c.flags,
                                  {.language = c.language, .owner = &window});
    EXPECT_TRUE(keyed) << "the box had the keyboard, " << std::hex << c.flags;
    EXPECT_EQ(answer, c.answer) << std::hex << c.flags << " key " << c.key;
    EXPECT_TRUE(contains(window.outerRect(), {box.x + box.width / 2, box.y + box.height / 2}))
        << "the box's centre " << box.x + box.width / 2 << "," << box.y + box.height / 2;
    EXPECT_TRUE(settle(x, [&] { return keyboardWindow(x) == id; })) << "the keyboard back";
  }
}

}  // namespace
}  // namespace qiro
