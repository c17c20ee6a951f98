// Push buttons and read-only text fields on a window's client area or on a popup.
#include "platform/controls.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <algorithm>

#include "controls_impl.h"
#include "platform/app.h"
#include "platform/popup.h"
#include "platform/window.h"
#include "popup_impl.h"
#include "qt_convert.h"
#include "window_impl.h"

namespace qiro {

int textFieldTextWidth(std::string_view text) {
  ensureApplication();
  const QFontMetrics metrics(QApplication::font());
  return metrics.horizontalAdvance(qtString(text));
}

PushButton::PushButton(Window& window, std::string_view label, int id, Rect rect)
    : impl_(std::make_unique<Impl>()) {
  Window::Impl& host = window.impl();
  auto* button = new QPushButton(qtString(label), host.client);  // owned by the window
  button->setGeometry(rect.x, rect.y, rect.width, rect.height);
  // A click leaves the keyboard focus with the window, where the game reads its keys.
  button->setFocusPolicy(Qt::NoFocus);
  button->setAutoDefault(false);
  button->setCursor(Qt::ArrowCursor);
  button->hide();
  host.client->watchControl(button);
  const std::weak_ptr<Window::Impl> weak = host.shared_from_this();
  QObject::connect(button, &QPushButton::clicked, [weak, id] {
    if (const std::shared_ptr<Window::Impl> impl = weak.lock()) {
      impl->deliver([id](WindowEvents& h, Window& w) { h.onCommand(w, id); });
    }
  });
  impl_->button = button;
  impl_->id = id;
  impl_->window = weak;
}

PushButton::~PushButton() {
  // Its own click may be what is being handled.
  const std::shared_ptr<Window::Impl> window = impl_->window.lock();
  if (window && window->delivering > 0 && impl_->button) {
    impl_->button->hide();
    impl_->button->deleteLater();
  } else {
    delete impl_->button.data();
  }
}

void PushButton::show() {
  if (impl_->button) impl_->button->show();
}

void PushButton::hide() {
  if (impl_->button) impl_->button->hide();
}

void PushButton::setEnabled(bool enabled) {
  if (impl_->button) impl_->button->setEnabled(enabled);
}

bool PushButton::isVisible() const {
  return impl_->button && impl_->button->isVisibleTo(impl_->button->parentWidget());
}

bool PushButton::isEnabled() const {
  return impl_->button && impl_->button->isEnabled();
}

int PushButton::id() const {
  return impl_->id;
}

namespace {

QLabel* makeLabel(QWidget* parent, Rect rect, TextFieldStyle style) {
  auto* label = new QLabel(parent);  // owned by the parent
  label->setGeometry(rect.x, rect.y, rect.width, rect.height);
  label->setTextFormat(Qt::PlainText);
  label->setFont(QApplication::font());
  label->setAlignment((style.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
  if (style.bordered) label->setFrameStyle(QFrame::Box | QFrame::Plain);
  label->setFocusPolicy(Qt::NoFocus);
  label->setAutoFillBackground(true);
  return label;
}

// The font at that percentage of its size, in points or pixels as it was given.
QFont scaledFont(const QFont& font, int percent) {
  QFont scaled = font;
  if (percent == 100) return scaled;
  const double factor = std::max(percent, 1) / 100.0;
  if (font.pointSizeF() > 0) {
    scaled.setPointSizeF(font.pointSizeF() * factor);
  } else {
    scaled.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * factor)));
  }
  return scaled;
}

}  // namespace

TextField::TextField(Window& window, Rect rect, TextFieldStyle style)
    : impl_(std::make_unique<Impl>()) {
  Window::Impl& host = window.impl();
  impl_->label = makeLabel(host.client, rect, style);
  impl_->font = impl_->label->font();
  // Like a static field, it lets the mouse through to the window beneath: moves without a
  // button as well, which a label without mouse tracking would swallow.
  impl_->label->setAttribute(Qt::WA_TransparentForMouseEvents);
  impl_->label->hide();
}

TextField::TextField(Popup& popup, Rect rect, TextFieldStyle style)
    : impl_(std::make_unique<Impl>()) {
  impl_->label = makeLabel(popup.impl().widget, rect, style);
  impl_->font = impl_->label->font();
}

TextField::~TextField() {
  delete impl_->label.data();
}

void TextField::setText(std::string_view text) {
  impl_->text = std::string(text);
  if (impl_->label) impl_->label->setText(qtString(text));
}

const std::string& TextField::text() const {
  return impl_->text;
}

int TextField::innerWidth() const {
  const QLabel* label = impl_->label;
  if (label == nullptr) return 0;
  const int margin = label->margin();
  int width = label->contentsRect().width() - 2 * margin;
  // A label with a frame and no indent of its own sets its text half an "x" in from the
  // side it is aligned to; a centred text has no such side.
  int indent = label->indent();
  if (indent < 0 && label->frameWidth() > 0) {
    indent = QFontMetrics(label->font(), label).horizontalAdvance(QChar(u'x')) / 2 - margin;
  }
  if (indent > 0 && (label->alignment() & (Qt::AlignLeft | Qt::AlignRight)) != 0) width -= indent;
  return std::max(width, 0);
}

int TextField::textWidth(std::string_view text, int fontPercent) const {
  const QFont font = scaledFont(impl_->font, fontPercent);
  const QLabel* label = impl_->label;
  const QFontMetrics metrics = label != nullptr ? QFontMetrics(font, label) : QFontMetrics(font);
  return metrics.horizontalAdvance(qtString(text));
}

void TextField::setFontPercent(int percent) {
  if (percent == impl_->fontPercent) return;
  impl_->fontPercent = percent;
  if (impl_->label) impl_->label->setFont(scaledFont(impl_->font, percent));
}

int TextField::fontPercent() const {
  return impl_->fontPercent;
}

void TextField::place(Rect rect) {
  if (impl_->label) impl_->label->setGeometry(rect.x, rect.y, rect.width, rect.height);
}

void TextField::show() {
  if (impl_->label) impl_->label->show();
}

void TextField::hide() {
  if (impl_->label) impl_->label->hide();
}

void TextField::setEnabled(bool enabled) {
  if (impl_->label) impl_->label->setEnabled(enabled);
}

bool TextField::isVisible() const {
  return impl_->label && impl_->label->isVisibleTo(impl_->label->parentWidget());
}

}  // namespace qiro
