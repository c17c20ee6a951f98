// The widget behind a Popup, for the platform's own sources.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <utility>

#include "platform/canvas.h"
#include "platform/popup.h"

namespace qiro {

// Each paint fills a fresh layer with the background, lets the painter draw on it if one is set,
// then copies it to the screen; the layer is kept afterwards so lastPaint can return what was last
// shown.
class PopupWidget : public QWidget {
 public:
  PopupWidget(unsigned int background, Popup::Painter painter);
  Layer& lastPaint() { return lastPaint_; }
  void setOnClick(std::function<void()> onClick) { onClick_ = std::move(onClick); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  std::function<void()> onClick_;
  unsigned int background_;
  Popup::Painter painter_;
  // Empty until the first paint, then replaced by a layer the widget's size on every paint.
  Layer lastPaint_{0, 0};
};

struct Popup::Impl {
  // A guarded pointer, which reads null once the widget is deleted, as the Popup destructor does.
  QPointer<PopupWidget> widget;
};

}  // namespace qiro
