// Tests of the canvas: drawing on a layer and reading the pixels back.
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <utility>

#include "ink.h"

namespace qiro {
namespace {

// pixel answers 0 for any point outside the layer, on either side.
TEST(Layer, StartsInItsColourAndAnswersZeroOutside) {
  const Layer layer(3, 2, 0x123456);
  EXPECT_EQ(layer.width(), 3);
  EXPECT_EQ(layer.pixel(2, 1), 0x123456U);
  EXPECT_EQ(layer.pixel(3, 0), 0U);
  EXPECT_EQ(layer.pixel(-1, 0), 0U);
  // An empty layer takes drawing without harm.
  Layer empty(0, 5);
  // On a layer of zero width, lines and text draw nothing and the layer keeps its size.
  Canvas canvas(empty);
  canvas.line(0, 0, 4, 4);
  canvas.textOut(0, 0, "x");
  EXPECT_EQ(empty.width(), 0);
  // Saving into a folder that does not exist answers false.
  EXPECT_FALSE(empty.savePng("/nonexistent-folder/never.png"));
}

TEST(Layer, SavesAPng) {
  // The file goes to the temporary folder and is removed once its size is checked.
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "qiro_layer.png";
  const Layer layer(4, 4, kRed);
  ASSERT_TRUE(layer.savePng(path.string()));
  EXPECT_GT(std::filesystem::file_size(path), 0U);
  std::filesystem::remove(path);
}

// Most canvas tests run once for each edge mode and name the mode in every failure.
constexpr Edges kBothEdges[] = {Edges::kSmooth, Edges::kExact};

const char* nameOf(Edges edges) {
  return edges == Edges::kSmooth ? "smooth" : "exact";
}

TEST(Canvas, DrawsLevelLinesWithThePenWidthSmoothOrExact) {
  for (const Edges edges : kBothEdges) {
    Layer layer(30, 30);
    {
      Canvas canvas(layer, edges);
      // A one-pixel pen covers both ends, every x from 2 to 15 on row 5, with nothing on the rows
      // above and below or in the column to the left.
      canvas.setPen({1, kRed});
      canvas.line(2, 5, 15, 5);
      canvas.setPen({5, kBlue});
      canvas.line(5, 20, 25, 20);
      canvas.setPen({4, kGreen});
      canvas.line(5, 26, 25, 26);
    }
    for (int x = 2; x <= 15; ++x)
      EXPECT_EQ(layer.pixel(x, 5), kRed) << nameOf(edges) << " " << x;
    EXPECT_EQ(layer.pixel(8, 4), kWhite) << nameOf(edges);
    EXPECT_EQ(layer.pixel(8, 6), kWhite) << nameOf(edges);
    EXPECT_EQ(layer.pixel(1, 5), kWhite) << nameOf(edges);
    // An odd width is centred on the row it names, an even one on its top edge.
    const Ink odd = inkOf(layer, kBlue);
    // Both bands start at y - width / 2: 20 - 2 = 18 for width 5, and 26 - 2 = 24 for width 4, so
    // the even band covers rows 24 to 27.
    EXPECT_EQ(odd.bottom - odd.top + 1, 5) << nameOf(edges);
    EXPECT_EQ(odd.top, 18) << nameOf(edges);
    const Ink even = inkOf(layer, kGreen);
    EXPECT_EQ(even.bottom - even.top + 1, 4) << nameOf(edges);
    EXPECT_EQ(even.top, 24) << nameOf(edges);
    // Nothing between the colours on a level line's long sides.
    for (const int y : {17, 23, 28})
      EXPECT_EQ(layer.pixel(15, y), kWhite) << nameOf(edges) << " " << y;
  }
}

TEST(Canvas, SmoothEdgesBlendIntoTheGroundAndExactOnesNever) {
  for (const Edges edges : kBothEdges) {
    Layer layer(60, 40);
    {
      Canvas canvas(layer, edges);
      canvas.setPen({2, kBlue});
      canvas.line(3, 3, 50, 30);
      // The brush with true is the hollow one, as the hollow layer in the polygon test shows, so
      // the ellipse is drawn only as its blue outline.
      canvas.setBrush({kYellow, true});
      canvas.ellipse(30, 2, 58, 20);
      canvas.setTextColour(kBlue);
      canvas.setTextBackground(kWhite, false);
      canvas.textOut(4, 20, "Aw");
    }
    // Blended pixels are those neither of the ground nor of the pen's colour: smooth edges must
    // make more than forty, exact edges none.
    const int blended =
        inkWhere(layer, [](unsigned pixel) { return pixel != kWhite && pixel != kBlue; }).count;
    if (edges == Edges::kSmooth) {
      EXPECT_GT(blended, 40);
      EXPECT_GT(inkOf(layer, kBlue).count, 20) << "the inside keeps the pen's own colour";
    } else {
      EXPECT_EQ(blended, 0);
    }
  }
}

TEST(Canvas, TurnsExactAndBackForAFewShapes) {
  Layer layer(40, 20);
  {
    Canvas canvas(layer);
    EXPECT_EQ(canvas.edges(), Edges::kSmooth);
    // The mode can change on a live canvas, and edges() reports the change.
    canvas.setEdges(Edges::kExact);
    EXPECT_EQ(canvas.edges(), Edges::kExact);
    canvas.setPen({1, kBlack});
    canvas.setBrush({kWhite});
    canvas.ellipse(2, 2, 6, 6);
    canvas.textOut(8, 0, "Aw");
    canvas.setEdges(Edges::kSmooth);
    canvas.setPen({1, kBlue});
    canvas.line(26, 2, 38, 18);
  }
  // The dot and the text in black and white only; the slanted line blended.
  for (int y = 0; y < 20; ++y) {
    // Columns below 24 hold the dot and the text, while the slanted blue line starts at x = 26.
    for (int x = 0; x < 24; ++x) {
      const unsigned pixel = layer.pixel(x, y);
      EXPECT_TRUE(pixel == kBlack || pixel == kWhite) << x << "," << y;
    }
  }
  EXPECT_EQ(layer.pixel(3, 3), kWhite) << "the dot's fill";
  EXPECT_EQ(layer.pixel(2, 3), kBlack) << "its rim";
  // A blended pixel shows that smooth edges came back for the line.
  EXPECT_GT(inkWhere(layer, [](unsigned pixel) { return pixel != kWhite && pixel != kBlue; }).count,
            0);
}

TEST(Canvas, FillsPolygonsWithTheBrushAndOutlinesThemWithThePen) {
  // The corners at 2 and 17 lie on the outline: the pen covers those columns and rows, and columns
  // and rows 1 and 18 stay white.
  const std::array<DevicePoint, 4> square = {{{2, 2}, {17, 2}, {17, 17}, {2, 17}}};
  for (const Edges edges : kBothEdges) {
    Layer filled(20, 20);
    Layer hollow(20, 20);
    Layer noPen(20, 20);
    {
      Canvas canvas(filled, edges);
      canvas.setPen({1, kBlue});
      canvas.setBrush({kYellow});
      canvas.polygon(square);
    }
    {
      Canvas canvas(hollow, edges);
      canvas.setPen({1, kBlue});
      // The hollow brush leaves the inside white.
      canvas.setBrush({kYellow, true});
      canvas.polygon(square);
    }
    {
      Canvas canvas(noPen, edges);
      // The pen with true draws nothing, so only the brush fills.
      canvas.setPen({1, kBlue, true});
      canvas.setBrush({kYellow});
      canvas.polygon(square);
    }
    for (const Layer* layer : {&filled, &hollow}) {
      EXPECT_EQ(layer->pixel(2, 10), kBlue) << nameOf(edges);
      EXPECT_EQ(layer->pixel(17, 10), kBlue) << nameOf(edges);
      EXPECT_EQ(layer->pixel(10, 2), kBlue) << nameOf(edges);
      EXPECT_EQ(layer->pixel(10, 17), kBlue) << nameOf(edges);
      EXPECT_EQ(layer->pixel(18, 10), kWhite) << nameOf(edges);
      EXPECT_EQ(layer->pixel(1, 1), kWhite) << nameOf(edges);
    }
    EXPECT_EQ(filled.pixel(10, 10), kYellow) << nameOf(edges);
    EXPECT_EQ(filled.pixel(3, 3), kYellow) << nameOf(edges);
    EXPECT_EQ(hollow.pixel(10, 10), kWhite) << nameOf(edges);
    // No pixel lies within 0xF0 of blue, so not even a blended trace of the pen remains.
    EXPECT_EQ(inkNear(noPen, kBlue, 0xF0).count, 0) << nameOf(edges);
    EXPECT_EQ(noPen.pixel(10, 10), kYellow) << nameOf(edges);
  }
}

TEST(Canvas, BoxesLeaveOutTheirRightColumnAndBottomRow) {
  for (const Edges edges : kBothEdges) {
    Layer layer(40, 40);
    Layer round(40, 40);
    {
      Canvas canvas(layer, edges);
      canvas.setPen({1, kBlue});
      canvas.setBrush({kYellow});
      // The rectangle from (2, 2) to (10, 8) covers columns 2 to 9 and rows 2 to 7, and the fill
      // from (20, 2) to (28, 8) covers 8 x 6 pixels.
      canvas.rectangle(2, 2, 10, 8);
      canvas.fillRectangle(20, 2, 28, 8, kRed);
    }
    {
      Canvas canvas(round, edges);
      canvas.setPen({1, kBlack});
      canvas.setBrush({0, true});
      // A hollow brush, so only the ellipse's rim is drawn.
      canvas.ellipse(2, 20, 12, 30);
    }
    // The outline along the first and the last column and row the box covers.
    EXPECT_EQ(layer.pixel(2, 5), kBlue) << nameOf(edges);
    EXPECT_EQ(layer.pixel(9, 5), kBlue) << nameOf(edges);
    EXPECT_EQ(layer.pixel(5, 2), kBlue) << nameOf(edges);
    EXPECT_EQ(layer.pixel(5, 7), kBlue) << nameOf(edges);
    // The corner pixels of the outline are checked only with exact edges.
    if (edges == Edges::kExact) {
      EXPECT_EQ(layer.pixel(2, 2), kBlue);
      EXPECT_EQ(layer.pixel(9, 7), kBlue);
    }
    EXPECT_EQ(layer.pixel(5, 5), kYellow) << nameOf(edges);
    EXPECT_EQ(layer.pixel(10, 5), kWhite) << nameOf(edges);
    EXPECT_EQ(layer.pixel(5, 8), kWhite) << nameOf(edges);
    const Ink fill = inkOf(layer, kRed);
    EXPECT_EQ(fill.count, 8 * 6) << nameOf(edges);
    EXPECT_EQ(fill.left, 20) << nameOf(edges);
    EXPECT_EQ(fill.top, 2) << nameOf(edges);
    // Every pixel the ellipse touches lies in its box, and it reaches each side.
    const Ink ellipse = inkOf(round, kWhite, false);
    // The ellipse's box from (2, 20) to (12, 30) gives touched pixels from column 2 to 11 and row
    // 20 to 29, the rectangles' rule again.
    EXPECT_EQ(ellipse.left, 2) << nameOf(edges);
    EXPECT_EQ(ellipse.right, 11) << nameOf(edges);
    EXPECT_EQ(ellipse.top, 20) << nameOf(edges);
    EXPECT_EQ(ellipse.bottom, 29) << nameOf(edges);
    // More than eight pixels of the rim lie within 0x60 of black in either mode.
    EXPECT_GT(inkNear(round, kBlack, 0x60).count, 8) << nameOf(edges);
  }
}

TEST(Canvas, CopiesARectangleOfAnotherLayer) {
  Layer source(10, 10, kWhite);
  {
    Canvas canvas(source);
    // The fill covers columns 2 to 5 and rows 2 to 4, twelve red pixels.
    canvas.fillRectangle(2, 2, 6, 5, kRed);
  }
  Layer target(20, 20, kBlue);
  {
    Canvas canvas(target);
    // Copies the 4 x 3 part at (2, 2), exactly the red block, to (10, 10); so twelve red pixels
    // start there and twelve pixels in all are not blue.
    canvas.blit(10, 10, source, 2, 2, 4, 3);
  }
  const Ink copied = inkOf(target, kRed);
  EXPECT_EQ(copied.count, 12);
  EXPECT_EQ(copied.left, 10);
  EXPECT_EQ(copied.top, 10);
  EXPECT_EQ(inkOf(target, kBlue, false).count, 12);
}

// Sets only the height and width; the face and every other field keep their defaults.
FontSpec arial(int height, int width = 0) {
  FontSpec font;
  font.height = height;
  font.width = width;
  return font;
}

TEST(Canvas, DrawsTextInItsColourInsideItsCell) {
  for (const Edges edges : kBothEdges) {
    Layer layer(80, 60);
    TextSize size;
    {
      Canvas canvas(layer, edges);
      canvas.setFont(arial(30));
      canvas.setTextColour(kRed);
      canvas.setTextBackground(kWhite, false);
      // Every pixel that is not white must fall inside the cell that textSize gives, counted from
      // (5, 5).
      canvas.textOut(5, 5, "H\xC9");
      size = canvas.textSize("H\xC9");
    }
    const Ink ink = inkOf(layer, kWhite, false);
    EXPECT_GE(ink.left, 5) << nameOf(edges);
    EXPECT_GE(ink.top, 5) << nameOf(edges);
    EXPECT_LT(ink.right, 5 + size.width) << nameOf(edges);
    EXPECT_LT(ink.bottom, 5 + size.height) << nameOf(edges);
    // The strokes in the text colour; exact letters have nothing else but the ground.
    const Ink red = inkOf(layer, kRed);
    EXPECT_GT(red.count, 40) << nameOf(edges);
    // With exact edges, every pixel that is not white is red.
    if (edges == Edges::kExact) {
      EXPECT_EQ(red.count, ink.count);
    }
  }
}

TEST(Canvas, OpaqueTextCoversItsCellAndTransparentTextOnlyItsGlyphs) {
  for (const Edges edges : kBothEdges) {
    for (const bool opaque : {true, false}) {
      Layer layer(60, 40, kBlue);
      TextSize size;
      {
        Canvas canvas(layer, edges);
        canvas.setFont(arial(20));
        canvas.setTextColour(kBlack);
        canvas.setTextBackground(kWhite, opaque);
        canvas.textOut(10, 10, "il");
        size = canvas.textSize("il");
      }
      const Ink background = inkOf(layer, kWhite);
      const Ink blue = inkOf(layer, kBlue);
      // Opaque text paints a white box from the point of exactly width by height, so the blue left
      // is the layer's 2400 pixels less that box.
      if (opaque) {
        EXPECT_EQ(background.left, 10) << nameOf(edges);
        EXPECT_EQ(background.top, 10) << nameOf(edges);
        EXPECT_EQ(blue.count, 60 * 40 - size.width * size.height) << nameOf(edges);
      } else {
        // Transparent text paints no white and changes only glyph pixels, so more blue remains
        // than an opaque box would leave.
        EXPECT_EQ(background.count, 0) << nameOf(edges);
        EXPECT_GT(blue.count, 60 * 40 - size.width * size.height) << nameOf(edges);
      }
      // The black strokes show in every case.
      EXPECT_GT(inkNear(layer, kBlack, 0x50).count, 0) << nameOf(edges);
    }
  }
}

TEST(Canvas, AHaloRimsTheLettersSoNothingBeneathTouchesThem) {
  for (const Edges edges : kBothEdges) {
    // The letters alone on the halo's colour, then over stripes with and without a halo.
    const auto write = [edges](Layer& layer, bool halo) {
      // The canvas ends with the lambda, so each call's drawing is complete when it returns.
      Canvas canvas(layer, edges);
      canvas.setFont(arial(20));
      canvas.setTextColour(kBlack);
      canvas.setTextBackground(kWhite, false);
      if (halo) canvas.setTextHalo(kYellow);
      canvas.textOut(10, 5, "Hg7");
    };
    // The reference: letters on the halo's yellow, where any pixel that is not yellow belongs to a
    // letter.
    Layer alone(60, 30, kYellow);
    write(alone, false);
    // Makes a fresh striped layer for each use, so the halo and bare writings start from the same
    // ground.
    const auto striped = [] {
      Layer layer(60, 30, kWhite);
      {
        Canvas canvas(layer);
        // fillRectangle leaves out its bottom row, so each call paints only row y: one blue row in
        // every three.
        for (int y = 0; y < 30; y += 3)
          canvas.fillRectangle(0, y, 60, y + 1, kBlue);
      }
      return layer;
    };
    Layer rimmed = striped();
    write(rimmed, true);
    Layer bare = striped();
    write(bare, false);
    int letters = 0;
    int spoilt = 0;
    int touched = 0;
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 60; ++x) {
        if (alone.pixel(x, y) == kYellow) continue;
        ++letters;
        // Every pixel of a letter as on the halo's colour alone; the rim round it in
        // that colour.
        if (rimmed.pixel(x, y) != alone.pixel(x, y)) ++spoilt;
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
          // Only neighbours that are ground in the reference are checked; pixel answers 0 past the
          // layer's edge, so such neighbours are skipped.
          if (alone.pixel(x + dx, y + dy) != kYellow) continue;
          if (rimmed.pixel(x + dx, y + dy) != kYellow) ++spoilt;
          if (bare.pixel(x + dx, y + dy) == kBlue) ++touched;
        }
      }
    }
    EXPECT_GT(letters, 40) << nameOf(edges);
    EXPECT_EQ(spoilt, 0) << nameOf(edges);
    // Stripes that touch the bare letters show that spoilt stays zero because of the halo, not
    // because the stripes miss the text.
    EXPECT_GT(touched, 0) << nameOf(edges) << ": without a halo the stripes touch the letters";
    // Away from the letters the stripes are untouched.
    EXPECT_EQ(rimmed.pixel(2, 0), kBlue) << nameOf(edges);
    // Rows 0 and 27 are stripe rows, and these points lie far from the text written at (10, 5).
    EXPECT_EQ(rimmed.pixel(57, 27), kBlue) << nameOf(edges);
  }
}

