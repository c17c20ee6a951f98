// Top-level windows: the frame with its caption strip, the client area and their events.
#include "platform/window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QRegion>
#include <QWindow>
#include <utility>

#include "accessible_impl.h"
#include "images.h"
#include "keys.h"
#include "platform/app.h"
#include "platform/cursor.h"
#include "platform/region.h"
#include "qt_convert.h"
#include "region_impl.h"
#include "window_impl.h"

namespace qiro {

namespace {

constexpr unsigned kClientBackground = 0xF0F0F0;  // the button face, until the first paint

DevicePoint devicePoint(const QPoint& p) {
  return {p.x(), p.y()};
}

std::optional<MouseButton> buttonOf(Qt::MouseButton button) {
  if (button == Qt::LeftButton) return MouseButton::Left;
  if (button == Qt::RightButton) return MouseButton::Right;
  return std::nullopt;
}

}  // namespace

FrameWidget::FrameWidget(std::shared_ptr<Window::Impl> impl)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), impl_(std::move(impl)) {
  setWindowTitle(qtString(impl_->title));
  setAttribute(Qt::WA_DeleteOnClose, false);
}

void FrameWidget::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const bool active = isActiveWindow();
  const QPalette& colours = palette();
  const QColor strip = active ? colours.color(QPalette::Active, QPalette::Highlight)
                              : colours.color(QPalette::Inactive, QPalette::Mid);
  const QColor text = active ? colours.color(QPalette::Active, QPalette::HighlightedText)
                             : colours.color(QPalette::Inactive, QPalette::Window);
  painter.fillRect(rect(), colours.color(QPalette::Window));
  painter.setPen(colours.color(QPalette::Dark));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  const QRect caption(kBorder, kBorder, width() - 2 * kBorder, kCaption - kBorder);
  painter.fillRect(caption, strip);
  QFont font = painter.font();
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(text);
  painter.drawText(caption.adjusted(kCaptionTextLeft - kBorder, 0, -4, 0),
                   Qt::AlignLeft | Qt::AlignVCenter, windowTitle());
}

void FrameWidget::resizeEvent(QResizeEvent* /*event*/) {
  fitClient();
}

void FrameWidget::fitClient() {
  if (impl_->client != nullptr) {
    impl_->client->setGeometry(kBorder, kCaption + kBorder, width() - 2 * kBorder,
                               height() - kCaption - 2 * kBorder);
  }
}

void FrameWidget::moveEvent(QMoveEvent* /*event*/) {
  const DevicePoint topLeft = devicePoint(pos());
  impl_->deliver([&](WindowEvents& h, Window& w) { h.onMoved(w, topLeft); });
}

void FrameWidget::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange) update(0, 0, width(), kCaption + kBorder);
  if (event->type() != QEvent::WindowStateChange) return;
  const bool minimised = isMinimized();
  if (minimised == impl_->minimised) return;
  impl_->minimised = minimised;
  impl_->deliver([&](WindowEvents& h, Window& w) {
    if (minimised) {
      h.onMinimised(w);
    } else {
      h.onRestored(w);
    }
  });
}

bool FrameWidget::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::ApplicationPaletteChange)
    impl_->deliver([](WindowEvents& h, Window& w) { h.onDesktopColoursChanged(w); });
  return handled;
}

void FrameWidget::closeEvent(QCloseEvent* event) {
  event->ignore();  // the owner decides, and destroys the window itself
  impl_->deliver([](WindowEvents& h, Window& w) { h.onCloseAsked(w); });
}

void FrameWidget::mousePressEvent(QMouseEvent* event) {
  if (event->position().y() >= kCaption + kBorder) return;
  if (event->button() == Qt::RightButton) {
    const QPoint at = event->globalPosition().toPoint();
    impl_->deliver([&](WindowEvents& h, Window& w) { h.onCaptionMenu(w, {at.x(), at.y()}); });
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  // The window manager's own move where one runs: it knows the screen's edges and
  // snapping; a move by hand otherwise.
  if (windowHandle() != nullptr && windowHandle()->startSystemMove()) return;
  dragging_ = true;
  dragStart_ = event->globalPosition().toPoint();
  windowStart_ = pos();
}

void FrameWidget::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_) move(windowStart_ + event->globalPosition().toPoint() - dragStart_);
}

void FrameWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) dragging_ = false;
}

