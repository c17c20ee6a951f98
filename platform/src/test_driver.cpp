// The test driver: events sent through the window system's entry points, as a person's
// would arrive, blocked where a modal window would block them.
#include "platform/test_driver.h"

#include <QAccessible>
#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPalette>
#include <QStyle>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "accessible_impl.h"
#include "controls_impl.h"
#include "images.h"
#include "keys.h"
#include "platform/popup.h"
#include "popup_impl.h"
#include "window_impl.h"

namespace qiro::testing {

namespace {

// Every button other than Left becomes the right button.
Qt::MouseButton qtButton(MouseButton button) {
  return button == MouseButton::Left ? Qt::LeftButton : Qt::RightButton;
}

// The native window of the frame, made when needed, and the point in its coordinates.
QWindow* nativeWindow(Window& window) {
  FrameWidget* frame = window.impl().frame;
  // The window handle is null until the native window exists, and winId forces it into being.
  frame->winId();
  return frame->windowHandle();
}

// Test points are in client coordinates, but the events go to the frame's native window, so the
// client offset is added: with an offset of (4, 30), client point (10, 10) becomes (14, 40).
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

// A press and then a release at the same point, with no move between them.
void clickMouse(Window& window, MouseButton button, DevicePoint point) {
  pressMouse(window, button, point);
  releaseMouse(window, button, point);
}

namespace {

// The toolkit's key code and modifiers of one of the program's keys; Escape for Other.
std::pair<Qt::Key, Qt::KeyboardModifiers> toolkitKey(Key key) {
  const int k = static_cast<int>(key);
  // Named keys are looked up first. Digits and keypad digits then map by their distance from the
  // first digit, which needs each run to be contiguous in the enum; the keypad ones also carry the
  // keypad modifier, so Keypad7 gives Key_7 with KeypadModifier.
  for (const NamedKey& named : kNamedKeys) {
    if (named.key == key) return {named.code, Qt::NoModifier};
  }
  if (key >= Key::Digit0 && key <= Key::Digit9)
    return {static_cast<Qt::Key>(Qt::Key_0 + (k - static_cast<int>(Key::Digit0))), Qt::NoModifier};
  if (key >= Key::Keypad0 && key <= Key::Keypad9) {
    return {static_cast<Qt::Key>(Qt::Key_0 + (k - static_cast<int>(Key::Keypad0))),
            Qt::KeypadModifier};
  }
  return {Qt::Key_Escape, Qt::NoModifier};
}

}  // namespace

void pressKey(Window& window, Key key, KeyModifiers held) {
  auto [code, modifiers] = toolkitKey(key);
  // Control and Shift are added to what the key already carries, so a keypad key keeps its keypad
  // modifier.
  if (held.control) modifiers |= Qt::ControlModifier;
  if (held.shift) modifiers |= Qt::ShiftModifier;
  QTest::keyClick(nativeWindow(window), code, modifiers);
}

// Sends repeats + 1 presses, where only the first is not flagged as auto-repeat, followed by one
// release. A repeats of 0 gives a single press and release; a negative value sends only the
// release. The events go straight to the native window through sendEvent.
void holdKey(Window& window, Key key, int repeats) {
  const auto [code, modifiers] = toolkitKey(key);
  QWindow* native = nativeWindow(window);
  for (int i = 0; i <= repeats; ++i) {
    QKeyEvent press(QEvent::KeyPress, code, modifiers, QString(), i > 0);
    QCoreApplication::sendEvent(native, &press);
  }
  QKeyEvent release(QEvent::KeyRelease, code, modifiers);
  QCoreApplication::sendEvent(native, &release);
}

// Commands and timer ticks bypass the toolkit and reach the handler through deliver, as if the
// menu or timer had fired.
void sendCommand(Window& window, int id) {
  window.impl().deliver([id](WindowEvents& h, Window& w) { h.onCommand(w, id); });
}

// Goes through the frame's close handling, which ignores the close and only asks the handler, so
// the window stays open unless the handler acts.
void askToClose(Window& window) {
  window.impl().frame->close();
}

void tickTimer(Window& window, int id) {
  window.impl().deliver([id](WindowEvents& h, Window& w) { h.onTimer(w, id); });
}

void processEvents() {
  // Events posted by handlers during one round are sent and processed in the next, up to three
  // rounds.
  for (int round = 0; round < 3; ++round) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
}

// The layer kept by the client's paint handling, which changes with every paint.
const Layer& lastPaint(const Window& window) {
  return window.impl().lastPaint;
}

const Layer& lastPaint(const Popup& popup) {
  return popup.impl().widget->lastPaint();
}

void clickPopup(const Popup& popup) {
  QWidget* widget = popup.impl().widget;
  // Clicks the popup's centre, so its click handler runs through the widget's own press handling.
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// Draws the field's label into a new layer of the label's size, and a field without a label gives
// a 0 by 0 layer. ensurePolished applies style and palette first, because the label may never have
// been shown.
Layer fieldPixels(const TextField& field) {
  QLabel* label = field.impl().label;
  if (label == nullptr) return Layer(0, 0);
  Layer layer(label->width(), label->height());
  label->ensurePolished();
  label->render(&layer.image().image);
  return layer;
}

// Widths of every size the frame's icon offers, in ascending order; a window without an icon gives
// an empty list.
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

// Dark sets a fixed dark palette for the whole application, and light restores the style's
// standard palette. Each frame sees this as an application palette change and passes it on to its
// handler as onDesktopColoursChanged.
void setDesktopDark(bool dark) {
  if (!dark) {
    QApplication::setPalette(QApplication::style()->standardPalette());
    return;
  }
  QPalette palette;
  palette.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
  palette.setColor(QPalette::WindowText, QColor(0xF0, 0xF0, 0xF0));
  palette.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
  palette.setColor(QPalette::Text, QColor(0xF0, 0xF0, 0xF0));
  palette.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
  palette.setColor(QPalette::ButtonText, QColor(0xF0, 0xF0, 0xF0));
  QApplication::setPalette(palette);
}

// Renders the frame with its children, caption strip included, into a layer of the frame's size.
Layer framePixels(const Window& window) {
  QWidget* frame = window.impl().frame;
  if (frame == nullptr) return Layer(0, 0);
  Layer layer(frame->width(), frame->height());
  frame->render(&layer.image().image);
  return layer;
}

namespace {

// Only the roles checked here get names, and every other role is "other".
std::string roleName(QAccessible::Role role) {
  switch (role) {
    case QAccessible::Window:
      return "window";
    case QAccessible::Client:
      return "client";
    case QAccessible::Table:
      return "table";
    case QAccessible::Cell:
      return "cell";
    case QAccessible::Button:
      return "button";
    case QAccessible::StaticText:
      return "text";
    default:
      return "other";
  }
}

// Reads the texts, state and any table or cell position of one element; a null or invalid
// interface gives a default node. With children, it recurses into each child, skips null ones, and
// stores the index the parent reports for each.
AccessibleNode nodeOf(QAccessibleInterface* iface, bool withChildren) {
  AccessibleNode node;
  if (iface == nullptr || !iface->isValid()) return node;
  node.role = roleName(iface->role());
  node.name = iface->text(QAccessible::Name).toStdString();
  node.description = iface->text(QAccessible::Description).toStdString();
  node.value = iface->text(QAccessible::Value).toStdString();
  const QAccessible::State state = iface->state();
  node.focused = state.focused;
  node.readOnly = state.readOnly;
  node.checked = state.checked;
  if (QAccessibleTableCellInterface* cell = iface->tableCellInterface()) {
    node.row = cell->rowIndex();
    node.column = cell->columnIndex();
  }
  if (QAccessibleTableInterface* table = iface->tableInterface()) {
    node.rows = table->rowCount();
    node.columns = table->columnCount();
  }
  if (!withChildren) return node;
  for (int i = 0; i < iface->childCount(); ++i) {
    QAccessibleInterface* child = iface->child(i);
    if (child == nullptr) continue;
    node.children.push_back(nodeOf(child, true));
    node.children.back().index = iface->indexOfChild(child);
  }
  return node;
}

// One list for the whole program: every log clears it when created, and take empties it.
std::vector<AccessibleEventRecord> loggedEvents;

std::string eventKind(QAccessible::Event type) {
  switch (type) {
    case QAccessible::Focus:
      return "focus";
    case QAccessible::ValueChanged:
      return "value";
    case QAccessible::NameChanged:
      return "name";
    case QAccessible::DescriptionChanged:
      return "description";
    case QAccessible::StateChanged:
      return "state";
    case QAccessible::TableModelChanged:
      return "reset";
    case QAccessible::ObjectReorder:
      return "reorder";
    default:
      return "other";
  }
}

// Name, value and cell position are read from the element when the event arrives, and they stay
// empty when the event has no interface.
void recordEvent(QAccessibleEvent* event) {
  AccessibleEventRecord record;
  record.kind = eventKind(event->type());
  if (QAccessibleInterface* iface = event->accessibleInterface()) {
    record.name = iface->text(QAccessible::Name).toStdString();
    record.value = iface->text(QAccessible::Value).toStdString();
    if (QAccessibleTableCellInterface* cell = iface->tableCellInterface()) {
      record.row = cell->rowIndex();
      record.column = cell->columnIndex();
    }
  }
  loggedEvents.push_back(std::move(record));
}

}  // namespace

AccessibleNode accessibleTree(const Window& window) {
  // The frame is the root, with its whole tree beneath it.
  return nodeOf(QAccessible::queryAccessibleInterface(window.impl().frame.data()), true);
}

AccessibleNode accessibleFocus(const Window& window) {
  // From the widget with the keyboard down to the element inside it that has the focus.
  QWidget* start = QApplication::focusWidget();
  // Empty when nothing has the keyboard focus, or when the focus is in another top-level window.
  if (start == nullptr || start->window() != window.impl().frame) return {};
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(start);
  while (iface != nullptr) {
    QAccessibleInterface* inner = iface->focusChild();
    // Stops at an element with no focused child, or one that names itself as the focused child, so
    // the loop cannot spin on it.
    if (inner == nullptr || inner == iface) break;
    iface = inner;
  }
  // Only the focused element itself, without its children.
  return nodeOf(iface, false);
}

// Earlier events are cleared before the hook is installed, and the destructor removes the hook, so
// events outside a log's lifetime are never recorded.
AccessibleEventLog::AccessibleEventLog() {
  loggedEvents.clear();
  setAccessibilityRecorder(recordEvent);
}

AccessibleEventLog::~AccessibleEventLog() {
  setAccessibilityRecorder(nullptr);
}

std::vector<AccessibleEventRecord> AccessibleEventLog::take() {
  std::vector<AccessibleEventRecord> events = std::move(loggedEvents);
  // A moved-from vector is only guaranteed to be valid, so clearing it makes the shared list empty
  // for later events.
  loggedEvents.clear();
  return events;
}

}  // namespace qiro::testing