TEST(Canvas, CentredTextHangsFromTheMiddleOfItsTop) {
  Layer layer(100, 40);
  TextSize size;
  {
    Canvas canvas(layer);
    canvas.setFont(arial(24));
    canvas.setTextBackground(kYellow, true);
    // Centred text puts the top of its box at y and its left at x - width / 2; a width of 60, say,
    // puts the left at 20 and the right at 79.
    canvas.setTextCentred(true);
    canvas.textOut(50, 8, "HHHH");
    size = canvas.textSize("HHHH");
  }
  const Ink box = inkOf(layer, kWhite, false);
  EXPECT_EQ(box.top, 8);
  EXPECT_EQ(box.left, 50 - size.width / 2);
  EXPECT_EQ(box.right, box.left + size.width - 1);
}

TEST(Canvas, EscapementTurnsTextCounterClockwise) {
  Layer layer(60, 80);
  {
    Canvas canvas(layer);
    FontSpec font = arial(20);
    font.escapement = 900;
    canvas.setFont(font);
    canvas.setTextBackground(kWhite, false);
    canvas.textOut(20, 70, "HHHH");
  }
  // Reading upward from the point, the top of the letters toward the left.
  const Ink ink = inkOf(layer, kBlack);
  // The ink lies at or above the point's row and at or right of its column, and is more than twice
  // as tall as it is wide.
  EXPECT_LE(ink.bottom, 70);
  EXPECT_GE(ink.left, 20);
  EXPECT_GT(ink.bottom - ink.top, 2 * (ink.right - ink.left));
}

