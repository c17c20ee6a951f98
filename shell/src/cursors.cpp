// The program's cursors drawn as bit masks, and the choice of cursor.
#include "shell/cursors.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace qiro {

namespace {

constexpr std::size_t kSide = kCursorSize;
// Top left corner of the digit glyph: a 7-wide, 10-tall glyph covers columns 15 to 21 and rows 11
// to 20, clear of the arrow, whose columns end at 12.
constexpr int kDigitLeft = 15;
constexpr int kDigitTop = 11;

// A cursor being drawn: ' ' transparent, '#' black, '.' white.
class Sketch {
 public:
  // Every row starts as kSide spaces, so a fresh sketch is fully transparent.
  Sketch() { rows_.fill(std::string(kSide, ' ')); }

  // Points off the square are dropped silently, which lets wide pens, discs and long rays run past
  // the edge.
  void set(int x, int y, char c) {
    if (x >= 0 && y >= 0 && x < kCursorSize && y < kCursorSize) {
      rows_[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = c;
    }
  }
  // Rows of a pattern placed with its top left corner at (x, y); its spaces change nothing.
  template <std::size_t N>
  void stamp(int x, int y, const std::array<std::string_view, N>& pattern) {
    for (std::size_t r = 0; r < N; ++r) {
      for (std::size_t c = 0; c < pattern[r].size(); ++c) {
        if (pattern[r][c] != ' ') {
          set(x + static_cast<int>(c), y + static_cast<int>(r), pattern[r][c]);
        }
      }
    }
  }
  // Both ends included; every point widened to a pen of pen x pen pixels.
  void line(int x1, int y1, int x2, int y2, int pen = 1) {
    // The longer of the two spans sets the step count, so neighbouring points differ by at most
    // one pixel along that axis.
    const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    for (int i = 0; i <= steps; ++i) {
      // Integer division truncates: (11,13) to (21,19) takes 10 steps, and at i = 5 the point is
      // (16, 13 + 6*5/10) = (16,16); steps == 0 draws the single point without dividing by zero.
      const int x = steps == 0 ? x1 : x1 + (x2 - x1) * i / steps;
      const int y = steps == 0 ? y1 : y1 + (y2 - y1) * i / steps;
      // An even pen is not centred: pen 4 covers x-2 to x+1, while pen 3 covers x-1 to x+1.
      for (int py = 0; py < pen; ++py) {
        for (int px = 0; px < pen; ++px)
          set(x - pen / 2 + px, y - pen / 2 + py, '#');
      }
    }
  }
  // Fills points whose squared distance is at most radius squared: with radius 4, (cx+4,cy) is in,
  // but (cx+3,cy+3) is out since 18 > 16.
  void disc(int cx, int cy, int radius) {
    for (int y = cy - radius; y <= cy + radius; ++y) {
      for (int x = cx - radius; x <= cx + radius; ++x) {
        if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius) set(x, y, '#');
      }
    }
  }

  // A space sets the AND bit (screen shows through), '.' sets only the XOR bit (white), and any
  // other character sets neither (black); column 0 maps to bit kSide - 1.
  CursorMasks masks(int hotX, int hotY) const {
    CursorMasks masks;
    masks.hotX = hotX;
    masks.hotY = hotY;
    for (std::size_t r = 0; r < kSide; ++r) {
      for (std::size_t c = 0; c < kSide; ++c) {
        const std::uint32_t bit = 1U << (kSide - 1 - c);
        const char p = rows_[r][c];
        if (p == ' ') masks.andMask[r] |= bit;
        if (p == '.') masks.xorMask[r] |= bit;
      }
    }
    return masks;
  }

