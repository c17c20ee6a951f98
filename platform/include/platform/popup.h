// Small frameless windows above all others that never take the focus and never show in
// the task bar: the splash and the tooltip.
#pragma once

#include <functional>
#include <memory>

#include "platform/canvas.h"
#include "platform/geometry.h"

namespace qiro {

class Window;

class Popup {
 public:
  using Painter = std::function<void(Canvas&)>;
  // Created hidden at rect (screen coordinates). Each paint fills the popup with the
  // background colour (0x00BBGGRR) and then calls painter, if any.
  explicit Popup(Rect rect, unsigned int background, Painter painter = {});
  ~Popup();
  Popup(const Popup&) = delete;
  Popup& operator=(const Popup&) = delete;

  // The window manager keeps the popup with its owner; the owner must outlive it.
  void setOwner(const Window& owner);
  void show();
  void hide();
  bool isVisible() const;
  void place(Rect rect);
  Rect rect() const;
  // Paints at once, without waiting for the event loop.
  void paintNow();
  // Called when the player clicks the popup (with any button), after the click.
  void setOnClick(std::function<void()> onClick);

  struct Impl;
  Impl& impl() const { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace qiro