// A line of text in the face, on a white layer of its own.
Layer textIn(const std::string& face) {
  // Only the face differs between calls, so any difference in pixels comes from the face.
  Layer layer(240, 40);
  Canvas canvas(layer);
  FontSpec font = arial(24);
  font.face = face;
  canvas.setFont(font);
  canvas.textOut(2, 2, "Hamburgefonstiv 0123");
  return layer;
}

bool samePixels(const Layer& a, const Layer& b) {
  // b.pixel answers 0 outside b, so the loop runs over a's size, and the sizes are compared last.
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) return false;
    }
  }
  return a.width() == b.width() && a.height() == b.height();
}

TEST(Fonts, TheFacesTheDrawingsNameDrawAsTheirMetricCompatibleFaces) {
  // Each face a drawing asks for must draw pixel for pixel as the face beside it.
  const std::array<std::pair<std::string, std::string>, 3> faces = {{
      {"Arial", "Liberation Sans"},
      {"Helvetica", "Liberation Sans"},
      {"Times New Roman", "Liberation Serif"},
  }};
  for (const auto& [asked, installed] : faces) {
    EXPECT_TRUE(samePixels(textIn(asked), textIn(installed))) << asked;
  }
  // The comparison tells faces apart.
  EXPECT_FALSE(samePixels(textIn("Liberation Sans"), textIn("Liberation Serif")));
}