 private:
  std::array<std::string, kSide> rows_;
};

// The usual pointer, white with a black outline, its tip at the hot spot.
// clang-format off
constexpr std::array<std::string_view, 19> kArrow = {
    "#",
    "##",
    "#.#",
    "#..#",
    "#...#",
    "#....#",
    "#.....#",
    "#......#",
    "#.......#",
    "#........#",
    "#.........#",
    "#......#####",
    "#...#..#",
    "#..# #..#",
    "#.#  #..#",
    "##    #..#",
    "#     #..#",
    "       #..#",
    "        ##",
};
// clang-format on

using Digit = std::array<std::string_view, 10>;
// One black glyph per selectable number, looked up at number minus one.
constexpr std::array<Digit, 6> kDigits = {{
    {"  ##   ", " ###   ", "####   ", "  ##   ", "  ##   ", "  ##   ", "  ##   ", "  ##   ",
     "  ##   ", "###### "},
    {" ##### ", "##   ##", "     ##", "    ## ", "   ##  ", "  ##   ", " ##    ", "##     ",
     "##     ", "#######"},
    {" ##### ", "##   ##", "     ##", "     ##", "  #### ", "     ##", "     ##", "     ##",
     "##   ##", " ##### "},
    {"    ## ", "   ### ", "  # ## ", " #  ## ", "#   ## ", "#######", "    ## ", "    ## ",
     "    ## ", "    ## "},
    {"#######", "##     ", "##     ", "###### ", "     ##", "     ##", "     ##", "     ##",
     "##   ##", " ##### "},
    {"  #### ", " ##    ", "##     ", "##     ", "###### ", "##   ##", "##   ##", "##   ##",
     "##   ##", " ##### "},
}};

// Two 4-pixel-wide diagonals cross at the hot spot (16,16).
CursorMasks eraseCursor() {
  Sketch s;
  s.line(7, 7, 25, 25, 4);
  s.line(25, 7, 7, 25, 4);
  return s.masks(16, 16);
}

// n must be 1 to 6, since kDigits has six entries at n - 1. The arrow's tip lands at (1,1), the
// hot spot.
CursorMasks digitCursor(int n) {
  Sketch s;
  s.stamp(1, 1, kArrow);
  s.stamp(kDigitLeft, kDigitTop, kDigits[static_cast<std::size_t>(n - 1)]);
  return s.masks(1, 1);
}

CursorMasks hexagonCursor() {
  Sketch s;
  // Flat top and bottom: corners left and right of the centre.
  constexpr std::array<std::array<int, 2>, 6> corners = {
      {{6, 16}, {11, 6}, {21, 6}, {26, 16}, {21, 26}, {11, 26}}};
  // (i + 1) % 6 closes the outline with the side from (11,26) back to (6,16).
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const auto& a = corners[i];
    const auto& b = corners[(i + 1) % corners.size()];
    s.line(a[0], a[1], b[0], b[1]);
  }
  s.line(16, 10, 16, 22);
  s.line(11, 13, 21, 19);
  s.line(11, 19, 21, 13);
  return s.masks(16, 16);
}

CursorMasks burstCursor() {
  Sketch s;
  constexpr int cx = 15;
  constexpr int cy = 22;
  constexpr int kRays = 16;
  // Sixteen rays alternate 15 and 10 pixels; y is subtracted because rows grow downward, so i = 4
  // ends at (15,7), straight above the centre.
  for (int i = 0; i < kRays; ++i) {
    const double angle = i * 2.0 * 3.14159265358979 / kRays;
    const double length = i % 2 == 0 ? 15.0 : 10.0;
    s.line(cx, cy, cx + static_cast<int>(std::lround(length * std::cos(angle))),
           cy - static_cast<int>(std::lround(length * std::sin(angle))));
  }
  // The disc covers the point where the rays meet, which is the hot spot.
  s.disc(cx, cy, 4);
  return s.masks(cx, cy);
}

}  // namespace

// Both bits set gives kInverted, which Sketch never writes; points off the square read as
// transparent.
CursorPixel cursorPixel(const CursorMasks& masks, int x, int y) {
  if (x < 0 || y < 0 || x >= kCursorSize || y >= kCursorSize) return CursorPixel::kTransparent;
  const std::uint32_t bit = 1U << (kSide - 1 - static_cast<std::size_t>(x));
  const bool andBit = (masks.andMask[static_cast<std::size_t>(y)] & bit) != 0;
  const bool xorBit = (masks.xorMask[static_cast<std::size_t>(y)] & bit) != 0;
  if (andBit) return xorBit ? CursorPixel::kInverted : CursorPixel::kTransparent;
  return xorBit ? CursorPixel::kWhite : CursorPixel::kBlack;
}

bool isProgramCursor(int id) {
  return (id >= kEraseCursor && id <= 6) || id == kHexagonCursor || id == kBurstCursor;
}

CursorMasks programCursor(int id) {
  if (id == kEraseCursor) return eraseCursor();
  if (id >= 1 && id <= 6) return digitCursor(id);
  if (id == kHexagonCursor) return hexagonCursor();
  if (id == kBurstCursor) return burstCursor();
  // Any other id gets a blank, fully transparent cursor with hot spot (0,0).
  return Sketch().masks(0, 0);
}

// The order sets priority: busy while over the hexagon still gives kWaitCursor. Only when no case
// applies does the selected number become the id.
int cursorIdFor(const CursorInputs& in) {
  if (in.busyDepth > 0) return kWaitCursor;
  if (in.rulesScreen) return kArrowCursor;
  if (in.overHexagon) return kHexagonCursor;
  if (in.eraseSounding) return kBurstCursor;
  return in.selectedNumber;
}

// nullopt means the cursor already shown still fits; lastId_ changes only when an id is returned.
std::optional<int> CursorChoice::choose(const CursorInputs& in, bool force) {
  const int id = cursorIdFor(in);
  if (!force && id == lastId_) return std::nullopt;
  lastId_ = id;
  return id;
}

// True only on the step from 0 to 1, so nested busy sections switch to the wait cursor once.
bool busyBegin(int& busyDepth) {
  ++busyDepth;
  return busyDepth == 1;
}

// An end without a begin resets the count to 0 and returns false; true only when the last open
// section closes.
bool busyEnd(int& busyDepth) {
  if (busyDepth <= 0) {
    busyDepth = 0;
    return false;
  }
  --busyDepth;
  return busyDepth == 0;
}

}  // namespace qiro
