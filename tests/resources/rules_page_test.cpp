// Tests of a rules page as the rules screen shows it, over the program's own pictures and
// under the buttons the screen lays over it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/rules_pages.h"
#include "ink.h"
#include "platform/app.h"
#include "shell/toolbar.h"
#include "toolkit/page_bitmaps.h"

namespace qiro {
namespace {

constexpr unsigned kCyan = 0xFFFF00;
// A line ending closer to the page's side than this looks cut off; the page number stands
// higher, 6 pixels from the top.
constexpr int kSideMargin = 12;
constexpr int kTopAndBottomMargin = 5;
// How far a slanted letter's pixels may reach beyond its text cell: a pixel and an eighth of
// the cell's height.
int inkSlack(const Rect& cell) {
  return 1 + cell.height / 8;
}

struct Page {
  Page() {
    ensureApplication();
    context.setUpScreenPage(100, kRulesPageWidth, kRulesPageHeight, kRulesPageWidth / 2,
                            kRulesPageHeight / 2, &canvas);
  }
  Layer layer{kRulesPageWidth, kRulesPageHeight, kWhite};
  Canvas canvas{layer};
  DrawingContext context;
};

bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool contains(const Rect& r, int x, int y) {
  return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
}

Rect grown(const Rect& r, int by) {
  return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

std::string where(int n, Language language, const PageTextBox& box) {
  return "page " + std::to_string(n) + (language == Language::kEnglish ? " en " : " fr ") + "\"" +
         std::string(box.text.view()) + "\" at " + std::to_string(box.rect.x) + "," +
         std::to_string(box.rect.y) + " " + std::to_string(box.rect.width) + "x" +
         std::to_string(box.rect.height);
}

// "R", "<" and ">", where the control column puts them.
std::vector<Rect> pageButtons() {
  const ToolbarColumn column = toolbarColumn(true, 5);
  std::vector<Rect> buttons;
  for (const ToolbarControl which :
       {ToolbarControl::kReturn, ToolbarControl::kPreviousPage, ToolbarControl::kNextPage}) {
    const ControlSpec* button = column.find(which);
    if (button != nullptr) buttons.push_back({button->x, button->y, button->width, button->height});
  }
  return buttons;
}

TEST(RulesPage, EachPictureIsLoadedOnceAcrossVisits) {
  Page page;
  const int before = pageBitmapLoads();
  PageTextState text;
  for (const int n : {3, 4, 3})
    drawRulesPage(page.context, text, n, Language::kFrench);
  EXPECT_EQ(pageBitmapLoads(), before + 2);
  // The picture of page 3 is gray under its cyan band; the fill alone would be cyan.
  EXPECT_EQ(page.layer.pixel(5, 590), kGray);
}

// The pictures are drawn at the page's size; the page takes them at exactly 800 x 600.
TEST(RulesPage, APictureCoversExactlyThePage) {
  ensureApplication();
  Layer layer(900, 700, kWhite);
  Canvas canvas(layer);
  ASSERT_TRUE(drawPageBitmap(canvas, 2, 0, 0, kRulesPageWidth, kRulesPageHeight));
  EXPECT_EQ(layer.pixel(0, 0), kCyan);
  EXPECT_EQ(layer.pixel(799, 599), kGray);
  EXPECT_EQ(layer.pixel(800, 599), kWhite);
  EXPECT_EQ(layer.pixel(799, 600), kWhite);
}

// Every text of every page, in both languages, stands on the page clear of its edges, of
// every other text and of the three buttons; and the texts' pixels lie at their boxes, so
// the boxes tell where the texts really are. The pages are drawn in turn from the start of
// a run, then the cover again: its first lines take the face the page before left.
TEST(RulesPage, EveryTextStandsClearOfTheOthersTheButtonsAndTheEdges) {
  const std::vector<Rect> buttons = pageButtons();
  ASSERT_EQ(buttons.size(), 3U);
  EXPECT_EQ(buttons[2], (Rect{730, 530, 30, 30}));
  const Rect inside = {kSideMargin, kTopAndBottomMargin, kRulesPageWidth - 2 * kSideMargin,
                       kRulesPageHeight - 2 * kTopAndBottomMargin};
  for (const Language language : {Language::kEnglish, Language::kFrench}) {
    PageTextState text;  // carried from page to page, as the rules screen carries it
    for (const int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 1}) {
      Text face;
      face.assign(text.face);
      Page page;
      const std::vector<PageTextBox> boxes = drawRulesPage(page.context, text, n, language);
      ASSERT_GE(boxes.size(), 6U) << n;
      for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Rect& r = boxes[i].rect;
        EXPECT_TRUE(r.x >= inside.x && r.y >= inside.y &&
                    r.x + r.width <= inside.x + inside.width &&
                    r.y + r.height <= inside.y + inside.height)
            << where(n, language, boxes[i]);
        for (const Rect& button : buttons)
          EXPECT_FALSE(overlap(r, button)) << where(n, language, boxes[i]);
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
          EXPECT_FALSE(overlap(r, boxes[j].rect))
              << where(n, language, boxes[i]) << " and " << where(n, language, boxes[j]);
        }
      }

      // The texts alone, on white, in the face the page found.
      PageTextState found;
      found.face.assign(face);
      Page texts;
      drawPageText(texts.context, found, n, language);
      for (int y = 0; y < kRulesPageHeight; ++y) {
        for (int x = 0; x < kRulesPageWidth; ++x) {
          if (texts.layer.pixel(x, y) == kWhite) continue;
          bool boxed = false;
          for (const PageTextBox& box : boxes)
            boxed = boxed || contains(grown(box.rect, inkSlack(box.rect)), x, y);
          ASSERT_TRUE(boxed) << "page " << n << " pixel " << x << "," << y;
        }
      }
    }
  }
}

}  // namespace
}  // namespace qiro
