// The splash window's placement and its about text.
#include "shell/splash_window.h"

#include <algorithm>

#include "content/grid_collection.h"
#include "content/start_names.h"
#include "platform/canvas.h"
#include "platform/window.h"
#include "shell/shell_figures.h"
#include "sys/startup_facts.h"
#include "text/scratch.h"

namespace qiro {

void drawAboutText(Surface& canvas, int width, int height) {
  canvas.setFont(
      {.height = 40, .width = 20, .italic = true, .weight = 600, .face = "Times New Roman"});
  canvas.setTextColour(0x000000);
  canvas.setTextBackground(0xFFFFFF, false);
  canvas.setTextCentred(true);
  Text first("Q-I-RO ");
  first.append(numberText(kCollectionEdition));
  canvas.textOut(width / 2, height / 5, first.view());
  canvas.textOut(width / 2, height / 2, webAddress().view());
}

void SplashWindow::setSize(int width, int height) {
  width_ = width;
  height_ = height;
  place();
}

void SplashWindow::create() {
  const int width = width_;
  const int height = height_;
  // The about text never changes: the build draws it (qiro-pictures) and the splash shows
  // that picture, so the start loads no face before the board's. Drawn here when the
  // picture is missing or of another size or colour.
  std::shared_ptr<const Bitmap> picture;
  // The stored picture is only loaded when the size and colour match the build's splash, so any
  // other setting paints the text instead.
  if (width == kSplashWidth && height == kSplashHeight && colour_ == kSplashColour)
    picture = Bitmap::loadPixels(kSplashPictureId, width, height);
  // The paint callback captures copies of the size and the picture, so a later setSize does not
  // change what this popup paints; it falls back to text when no picture loaded, its size differs,
  // or the blit reports failure.
  popup_ = std::make_unique<Popup>(rect(), colour_, [width, height, picture](Surface& canvas) {
    if (!picture || picture->width() != width || picture->height() != height ||
        !canvas.stretchBlit(*picture, 0, 0, width, height, 0, 0, width, height)) {
      drawAboutText(canvas, width, height);
    }
  });
  // A new popup starts hidden, so centreOnScreen places it without showing it; show() must follow
  // to display it.
  visible_ = false;
  centreOnScreen();
}

void SplashWindow::setOwner(const Window& owner) {
  owner_ = &owner;
  if (popup_) popup_->setOwner(owner);
}

void SplashWindow::moveTo(int x, int y) {
  x_ = x;
  y_ = y;
  place();
}

void SplashWindow::centreOnScreen() {
  const StartupFacts& facts = startupFacts();
  // Centres on the screen, raised by 20 pixels; e.g. a 1920 by 1080 screen and a 400 by 300 splash
  // give (760, 370).
  moveTo((facts.screenWidth - width_) / 2, (facts.screenHeight - height_) / 2 - 20);
}

// Without an owner this falls back to the screen. Otherwise it centres on the owner's outer
// rectangle, and max keeps x and y at 0 or more; e.g. an owner at (100, 100), 800 by 600, with a
// 400 by 300 splash gives (300, 210).
void SplashWindow::centreOnOwner() {
  if (owner_ == nullptr) {
    centreOnScreen();
    return;
  }
  const Rect outer = owner_->outerRect();
  const int cx = outer.x + outer.width / 2;
  const int cy = outer.y + outer.height / 2 - 20;
  moveTo(std::max(0, cx - width_ / 2), std::max(0, cy - 20 - height_ / 2));
}

void SplashWindow::show() {
  // A repeated show returns early, so it neither re-places nor repaints; paintNow paints at once
  // once the popup is placed and shown.
  if (visible_) return;
  visible_ = true;
  place();
  if (popup_) popup_->paintNow();
}

void SplashWindow::hide() {
  if (!visible_) return;
  visible_ = false;
  place();
}

// Moving before showing makes the splash appear already in place.
void SplashWindow::showCentred() {
  centreOnOwner();
  show();
}

// Hiding first means the move happens out of sight, ready for the next show.
void SplashWindow::hideCentred() {
  hide();
  centreOnOwner();
}

// With the popup gone, place() and setOwner's forwarding do nothing until create() runs again.
void SplashWindow::destroy() {
  popup_.reset();
  owner_ = nullptr;
  visible_ = false;
}

// setSize, moveTo, show and hide all route through here, which applies the stored rectangle and
// then the visibility flag.
void SplashWindow::place() {
  if (!popup_) return;
  popup_->place(rect());
  if (visible_) {
    popup_->show();
  } else {
    popup_->hide();
  }
}

}  // namespace qiro