TEST(Fonts, AFaceThatIsNotInstalledFallsBackAndStillDraws) {
  // A face that is not installed still draws more than twenty black pixels.
  FontSpec font = arial(20);
  font.face = "No Such Face Anywhere";
  Layer layer(60, 30);
  {
    Canvas canvas(layer);
    canvas.setFont(font);
    canvas.textOut(2, 2, "Abc");
  }
  EXPECT_GT(inkOf(layer, kBlack).count, 20);
}

// Counts the black pixels of the text on a white layer, black being the colour the text takes here
// with none set.
int inkOfText(const FontSpec& font, const char* text) {
  Layer layer(200, 80);
  Canvas canvas(layer);
  canvas.setFont(font);
  canvas.textOut(2, 2, text);
  return inkOf(layer, kBlack).count;
}

TEST(Fonts, HeightIsTheCellWidthTheAverageCharacterAndWeightTheStroke) {
  Layer layer(1, 1);
  Canvas canvas(layer);
  for (const int height : {10, 19, 30, 60}) {
    canvas.setFont(arial(height));
    // For each height, the text's height comes within one pixel of it.
    EXPECT_NEAR(canvas.textSize("Hg").height, height, 1) << height;
  }
  // The board's number font: width half the height.
  canvas.setFont(arial(20, 10));
  // A width of 10 gives about ten pixels per letter across ten letters, and halving or doubling
  // the width halves or doubles the text.
  const int normal = canvas.textSize("abcdefghij").width;
  EXPECT_NEAR(normal, 100, 10);
  canvas.setFont(arial(20, 5));
  EXPECT_NEAR(canvas.textSize("abcdefghij").width, normal / 2.0, 3);
  canvas.setFont(arial(20, 20));
  EXPECT_NEAR(canvas.textSize("abcdefghij").width, normal * 2, 6);

  FontSpec bold = arial(30);
  // Weight 700 must put down more than a quarter more black than the default weight.
  bold.weight = 700;
  EXPECT_GT(inkOfText(bold, "HHH"), inkOfText(arial(30), "HHH") * 5 / 4);
}

}  // namespace
}  // namespace qiro
