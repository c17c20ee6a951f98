// The splash window: the edition and the web address on lightened blue, shown before the
// main window and while a grid loads.
#pragma once

#include <memory>

#include "platform/canvas.h"
#include "platform/geometry.h"
#include "platform/popup.h"
#include "toolkit/holders.h"

namespace qiro {

class Window;

// The about text: "Q-I-RO " and the edition, then the web address, centred on a popup of
// that size.
void drawAboutText(Surface& canvas, int width, int height);

class SplashWindow {
 public:
  void setSize(int width, int height);
  void setColour(Colour colour) { colour_ = colour; }
  // Makes the popup, hidden, centred on the screen.
  void create();
  // Centring on the owner follows the owner's window from now on; clearOwner forgets it.
  void setOwner(const Window& owner);
  void clearOwner() { owner_ = nullptr; }
  void moveTo(int x, int y);
  void centreOnScreen();
  // The owner's centre, 20 pixels higher; the screen's without an owner.
  void centreOnOwner();
  // Shown at once, painted before the call returns.
  void show();
  void hide();
  void showCentred();
  void hideCentred();

  bool created() const { return popup_ != nullptr; }
  bool visible() const { return visible_; }
  Rect rect() const { return {x_, y_, width_, height_}; }
  const Popup* popup() const { return popup_.get(); }
  // Destroys the popup (before its owner goes).
  void destroy();

 private:
  void place();

  int x_ = 0;
  int y_ = 0;
  int width_ = 100;
  int height_ = 100;
  Colour colour_ = 0xFF9999;
  bool visible_ = false;
  const Window* owner_ = nullptr;
  std::unique_ptr<Popup> popup_;
};

}  // namespace qiro
