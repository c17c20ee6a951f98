// Tests of layers saved as 8-bit BMP files: the header, and every colour read back exactly.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "file_size_limit.h"
#include "ink.h"
#include "platform/canvas.h"

namespace qiro {
namespace {

std::vector<unsigned char> fileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A little-endian field of the header.
std::int32_t field(const std::vector<unsigned char>& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i)
    value = (value << 8U) | bytes.at(at + i);
  return static_cast<std::int32_t>(value);
}

// The colour of a pixel of an 8-bit picture read back.
unsigned colourAt(const QImage& image, int x, int y) {
  const QRgb read = image.pixel(x, y);
  return static_cast<unsigned>(qBlue(read)) << 16U | static_cast<unsigned>(qGreen(read)) << 8U |
         static_cast<unsigned>(qRed(read));
}

int squaredDistance(unsigned a, unsigned b) {
  int sum = 0;
  for (unsigned shift = 0; shift < 24; shift += 8) {
    const int d = static_cast<int>((a >> shift) & 0xFFU) - static_cast<int>((b >> shift) & 0xFFU);
    sum += d * d;
  }
  return sum;
}

// A file of its own for each test, since ctest runs them side by side.
class LayerBmp : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove(path_); }
  std::filesystem::path path_ =
      std::filesystem::temp_directory_path() /
      (std::string("qiro_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
       ".bmp");
};

TEST_F(LayerBmp, WritesAn8BitPictureWithA256ColourTableThatKeepsEveryColour) {
  // An odd width, so the rows need padding; colours that a fixed table would not hold.
  constexpr unsigned kPink = 0xCC99FF;
  constexpr unsigned kPale = 0x99FFFF;
  Layer layer(7, 5, kGray);
  {
    Canvas canvas(layer);
    canvas.fillRectangle(0, 0, 7, 1, kPink);
    canvas.fillRectangle(2, 2, 5, 4, kPale);
    canvas.fillRectangle(6, 4, 7, 5, kRed);
  }
  ASSERT_TRUE(layer.saveBmp(path_.string()));

  const std::vector<unsigned char> bytes = fileBytes(path_);
  ASSERT_GE(bytes.size(), 54U);
  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(bytes[1], 'M');
  EXPECT_EQ(field(bytes, 18, 4), 7);    // width
  EXPECT_EQ(field(bytes, 22, 4), 5);    // height, rows from the bottom
  EXPECT_EQ(field(bytes, 28, 2), 8);    // bits per pixel
  EXPECT_EQ(field(bytes, 30, 4), 0);    // no compression
  EXPECT_EQ(field(bytes, 46, 4), 256);  // colours in the table

  const QImage image(QString::fromStdString(path_.string()));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.format(), QImage::Format_Indexed8);
  for (int y = 0; y < layer.height(); ++y) {
    for (int x = 0; x < layer.width(); ++x) {
      EXPECT_EQ(colourAt(image, x, y), layer.pixel(x, y)) << x << "," << y;
    }
  }
}

TEST_F(LayerBmp, ALayerOfMoreThan256ColoursKeepsItsFlatColoursAndNearlyTheRest) {
  // Flat areas in colours a fixed table would not hold, and 400 colours of one pixel each,
  // as the blended edges of a smooth drawing give.
  constexpr unsigned kOrange = 0x00A5FF;
  constexpr unsigned kPale = 0x99FFFF;
  Layer layer(40, 30, kOrange);
  {
    Canvas canvas(layer);
    canvas.fillRectangle(20, 0, 40, 10, kPale);
    for (int y = 10; y < 30; ++y) {
      for (int x = 20; x < 40; ++x) {
        const auto colour = static_cast<unsigned>(x * 6 + (y * 8 << 8U) + ((x + y) * 3 << 16U));
        canvas.fillRectangle(x, y, x + 1, y + 1, colour);
      }
    }
  }
  ASSERT_TRUE(layer.saveBmp(path_.string()));
  const std::vector<unsigned char> bytes = fileBytes(path_);
  ASSERT_GE(bytes.size(), 54U);
  EXPECT_EQ(field(bytes, 28, 2), 8);
  EXPECT_EQ(field(bytes, 18, 4), 40);
  EXPECT_EQ(field(bytes, 46, 4), 256);

  const QImage image(QString::fromStdString(path_.string()));
  ASSERT_FALSE(image.isNull());
  std::set<unsigned> table;
  for (int y = 0; y < layer.height(); ++y) {
    for (int x = 0; x < layer.width(); ++x)
      table.insert(colourAt(image, x, y));
  }
  int kept = 0;
  for (int y = 0; y < layer.height(); ++y) {
    for (int x = 0; x < layer.width(); ++x) {
      const unsigned original = layer.pixel(x, y);
      const unsigned read = colourAt(image, x, y);
      if (original == kOrange || original == kPale) {
        EXPECT_EQ(read, original) << x << "," << y;
        continue;
      }
      kept += read == original ? 1 : 0;
      for (const unsigned other : table) {
        EXPECT_GE(squaredDistance(other, original), squaredDistance(read, original))
            << x << "," << y << " has a nearer colour in the table";
      }
    }
  }
  // The table holds the two flat colours and 254 of the others.
  EXPECT_EQ(kept, 254);
}

TEST_F(LayerBmp, RefusesAnEmptyLayerAndAPathItCannotWrite) {
  {
    std::ofstream old(path_);
    old << "old";
  }
  EXPECT_FALSE(Layer(0, 3).saveBmp(path_.string()));
  EXPECT_EQ(fileBytes(path_).size(), 3U);
  EXPECT_FALSE(Layer(2, 2).saveBmp((path_ / "inside-a-file.bmp").string()));
  EXPECT_FALSE(Layer(2, 2).saveBmp("/nonexistent-folder/never.bmp"));
}

// Both writers: a write cut short (here by a size limit, as by a full disk) answers false
// and leaves the earlier file as it was, with nothing beside it.
TEST_F(LayerBmp, AWriteCutShortFailsAndLeavesTheEarlierFile) {
  using Save = bool (Layer::*)(std::string_view) const;
  for (const Save save : {&Layer::saveBmp, &Layer::savePng}) {
    std::ofstream(path_) << "old";
    const Layer layer(300, 200, 0x00FF00);
    bool written = true;
    {
      const FileSizeLimit limit(100);
      written = (layer.*save)(path_.string());
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(fileBytes(path_), (std::vector<unsigned char>{'o', 'l', 'd'}));
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(path_.parent_path())) {
      files += entry.path().filename().string().starts_with(path_.filename().string()) ? 1 : 0;
    }
    EXPECT_EQ(files, 1);
  }
}

}  // namespace
}  // namespace qiro
