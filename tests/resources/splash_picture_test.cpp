// The splash window's picture, drawn by the build and shown at start.
#include <gtest/gtest.h>

#include "pictures/pictures.h"
#include "platform/canvas.h"
#include "shell/shell_figures.h"

namespace qiro {
namespace {

bool dark(unsigned int colour) {
  return (colour & 0xFFU) < 0x60 && ((colour >> 8) & 0xFFU) < 0x60 &&
         ((colour >> 16) & 0xFFU) < 0x60;
}

// The splash shows the picture the build drew of its about text: the same pixels as the
// about text drawn now, and nothing but the splash colour where no letter stands.
TEST(PagePictures, TheSplashPictureIsItsAboutTextDrawn) {
  const auto bitmap = Bitmap::loadPixels(kSplashPictureId, kSplashWidth, kSplashHeight);
  ASSERT_NE(bitmap, nullptr);
  ASSERT_EQ(bitmap->width(), kSplashWidth);
  ASSERT_EQ(bitmap->height(), kSplashHeight);
  Layer shown(kSplashWidth, kSplashHeight);
  {
    Canvas canvas(shown);
    ASSERT_TRUE(canvas.stretchBlit(*bitmap, 0, 0, kSplashWidth, kSplashHeight, 0, 0, kSplashWidth,
                                   kSplashHeight));
  }
  const Layer drawn = drawSplashPicture();
  int differing = 0;
  int letters = 0;
  for (int y = 0; y < kSplashHeight; ++y) {
    for (int x = 0; x < kSplashWidth; ++x) {
      differing += shown.pixel(x, y) != drawn.pixel(x, y) ? 1 : 0;
      letters += dark(shown.pixel(x, y)) ? 1 : 0;
    }
  }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(letters, 500);
  EXPECT_EQ(shown.pixel(2, 2), kSplashColour);

  // Plain pixels are taken only at their own size, and only where they exist.
  EXPECT_EQ(Bitmap::loadPixels(kSplashPictureId, kSplashWidth, kSplashHeight - 1), nullptr);
  EXPECT_EQ(Bitmap::loadPixels(kSplashPictureId, 0, 0), nullptr);
  EXPECT_EQ(Bitmap::loadPixels(kSplashPictureId + 1, kSplashWidth, kSplashHeight), nullptr);
}

}  // namespace
}  // namespace qiro