ClientWidget::ClientWidget(std::shared_ptr<Window::Impl> impl, QWidget* parent)
    : QWidget(parent), impl_(std::move(impl)) {
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientWidget::watchControl(QWidget* control) {
  control->setMouseTracking(true);
  control->installEventFilter(this);
}

void ClientWidget::paintEvent(QPaintEvent* /*event*/) {
  Layer& layer = impl_->lastPaint;
  if (layer.width() != width() || layer.height() != height()) {
    layer = Layer(width(), height(), kClientBackground);
  }
  impl_->deliver([&](WindowEvents& h, Window& w) {
    Canvas canvas(layer);
    h.onPaint(w, canvas);
  });
  QPainter painter(this);
  painter.drawImage(0, 0, layer.image().image);
}

void ClientWidget::mousePressEvent(QMouseEvent* event) {
  const std::optional<MouseButton> button = buttonOf(event->button());
  if (!button) return;
  const DevicePoint point = devicePoint(event->position().toPoint());
  impl_->deliver([&](WindowEvents& h, Window& w) { h.onButtonDown(w, *button, point); });
}

void ClientWidget::mouseMoveEvent(QMouseEvent* event) {
  const DevicePoint point = devicePoint(event->position().toPoint());
  impl_->deliver([&](WindowEvents& h, Window& w) { h.onSetCursor(w, point); });
  impl_->deliver([&](WindowEvents& h, Window& w) { h.onMouseMove(w, point); });
}

void ClientWidget::mouseReleaseEvent(QMouseEvent* event) {
  const std::optional<MouseButton> button = buttonOf(event->button());
  if (!button) return;
  const DevicePoint point = devicePoint(event->position().toPoint());
  impl_->deliver([&](WindowEvents& h, Window& w) { h.onButtonUp(w, *button, point); });
}

void ClientWidget::leaveEvent(QEvent* /*event*/) {
  // The pointer going onto a control of the client is no leave: the toolkit tells the
  // client only when the pointer is outside it and all its controls.
  impl_->deliver([&](WindowEvents& h, Window& w) { h.onMouseLeave(w); });
}

void ClientWidget::keyPressEvent(QKeyEvent* event) {
  // A key held down is one press, but for the arrows: held, they move the cursor on.
  const Key key = keyOf(*event);
  const KeyModifiers held = modifiersOf(*event);
  const bool arrow = key == Key::Left || key == Key::Right || key == Key::Up || key == Key::Down;
  if (event->isAutoRepeat() && !arrow) return;
  impl_->deliver([&](WindowEvents& h, Window& w) { h.onKey(w, key, held); });
}

bool ClientWidget::focusNextPrevChild(bool /*next*/) {
  return false;  // Tab is a key of the game, not a move between controls
}

bool ClientWidget::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseMove) return false;
  auto* control = qobject_cast<QWidget*>(watched);
  const auto* move = static_cast<QMouseEvent*>(event);
  const DevicePoint point = devicePoint(control->mapTo(this, move->position().toPoint()));
  impl_->deliver([&](WindowEvents& h, Window& w) { h.onSetCursor(w, point); });
  // The move is the control's alone: one it ignores would otherwise reach the window as a
  // move of its own.
  if (impl_->owner != nullptr) static_cast<QObject*>(control)->event(event);
  event->accept();
  return true;
}

Window::Window(WindowEvents& handler, std::string_view title, Rect outer)
    : impl_(std::make_shared<Impl>()) {
  ensureApplication();
  installAccessibleFactory();
  impl_->owner = this;
  impl_->handler = &handler;
  impl_->title = std::string(title);
  auto* frame = new FrameWidget(impl_);
  impl_->frame = frame;
  impl_->client = new ClientWidget(impl_, frame);  // owned by the frame
  frame->setFocusProxy(impl_->client);
  place(outer);
  impl_->deliver([](WindowEvents& h, Window& w) { h.onCreated(w); });
}

Window::~Window() {
  impl_->owner = nullptr;
  impl_->handler = nullptr;
  impl_->timers.clear();
  impl_->accessible.reset();  // its interfaces point into the client widget
  FrameWidget* frame = impl_->frame;
  if (frame == nullptr) return;
  frame->hide();
  // Inside one of its own events the widgets are still in use until it returns.
  if (impl_->delivering > 0) {
    frame->deleteLater();
  } else {
    delete frame;
  }
}

void Window::show() {
  impl_->frame->show();
  impl_->frame->raise();
  impl_->frame->activateWindow();
  impl_->client->setFocus();
}

void Window::hide() {
  impl_->frame->hide();
}

void Window::minimise() {
  impl_->frame->showMinimized();
}

void Window::restore() {
  impl_->frame->showNormal();
}

bool Window::isVisible() const {
  return impl_->frame->isVisible();
}

bool Window::isMinimised() const {
  return impl_->frame->isMinimized();
}

