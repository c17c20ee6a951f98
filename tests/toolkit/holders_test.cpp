// Tests of the pen, brush, font and bitmap holders and the shared ones.
#include "toolkit/holders.h"

#include <gtest/gtest.h>

#include "ink.h"
#include "toolkit/drawing_context.h"
#include "toolkit/page_bitmaps.h"

namespace qiro {
namespace {

TEST(SharedHolders, ANewPenOrBrushReplacesTheOldAndReleasePutsBackTheCanvasOwn) {
  Layer layer(10, 10);
  Canvas canvas(layer);
  const PenSpec ownPen = canvas.pen();
  const BrushSpec ownBrush = canvas.brush();
  DrawingContext dc;
  dc.setResolution(100, 100);
  dc.setDevice(&canvas);

  // With a device set, setPen selects the new pen onto the canvas at once.
  dc.setPen(3, kRed);
  EXPECT_EQ(canvas.pen(), (PenSpec{3, kRed}));
  dc.setPenMm(1.0F, kBlue);  // 3.9 pixels
  // The width is truncated, so 3.9 pixels gives 3.
  EXPECT_EQ(canvas.pen(), (PenSpec{3, kBlue}));
  EXPECT_EQ(dc.pen().pen(), (PenSpec{3, kBlue}));
  PenHolder pen;
  pen.create(2, kRed);
  pen.select(canvas);
  EXPECT_EQ(canvas.pen(), (PenSpec{2, kRed}));
  // Release puts back the pen that was selected before, which here is the context's pen and not
  // the canvas's first one.
  pen.release();
  EXPECT_EQ(canvas.pen(), (PenSpec{3, kBlue})) << "the context's pen back";
  EXPECT_FALSE(pen.selected());
  (void)ownPen;

  dc.setHollowBrush();
  EXPECT_TRUE(canvas.brush().hollow);
  // A hollow brush is not owned by its holder, while a created solid one is.
  EXPECT_FALSE(dc.brush().owned());
  BrushHolder brush;
  brush.createSolid(kYellow);
  brush.select(canvas);
  EXPECT_EQ(canvas.brush(), (BrushSpec{kYellow}));
  EXPECT_TRUE(brush.owned());
  brush.release();
  EXPECT_TRUE(canvas.brush().hollow) << "the context's brush back";
  (void)ownBrush;
}

TEST(ContextHolders, OutliveTheCanvasesOfEachPaint) {
  DrawingContext dc;
  for (int paint = 0; paint < 2; ++paint) {
    Layer layer(10, 10);
    Canvas canvas(layer);
    dc.setDevice(&canvas);
    dc.setPen(1, kRed);
    dc.setBrush(kYellow);
    dc.font().select(canvas);
    EXPECT_TRUE(dc.pen().selected());
    // With the origin at 0, y = -5 falls on pixel row 5.
    dc.line(0, -5, 9, -5);  // y up from the corner
    EXPECT_EQ(layer.pixel(3, 5), kRed);
  }
  // The last canvas has ended: the holders let go of it without touching it.
  EXPECT_FALSE(dc.pen().selected());
  EXPECT_FALSE(dc.brush().selected());
  // Releasing after the canvas has ended must not touch that canvas.
  dc.font().release();
}

struct OffsetCase {
  int height, escapement, x, y;
};

TEST(FontHolder, TheTextOffsetLiftsHalfTheHeightAndTurnsWithTheText) {
  // Escapement is in tenths of a degree and results are truncated: 900 turns the lift (0, 10) to
  // (-10, 0), and -450 mirrors 450 to the right. A height of 21 still lifts by 10.
  const OffsetCase cases[] = {
      {20, 0, 0, 10},    {21, 0, 0, 10},     {20, 450, -8, 8},  // (0, 12) turned by 45
      {20, 900, -10, 0}, {20, 1800, 0, -10}, {20, -450, 8, 8},
      {40, 150, -6, 23},  // (0, 24) turned by 15
  };
  for (const OffsetCase& c : cases) {
    FontHolder font;
    font.createWithOffset(c.height, 0, c.escapement, false, 400, "Arial");
    EXPECT_EQ(font.offsetX(), c.x) << c.height << " " << c.escapement;
    EXPECT_EQ(font.offsetY(), c.y) << c.height << " " << c.escapement;
    // A plain create sets the offset back to zero.
    font.create(c.height, 0, c.escapement, false, 400, "Arial");
    EXPECT_EQ(font.offsetX(), 0);
    EXPECT_EQ(font.offsetY(), 0);
  }
}

TEST(FontHolder, DrawsOpaqueUntilAColourIsSetAndPutsBackTheCanvasFont) {
  Layer layer(60, 30, kBlue);
  Canvas canvas(layer);
  const FontSpec own = canvas.font();
  FontHolder font;
  font.create(20, 0, 0, false, 700, "Arial");
  // With no canvas selected, textOut draws nothing.
  font.textOut(0, 0, "nothing selected");
  EXPECT_EQ(inkOf(layer, kBlue, false).count, 0);

  font.select(canvas);
  EXPECT_EQ(canvas.font().weight, 700);
  font.textOut(2, 2, "Ab");
  EXPECT_GT(inkOf(layer, kWhite).count, 0);  // the default: black on an opaque white box
  font.setColour(kRed);
  // Setting a colour turns the opaque box off.
  EXPECT_FALSE(font.opaque());
  font.textOut(2, 2, "Ab");
  EXPECT_GT(inkOf(layer, kRed).count, 0);
  font.release();
  // Release puts back the canvas's own font.
  EXPECT_EQ(canvas.font(), own);
}

TEST(FontHolder, AHaloRimsItsTextsUntilTheNextFont) {
  // Text over a blue ground: with a halo of white, the pixels beside the letters are white.
  const auto whiteBesideLetters = [](bool halo, bool createAgain) {
    Layer layer(60, 30, kBlue);
    Canvas canvas(layer);
    FontHolder font;
    font.create(20, 0, 0, false, 700, "Arial");
    font.select(canvas);
    font.setColour(kBlack);
    if (halo) font.setHalo(kWhite);
    if (createAgain) {
      // Creating the font again drops the halo, so the third call expects no white.
      font.create(20, 0, 0, false, 700, "Arial");
      font.select(canvas);
      font.setColour(kBlack);
    }
    font.textOut(2, 2, "Ab");
    return inkOf(layer, kWhite).count;
  };
  EXPECT_EQ(whiteBesideLetters(false, false), 0);
  // More than 20 white pixels rim the letters.
  EXPECT_GT(whiteBesideLetters(true, false), 20);
  EXPECT_EQ(whiteBesideLetters(true, true), 0);
}

constexpr int kTestBitmap = 90;  // 4 x 4: red, green above; blue, yellow below

TEST(BitmapHolder, LoadsOnceAndStretchesTheWholePictureOntoTheRequestedSize) {
  BitmapHolder holder;
  ASSERT_TRUE(holder.load(kTestBitmap));
  EXPECT_TRUE(holder.loaded());
  EXPECT_EQ(holder.width(), 4);
  Layer layer(20, 20, kWhite);
  Canvas canvas(layer);
  for (int visit = 0; visit < 2; ++visit) {
    // Both visits draw the same rectangle, so the count below stays at 8 × 6.
    EXPECT_TRUE(holder.stretchBlit(canvas, 1, 1, 8, 6));
  }
  const Ink picture = inkOf(layer, kWhite, false);
  // 48 = 8 × 6, so the picture fills columns 1 to 8 and rows 1 to 6.
  EXPECT_EQ(picture.count, 48);
  EXPECT_EQ(picture.left, 1);
  EXPECT_EQ(picture.bottom, 6);
  EXPECT_EQ(layer.pixel(1, 1), kRed);
  EXPECT_EQ(layer.pixel(8, 6), kYellow);
  // The source 0, 2, 2, 2 picks the lower-left quarter, which is blue, and stretches it over the 4
  // × 4 target at 10, 10.
  EXPECT_TRUE(holder.stretchBlit(canvas, 10, 10, 4, 4, 0, 2, 2, 2));
  EXPECT_EQ(layer.pixel(13, 13), kBlue);
  holder.release();
  EXPECT_FALSE(holder.loaded());
  EXPECT_EQ(holder.width(), 0);
}

TEST(BitmapHolder, AMissingResourceLeavesTheHolderUnloadedAndTheCopyFails) {
  BitmapHolder holder;
  ASSERT_TRUE(holder.load(kTestBitmap));
  EXPECT_FALSE(holder.load(91));  // what it held is released first
  EXPECT_FALSE(holder.loaded());
  EXPECT_EQ(holder.width(), 0);
  EXPECT_EQ(holder.height(), 0);
  Layer layer(10, 10, kWhite);
  Canvas canvas(layer);
  // An unloaded holder fails the copy and draws nothing.
  EXPECT_FALSE(holder.stretchBlit(canvas, 0, 0, 10, 10));
  EXPECT_EQ(inkOf(layer, kWhite, false).count, 0);
}

// This test program carries no page pictures: each visit of a page tries its picture again.
TEST(PageBitmaps, APictureThatFailedIsTriedAgainAtTheNextVisit) {
  Layer layer(10, 10, kWhite);
  Canvas canvas(layer);
  // pageBitmapLoads counts load attempts, so the two failed visits raise it by 2.
  const int before = pageBitmapLoads();
  EXPECT_FALSE(drawPageBitmap(canvas, 3, 0, 0, 10, 10));
  EXPECT_FALSE(drawPageBitmap(canvas, 3, 0, 0, 10, 10));
  EXPECT_EQ(pageBitmapLoads(), before + 2);
  // Numbers that name no page are not even tried.
  EXPECT_FALSE(drawPageBitmap(canvas, 0, 0, 0, 10, 10));
  EXPECT_FALSE(drawPageBitmap(canvas, 10, 0, 0, 10, 10));
  // The numbers that name no page add no attempt.
  EXPECT_EQ(pageBitmapLoads(), before + 2);
  EXPECT_EQ(inkOf(layer, kWhite, false).count, 0);
}

}  // namespace
}  // namespace qiro
