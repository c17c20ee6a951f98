// The pen, brush, font and bitmap holders, and the three shared by all painting.
#include "toolkit/holders.h"

#include "toolkit/rotation.h"

namespace qiro {

// ---- PenHolder

void PenHolder::create(int widthPx, Colour colour, PenLine line) {
  release();
  pen_ = PenSpec{.width = widthPx, .colour = colour, .none = false, .line = line};
}

void PenHolder::select(Surface& device) {
  // Releasing first restores any earlier device's pen, so previous_ records the device's own pen
  // even when this holder was already selected into the same device; selecting twice never
  // captures its own pen.
  release();
  previous_ = device.pen();
  device.setPen(pen_);
  device_ = SurfaceLink(&device);
}

void PenHolder::release() {
  // Puts the saved pen back and drops the link; with no device linked it touches nothing, so
  // calling it twice is harmless.
  if (Surface* device = device_.get()) device->setPen(previous_);
  device_ = SurfaceLink();
}

// ---- BrushHolder

void BrushHolder::createSolid(Colour colour) {
  // Releasing first restores the selected device's brush before brush_ changes; the new brush
  // reaches a device only on the next select.
  release();
  brush_ = BrushSpec{colour, false};
  owned_ = true;
}

void BrushHolder::createHollow() {
  release();
  brush_ = BrushSpec{0, true};
  owned_ = false;
}

void BrushHolder::select(Surface& device) {
  release();
  previous_ = device.brush();
  device.setBrush(brush_);
  device_ = SurfaceLink(&device);
}

void BrushHolder::release() {
  if (Surface* device = device_.get()) device->setBrush(previous_);
  device_ = SurfaceLink();
}

// ---- FontHolder

void FontHolder::create(int height, int width, int escapement, bool italic, int weight,
                        TextView face) {
  // Offsets and halo are cleared so a plain create never keeps those of an earlier
  // createWithOffset.
  release();
  font_ = FontSpec{height, width, escapement, italic, weight, std::string(face.view())};
  offsetX_ = 0;
  offsetY_ = 0;
  halo_.reset();
}

void FontHolder::createWithOffset(int height, int width, int escapement, bool italic, int weight,
                                  TextView face) {
  create(height, width, escapement, italic, weight, face);
  // Escapement is in tenths of a degree. Height 30 gives lift 15; at escapement 450 (not a
  // multiple of 900) lift becomes 15 * 12 / 10 = 18, while at 900 it stays 15.
  int lift = height / 2;
  // A slanted text needs more room above its point than a level one.
  if (escapement % 900 != 0) lift = lift * 12 / 10;
  offsetY_ = lift;
  // Turned with the text, whichever way it turns.
  if (escapement != 0) {
    Rotation rotation;
    rotation.setAngle(static_cast<float>(escapement) / 10.0F);
    rotation.turn(0.0F, static_cast<float>(lift));
    offsetX_ = truncToShort(rotation.x());
    offsetY_ = truncToShort(rotation.y());
  }
}

void FontHolder::select(Surface& device) {
  release();
  previous_ = device.font();
  device.setFont(font_);
  device_ = SurfaceLink(&device);
}

void FontHolder::release() {
  if (Surface* device = device_.get()) device->setFont(previous_);
  device_ = SurfaceLink();
}

void FontHolder::setColour(Colour colour) {
  colour_ = colour;
  // Setting a colour also makes the text background transparent until something sets opaque_
  // again.
  opaque_ = false;
}

void FontHolder::setCentred(bool centred) {
  centred_ = centred;
  // Remembered for textOutWithOffset, and passed on at once when a device is selected.
  if (Surface* device = device_.get()) device->setTextCentred(centred);
}

void FontHolder::textOut(int x, int y, TextView text) {
  Surface* device = device_.get();
  // Without a selected device nothing is drawn and no text state is sent.
  if (device == nullptr) return;
  device->setTextBackground(background_, opaque_);
  device->setTextHalo(halo_);
  device->setTextColour(colour_);
  device->textOut(x, y, text.view());
}

void FontHolder::textOutWithOffset(int x, int y, TextView text) {
  if (Surface* device = device_.get()) device->setTextCentred(centred_);
  // The offset moves the point by +offsetX_ across and -offsetY_ down, the lift computed in
  // createWithOffset.
  textOut(x + offsetX_, y - offsetY_, text);
}

// ---- BitmapHolder

bool BitmapHolder::load(int id) {
  release();
  bitmap_ = Bitmap::load(id);
  return loaded();
}

void BitmapHolder::release() {
  bitmap_.reset();
}

bool BitmapHolder::stretchBlit(Surface& device, int x, int y, int width, int height, int srcX,
                               int srcY, int srcWidth, int srcHeight) const {
  if (!bitmap_) return false;
  // Both zero means the whole bitmap is the source; a single zero is passed on as it is.
  if (srcWidth == 0 && srcHeight == 0) {
    srcWidth = bitmap_->width();
    srcHeight = bitmap_->height();
  }
  return device.stretchBlit(*bitmap_, x, y, width, height, srcX, srcY, srcWidth, srcHeight);
}

int BitmapHolder::width() const {
  // 0 while nothing is loaded, as after release or a failed load.
  return bitmap_ ? bitmap_->width() : 0;
}

int BitmapHolder::height() const {
  return bitmap_ ? bitmap_->height() : 0;
}

}  // namespace qiro