void Window::place(Rect outer) {
  impl_->frame->setGeometry(outer.x, outer.y, outer.width, outer.height);
  impl_->frame->fitClient();  // a hidden window gets no resize event until shown
}

Rect Window::outerRect() const {
  const QRect r = impl_->frame->geometry();
  return {r.x(), r.y(), r.width(), r.height()};
}

Rect Window::clientRect() const {
  const QRect r = impl_->frame->geometry();
  const QRect c = impl_->client->geometry();
  return {r.x() + c.x(), r.y() + c.y(), c.width(), c.height()};
}

DevicePoint Window::clientOffset() const {
  return {kBorder, kCaption + kBorder};
}

DevicePoint Window::clientToScreen(DevicePoint point) const {
  const Rect client = clientRect();
  return {client.x + point.x, client.y + point.y};
}

void Window::invalidate() {
  impl_->client->update();
}

void Window::setFocus() {
  impl_->frame->activateWindow();
  impl_->client->setFocus();
}

bool Window::hasFocus() const {
  return impl_->client->hasFocus();
}

void Window::startTimer(int id, int periodMs) {
  std::unique_ptr<QTimer>& timer = impl_->timers[id];
  if (!timer) {
    timer = std::make_unique<QTimer>();
    const std::weak_ptr<Impl> weak = impl_;
    QObject::connect(timer.get(), &QTimer::timeout, [weak, id] {
      if (const std::shared_ptr<Impl> impl = weak.lock()) {
        impl->deliver([id](WindowEvents& h, Window& w) { h.onTimer(w, id); });
      }
    });
  }
  timer->start(periodMs);
}

void Window::stopTimer(int id) {
  impl_->timers.erase(id);
}

void Window::setShape(const Region& region) {
  FrameWidget* frame = impl_->frame;
  clearShape();  // the widget keeps its own copy of the mask, the native window another
  if (!region.isEmpty()) {
    frame->setMask(region.impl().region);
    frame->update();
    return;
  }
  // An empty mask means no mask at all to the toolkit, and the widget clips its mask to
  // itself: the native window is given a pixel outside it instead, which shows nothing.
  frame->winId();
  frame->windowHandle()->setMask(QRegion(-1, -1, 1, 1));
}

void Window::clearShape() {
  FrameWidget* frame = impl_->frame;
  frame->clearMask();
  if (frame->windowHandle() != nullptr) frame->windowHandle()->setMask(QRegion());
  frame->update();  // what comes into view is drawn again, as with a new region
}

void Window::setWidgetColours(const std::optional<WidgetColours>& colours) {
  FrameWidget* frame = impl_->frame;
  if (frame == nullptr) return;
  if (!colours) {
    // An empty palette resolves to the application's: the desktop's own.
    frame->setPalette(QPalette());
    frame->update();
    return;
  }
  QPalette palette;
  const auto set = [&palette](QPalette::ColorRole role, unsigned int colour) {
    palette.setColor(QPalette::All, role, qtColour(colour));
  };
  set(QPalette::Window, colours->window);
  set(QPalette::WindowText, colours->text);
  set(QPalette::Button, colours->button);
  set(QPalette::ButtonText, colours->buttonText);
  set(QPalette::Base, colours->field);
  set(QPalette::Text, colours->fieldText);
  set(QPalette::Highlight, colours->caption);
  set(QPalette::HighlightedText, colours->captionText);
  // The inactive caption strip and the border, between the window's and the text's.
  const QColor window = qtColour(colours->window);
  const QColor text = qtColour(colours->text);
  const QColor between((window.red() + text.red()) / 2, (window.green() + text.green()) / 2,
                       (window.blue() + text.blue()) / 2);
  palette.setColor(QPalette::All, QPalette::Mid, between);
  palette.setColor(QPalette::All, QPalette::Dark, between);
  palette.setColor(QPalette::All, QPalette::Light, window.lighter(150));
  palette.setColor(QPalette::All, QPalette::Midlight, window.lighter(125));
  palette.setColor(QPalette::All, QPalette::Shadow, QColor(0, 0, 0));
  frame->setPalette(palette);
  frame->update();
}

bool desktopIsDark() {
  const QPalette palette = QGuiApplication::palette();
  return palette.color(QPalette::Window).lightness() <
         palette.color(QPalette::WindowText).lightness();
}

void Window::setCursor(const Cursor& cursor) {
  impl_->client->setCursor(cursor.impl().cursor);
}

bool Window::showProgramIcon() {
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    const QImage image = plainPixels(QStringLiteral(":/icons/%1.rgba").arg(size), size, size);
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
  }
  if (icon.isNull()) return false;
  impl_->frame->setWindowIcon(icon);
  return true;
}

}  // namespace qiro
