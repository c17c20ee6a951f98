// Tests of windows, their controls, timers and key state, driven off-screen.
#include "platform/window.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/key.h"
#include "platform/popup.h"
#include "platform/test_driver.h"
#include "recorder.h"

namespace qiro {
namespace {

using testing::clickMouse;
using testing::lastPaint;
using testing::processEvents;
using Events = std::vector<std::string>;

constexpr Rect kOuter{50, 60, 300, 200};

// A shown window with the focus, its handler's log emptied.
struct Shown {
  Recorder events;
  Window window{events, "Q-I-RO", kOuter};
  Shown() {
    window.show();
    processEvents();
    events.events.clear();
  }
};

// Runs the event loop until the condition holds or thirty seconds have passed: long enough
// for any machine, and over as soon as the condition holds.
template <class Condition>
bool waitFor(Condition condition) {
  QElapsedTimer clock;
  clock.start();
  while (!condition() && clock.elapsed() < 30000)
    processEvents();
  return condition();
}

// How many of the events are exactly that one.
std::size_t countOf(const Recorder& events, const std::string& event) {
  return static_cast<std::size_t>(std::ranges::count(events.events, event));
}

TEST(Window, IsCreatedHiddenWithItsCaptionAndBorderAsClientOffsets) {
  Recorder events;
  Window window(events, "Q-I-RO", kOuter);
  EXPECT_EQ(events.events, Events{"created"});
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.outerRect(), kOuter);
  const DevicePoint offset = window.clientOffset();
  EXPECT_GT(offset.x, 0);
  EXPECT_GT(offset.y, offset.x);  // the caption strip lies above
  EXPECT_EQ(window.clientRect(),
            (Rect{50 + offset.x, 60 + offset.y, 300 - 2 * offset.x, 200 - offset.y - offset.x}));
  EXPECT_EQ(window.clientToScreen({5, 7}), (DevicePoint{55 + offset.x, 67 + offset.y}));
  window.place({10, 20, 400, 300});
  EXPECT_EQ(window.outerRect(), (Rect{10, 20, 400, 300}));
}

TEST(Window, PaintsTheClientAreaIntoTheLastImageAndCallsAfterEveryEvent) {
  Recorder events;
  Window window(events, "Q-I-RO", kOuter);
  window.show();
  processEvents();
  EXPECT_TRUE(window.hasFocus());
  ASSERT_FALSE(events.only("paint").empty());
  const Layer& image = lastPaint(window);
  const Rect client = window.clientRect();
  EXPECT_EQ(image.width(), client.width);
  EXPECT_EQ(image.height(), client.height);
  EXPECT_EQ(image.pixel(client.width - 1, client.height - 1), 0x00FF00U);

  EXPECT_EQ(events.afterEvents, static_cast<int>(events.events.size()));

  events.events.clear();
  events.paintColour = 0x0000FF;
  window.invalidate();
  processEvents();
  EXPECT_EQ(events.only("paint").size(), 1U);
  EXPECT_EQ(lastPaint(window).pixel(0, 0), 0x0000FFU);
}

TEST(Window, DeliversMouseEventsInClientCoordinates) {
  Shown shown;
  testing::pressMouse(shown.window, MouseButton::Left, {10, 20});
  testing::moveMouse(shown.window, {15, 25});
  testing::releaseMouse(shown.window, MouseButton::Left, {15, 26});
  clickMouse(shown.window, MouseButton::Right, {100, 90});
  // A press outside the client area (on the caption strip) is not the client's.
  clickMouse(shown.window, MouseButton::Left, {20, -10});
  const Events mouse = {"down L 10,20", "cursor 15,25",  "move 15,25",
                        "up L 15,26",   "down R 100,90", "up R 100,90"};
  Events seen;
  for (const std::string& e : shown.events.events) {
    if (e.rfind("down", 0) == 0 || e.rfind("up", 0) == 0 || e == "cursor 15,25" ||
        e == "move 15,25") {
      seen.push_back(e);
    }
  }
  EXPECT_EQ(seen, mouse);
}

TEST(Window, AButtonClickDeliversItsIdAndLeavesTheFocusOnTheWindow) {
  Shown shown;
  PushButton button(shown.window, "Gr1", 34, {40, 40, 30, 20});
  EXPECT_FALSE(button.isVisible());
  clickMouse(shown.window, MouseButton::Left, {50, 50});
  EXPECT_TRUE(shown.events.only("command").empty()) << "a hidden button takes no click";

  button.show();
  processEvents();
  shown.events.events.clear();
  clickMouse(shown.window, MouseButton::Left, {50, 50});
  EXPECT_EQ(shown.events.only("command"), Events{"command 34"});
  EXPECT_TRUE(shown.window.hasFocus());
  EXPECT_TRUE(shown.events.only("down").empty()) << "the button's click is not the window's";

  // The pointer over a button still asks the window for its cursor, in client coordinates.
  shown.events.events.clear();
  testing::moveMouse(shown.window, {45, 47});
  EXPECT_EQ(shown.events.only("cursor").back(), "cursor 45,47");
  EXPECT_TRUE(shown.events.only("move").empty());

  shown.events.events.clear();
  button.setEnabled(false);
  EXPECT_FALSE(button.isEnabled());
  clickMouse(shown.window, MouseButton::Left, {50, 50});
  EXPECT_TRUE(shown.events.only("command").empty());
}

TEST(Window, TextFieldsShowTheirTextAndLetTheMouseThroughToTheWindow) {
  Shown shown;
  TextField field(shown.window, {30, 130, 50, 15});
  field.setText("L3 C5");
  EXPECT_FALSE(field.isVisible());
  field.show();
  EXPECT_EQ(field.text(), "L3 C5");
  EXPECT_TRUE(field.isVisible());
  clickMouse(shown.window, MouseButton::Left, {40, 135});
  EXPECT_EQ(shown.events.only("down"), Events{"down L 40,135"});
  EXPECT_TRUE(shown.window.hasFocus());
  // A move without a button too, so a tooltip can show over the field.
  testing::moveMouse(shown.window, {60, 140});
  for (const std::string kind : {"cursor", "move"}) {
    const Events events = shown.events.only(kind);
    ASSERT_FALSE(events.empty()) << kind;
    EXPECT_EQ(events.back(), kind + " 60,140");
  }
}

// The pixels inside the field's one-pixel frame that differ from its background.
int inkInside(const Layer& field) {
  const unsigned background = field.pixel(1, 1);
  int ink = 0;
  for (int y = 1; y < field.height() - 1; ++y) {
    for (int x = 1; x < field.width() - 1; ++x)
      ink += field.pixel(x, y) != background ? 1 : 0;
  }
  return ink;
}

TEST(Window, ATextNoWiderThanTheFieldsInnerWidthShowsWhole) {
  Shown shown;
  for (const bool centred : {false, true}) {
    for (const int percent : {100, 80}) {
      SCOPED_TRACE(::testing::Message() << "centred " << centred << ", " << percent << "%");
      const TextFieldStyle style{.bordered = true, .centred = centred};
      TextField narrow(shown.window, {30, 130, 50, 15}, style);
      TextField wide(shown.window, {30, 150, 250, 15}, style);
      ASSERT_GT(narrow.innerWidth(), 30);
      EXPECT_LE(narrow.innerWidth(), 48);
      narrow.setFontPercent(percent);
      wide.setFontPercent(percent);
      EXPECT_EQ(narrow.fontPercent(), percent);
      // The longest run of digits that fits, then one digit more.
      std::string text = "5";
      while (narrow.textWidth(text + "5", percent) <= narrow.innerWidth())
        text += "5";
      for (const bool fits : {true, false}) {
        const std::string shownText = fits ? text : text + "5";
        narrow.setText(shownText);
        wide.setText(shownText);
        const int whole = inkInside(testing::fieldPixels(wide));
        ASSERT_GT(whole, 0);
        const int inNarrow = inkInside(testing::fieldPixels(narrow));
        if (fits) {
          EXPECT_EQ(inNarrow, whole) << shownText;
        } else {
          EXPECT_LT(inNarrow, whole) << shownText;
        }
      }
    }
  }
  // A smaller face is narrower.
  TextField field(shown.window, {30, 130, 50, 15});
  EXPECT_LT(field.textWidth("59mn 59s", 50), field.textWidth("59mn 59s") * 3 / 4);
}

TEST(Window, ADragOnTheCaptionStripMovesTheWindow) {
  Shown shown;
  testing::pressMouse(shown.window, MouseButton::Left, {20, -10});
  testing::moveMouse(shown.window, {70, 20});
  // The strip moved with the pointer, which is released where it holds the strip.
  testing::releaseMouse(shown.window, MouseButton::Left, {20, -10});
  EXPECT_EQ(shown.window.outerRect(), (Rect{kOuter.x + 50, kOuter.y + 30, 300, 200}));
  EXPECT_EQ(shown.events.only("moved").back(), "moved 100,90");
  EXPECT_TRUE(shown.events.only("down").empty());
}

TEST(Window, TimersTickUntilStoppedAndUnknownIdsStopNothing) {
  Shown shown;
  shown.window.startTimer(1, 5);
  shown.window.stopTimer(99);
  ASSERT_TRUE(waitFor([&] { return shown.events.only("timer").size() >= 2; }));
  EXPECT_EQ(shown.events.only("timer").front(), "timer 1");
  shown.window.stopTimer(1);
  shown.events.events.clear();
  testing::tickTimer(shown.window, 7);
  // A witness of the same period: while it ticks three times, a timer still running would
  // have ticked too.
  shown.window.startTimer(2, 5);
  ASSERT_TRUE(waitFor([&] { return countOf(shown.events, "timer 2") >= 3; }));
  shown.window.stopTimer(2);
  Events others;
  for (const std::string& e : shown.events.only("timer")) {
    if (e != "timer 2") others.push_back(e);
  }
  EXPECT_EQ(others, Events{"timer 7"});
}

TEST(Window, ReportsMinimisingRestoringAndTheCloseAsked) {
  Shown shown;
  shown.window.minimise();
  processEvents();
  EXPECT_TRUE(shown.window.isMinimised());
  shown.window.restore();
  processEvents();
  testing::askToClose(shown.window);
  EXPECT_EQ(shown.events.only("m"), Events{"minimised"});
  EXPECT_EQ(shown.events.only("r"), Events{"restored"});
  EXPECT_EQ(shown.events.only("close"), Events{"close"});
  EXPECT_TRUE(shown.window.isVisible()) << "only its owner destroys the window";
}

TEST(Window, MayBeDestroyedInsideItsOwnEventAndThenDeliversNothing) {
  Recorder events;
  auto window = std::make_unique<Window>(events, "Q-I-RO", kOuter);
  PushButton button(*window, "X", 22, {10, 10, 20, 20});
  button.show();
  window->show();
  window->startTimer(1, 1);
  processEvents();
  int after = 0;
  events.command = [&](Window&, int) {
    window.reset();
    after = events.afterEvents;
  };
  clickMouse(*window, MouseButton::Left, {15, 15});
  EXPECT_EQ(window, nullptr);
  EXPECT_EQ(events.afterEvents, after) << "no after-event call for a destroyed window";
  events.events.clear();
  // A witness window with a timer of the same period: while it ticks three times, the
  // destroyed window's timer would have ticked too, had it outlived its window.
  Recorder witnessEvents;
  Window witness(witnessEvents, "witness", kOuter);
  witness.startTimer(1, 1);
  ASSERT_TRUE(waitFor([&] { return countOf(witnessEvents, "timer 1") >= 3; }));
  EXPECT_TRUE(events.events.empty());
}

// Each press reaches the window once, the keypad's digits apart from the main keyboard's,
// and a key held down through the keyboard's repeats is still one press.
TEST(Keys, EachPressArrivesOnceWhateverItsRepeats) {
  Shown shown;
  for (Key key : {digitKey(0), digitKey(3), keypadKey(6), Key::Tab, keypadKey(4)})
    testing::pressKey(shown.window, key);
  testing::holdKey(shown.window, Key::Tab, 5);
  const auto code = [](Key key) { return "key " + std::to_string(static_cast<int>(key)); };
  EXPECT_EQ(shown.events.only("key"),
            (std::vector<std::string>{code(digitKey(0)), code(digitKey(3)), code(keypadKey(6)),
                                      code(Key::Tab), code(keypadKey(4)), code(Key::Tab)}));
}

TEST(Popup, PaintsItsBackgroundAndOwnerDrawingWithoutTakingTheFocus) {
  Shown shown;
  Popup popup({400, 300, 100, 40}, 0x999999,
              [](Canvas& canvas) { canvas.fillRectangle(0, 0, 10, 10, 0x0000FF); });
  popup.setOwner(shown.window);
  TextField field(popup, {1, 1, 98, 18}, {.bordered = true, .centred = true});
  field.setText("  Undo  ");
  popup.show();
  processEvents();
  EXPECT_TRUE(popup.isVisible());
  EXPECT_TRUE(shown.window.hasFocus());
  const Layer& image = lastPaint(popup);
  EXPECT_EQ(image.pixel(5, 5), 0x0000FFU);
  EXPECT_EQ(image.pixel(50, 30), 0x999999U);
  popup.place({10, 10, 120, 20});
  EXPECT_EQ(popup.rect(), (Rect{10, 10, 120, 20}));
  popup.hide();
  EXPECT_FALSE(popup.isVisible());
}

}  // namespace
}  // namespace qiro
