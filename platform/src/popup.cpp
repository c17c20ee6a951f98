// Popups: frameless, topmost windows that never take the focus.
#include "platform/popup.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <utility>

#include "images.h"
#include "platform/app.h"
#include "platform/window.h"
#include "popup_impl.h"
#include "window_impl.h"

namespace qiro {

PopupWidget::PopupWidget(unsigned int background, Popup::Painter painter)
    // A tool tip to the window system: above the others, outside the task bar, never
    // given the focus, placed where the program says.
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus),
      background_(background),
      painter_(std::move(painter)) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

void PopupWidget::paintEvent(QPaintEvent* /*event*/) {
  lastPaint_ = Layer(width(), height(), background_);
  if (painter_) {
    Canvas canvas(lastPaint_);
    painter_(canvas);
  }
  QPainter painter(this);
  painter.drawImage(0, 0, lastPaint_.image().image);
}

void PopupWidget::mousePressEvent(QMouseEvent* event) {
  event->accept();
  // A copy: the call may hide or replace what the popup shows.
  if (const std::function<void()> onClick = onClick_) onClick();
}

Popup::Popup(Rect rect, unsigned int background, Painter painter)
    : impl_(std::make_unique<Impl>()) {
  ensureApplication();
  impl_->widget = new PopupWidget(background, std::move(painter));
  place(rect);
}

Popup::~Popup() {
  delete impl_->widget.data();
}

void Popup::setOwner(const Window& owner) {
  QWidget* ownerFrame = owner.impl().frame;
  if (ownerFrame == nullptr) return;
  impl_->widget->winId();  // makes the native windows, so the link can be made
  ownerFrame->winId();
  impl_->widget->windowHandle()->setTransientParent(ownerFrame->windowHandle());
}

void Popup::setOnClick(std::function<void()> onClick) {
  impl_->widget->setOnClick(std::move(onClick));
}

void Popup::show() {
  impl_->widget->show();
  impl_->widget->raise();
}

void Popup::hide() {
  impl_->widget->hide();
}

bool Popup::isVisible() const {
  return impl_->widget->isVisible();
}

void Popup::place(Rect rect) {
  impl_->widget->setGeometry(rect.x, rect.y, rect.width, rect.height);
}

Rect Popup::rect() const {
  const QRect r = impl_->widget->geometry();
  return {r.x(), r.y(), r.width(), r.height()};
}

void Popup::paintNow() {
  impl_->widget->repaint();
}

}  // namespace qiro
