// The widgets behind a Window, for the platform's own sources.
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <map>
#include <memory>
#include <string>

#include "platform/canvas.h"
#include "platform/window.h"

namespace qiro {

class AccessibleHost;
class FrameWidget;
class ClientWidget;

// Shared by the Window object and its widgets, so that a window destroyed from inside one
// of its events stays readable until that event has returned.
struct Window::Impl : std::enable_shared_from_this<Window::Impl> {
  Window* owner = nullptr;  // null once the Window is gone: later events are dropped
  WindowEvents* handler = nullptr;
  QPointer<FrameWidget> frame;
  QPointer<ClientWidget> client;
  std::string title;
  Layer lastPaint{0, 0};
  std::map<int, std::unique_ptr<QTimer>> timers;
  int delivering = 0;  // events of this window being handled, nested ones included
  bool minimised = false;
  // What a screen reader reads of the client area's drawing, once the owner describes it.
  std::shared_ptr<AccessibleHost> accessible;

  // Calls event on the handler, then afterEvent, unless the window is gone by then.
  template <class Event>
  void deliver(Event&& event) {
    if (owner == nullptr || handler == nullptr) return;
    const std::shared_ptr<Impl> keep = shared_from_this();
    ++delivering;
    event(*handler, *owner);
    if (owner != nullptr) handler->afterEvent(*owner);
    --delivering;
  }
};

// The border and caption strip around the client area.
constexpr int kBorder = 3;
constexpr int kCaption = 20;
// The title starts where a title bar's icon would end, so a shape that keeps only the strip's
// left part from there on still shows the whole title.
constexpr int kCaptionTextLeft = 24;

// The top-level widget: draws the border and caption strip and moves the window when
// the strip is dragged.
class FrameWidget : public QWidget {
 public:
  explicit FrameWidget(std::shared_ptr<Window::Impl> impl);
  // Sizes the client area to the frame.
  void fitClient();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::shared_ptr<Window::Impl> impl_;
  bool dragging_ = false;  // moved by hand: no window manager took the move
  QPoint dragStart_;
  QPoint windowStart_;
};

// The client area: paints through the handler and reports mouse and key events.
class ClientWidget : public QWidget {
 public:
  ClientWidget(std::shared_ptr<Window::Impl> impl, QWidget* parent);
  // Reports mouse moves over a control as set-cursor events in client coordinates, and
  // keeps them from the window.
  void watchControl(QWidget* control);
  const std::shared_ptr<Window::Impl>& windowImpl() const { return impl_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::shared_ptr<Window::Impl> impl_;
};

}  // namespace qiro
