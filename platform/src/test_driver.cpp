// The test driver: events sent through the window system's entry points, as a person's
// would arrive, blocked where a modal window would block them.
#include "platform/test_driver.h"

#include <QApplication>
#include <QIcon>
#include <QTest>
#include <QWindow>
#include <algorithm>

#include "platform/popup.h"
#include "popup_impl.h"
#include "window_impl.h"

namespace qiro::testing {

namespace {

Qt::MouseButton qtButton(MouseButton button) {
  return button == MouseButton::Left ? Qt::LeftButton : Qt::RightButton;
}

// The native window of the frame, made when needed, and the point in its coordinates.
QWindow* nativeWindow(Window& window) {
  FrameWidget* frame = window.impl().frame;
  frame->winId();
  return frame->windowHandle();
}

QPoint framePoint(const Window& window, DevicePoint point) {
  const DevicePoint offset = window.clientOffset();
  return {point.x + offset.x, point.y + offset.y};
}

}  // namespace

void pressMouse(Window& window, MouseButton button, DevicePoint point) {
  QTest::mousePress(nativeWindow(window), qtButton(button), Qt::NoModifier,
                    framePoint(window, point));
}

void moveMouse(Window& window, DevicePoint point) {
  QTest::mouseMove(nativeWindow(window), framePoint(window, point));
}

void releaseMouse(Window& window, MouseButton button, DevicePoint point) {
  QTest::mouseRelease(nativeWindow(window), qtButton(button), Qt::NoModifier,
                      framePoint(window, point));
}

void clickMouse(Window& window, MouseButton button, DevicePoint point) {
  pressMouse(window, button, point);
  releaseMouse(window, button, point);
}

void pressKey(Window& window, Key key) {
  int code = Qt::Key_Escape;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  const int k = static_cast<int>(key);
  if (key == Key::Tab) {
    code = Qt::Key_Tab;
  } else if (key >= Key::Digit0 && key <= Key::Digit9) {
    code = Qt::Key_0 + (k - static_cast<int>(Key::Digit0));
  } else if (key >= Key::Keypad0 && key <= Key::Keypad9) {
    code = Qt::Key_0 + (k - static_cast<int>(Key::Keypad0));
    modifiers = Qt::KeypadModifier;
  }
  QTest::keyClick(nativeWindow(window), static_cast<Qt::Key>(code), modifiers);
}

void sendCommand(Window& window, int id) {
  window.impl().deliver([id](WindowEvents& h, Window& w) { h.onCommand(w, id); });
}

void askToClose(Window& window) {
  window.impl().frame->close();
}

void tickTimer(Window& window, int id) {
  window.impl().deliver([id](WindowEvents& h, Window& w) { h.onTimer(w, id); });
}

void processEvents() {
  for (int round = 0; round < 3; ++round) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
}

const Layer& lastPaint(const Window& window) {
  return window.impl().lastPaint;
}

const Layer& lastPaint(const Popup& popup) {
  return popup.impl().widget->lastPaint();
}

std::vector<int> iconSizes(const Window& window) {
  std::vector<int> widths;
  for (const QSize& size : window.impl().frame->windowIcon().availableSizes())
    widths.push_back(size.width());
  std::sort(widths.begin(), widths.end());
  return widths;
}

std::uint64_t nativeId(const Window& window) {
  return window.impl().frame->winId();
}

}  // namespace qiro::testing
