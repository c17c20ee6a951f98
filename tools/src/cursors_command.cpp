// qiro-tool cursors: a picture of the eleven mouse cursors, magnified, drawn from the masks
// the game makes its cursors from.
#include <array>
#include <string>
#include <string_view>

#include "platform/app.h"
#include "platform/canvas.h"
#include "shell/cursors.h"
#include "tools/tool.h"

namespace qiro {

namespace {

constexpr std::string_view kUsage = "usage: qiro-tool cursors --out FILE.png";
constexpr int kZoom = 4;
constexpr int kMargin = 16;
constexpr int kCellWidth = kCursorSize * kZoom + 2 * kMargin;
constexpr int kLabelHeight = 24;
constexpr int kCellHeight = kCursorSize * kZoom + 2 * kMargin + kLabelHeight;
constexpr int kColumns = 6;
constexpr int kRows = 2;
// Transparent pixels as a grey checker, so white ones stand out.
constexpr unsigned kCheckLight = 0xD8D8D8;
constexpr unsigned kCheckDark = 0xB8B8B8;
constexpr unsigned kInvertedColour = 0xFF00FF;
constexpr unsigned kHotSpotColour = 0x0000FF;  // red

constexpr std::array<std::string_view, kCursorCount> kNames = {
    "0 erase",          "1",         "2",       "3", "4", "5", "6", "7 wait (system)",
    "8 arrow (system)", "9 hexagon", "10 burst"};

// The system's arrow, for the picture only: the digit cursors' arrow without its digit.
CursorMasks arrowLookAlike() {
  // Starts from cursor 1's masks and blanks columns 12 to the right edge, where that cursor's
  // digit is drawn.
  CursorMasks masks = programCursor(1);
  for (int y = 0; y < kCursorSize; ++y) {
    for (int x = 12; x < kCursorSize; ++x) {
      // Column x of a row is bit kCursorSize - 1 - x, so column 0 is the row's highest bit.
      const auto bit = 1U << (kCursorSize - 1 - x);
      // An AND bit of 1 with an XOR bit of 0 leaves the screen as it is under the usual cursor
      // mask rule, so these columns become transparent.
      masks.andMask[static_cast<std::size_t>(y)] |= bit;
      masks.xorMask[static_cast<std::size_t>(y)] &= ~bit;
    }
  }
  return masks;
}

// Draws each mask pixel as a kZoom by kZoom square; transparent pixels keep the checker colour
// picked from the parity of x + y.
void drawMasks(Canvas& canvas, int left, int top, const CursorMasks& masks) {
  for (int y = 0; y < kCursorSize; ++y) {
    for (int x = 0; x < kCursorSize; ++x) {
      unsigned colour = ((x + y) % 2 == 0) ? kCheckLight : kCheckDark;
      switch (cursorPixel(masks, x, y)) {
        case CursorPixel::kBlack:
          colour = 0;
          break;
        case CursorPixel::kWhite:
          colour = 0xFFFFFF;
          break;
        case CursorPixel::kInverted:
          colour = kInvertedColour;
          break;
        case CursorPixel::kTransparent:
          break;
      }
      const int px = left + x * kZoom;
      const int py = top + y * kZoom;
      canvas.fillRectangle(px, py, px + kZoom, py + kZoom, colour);
    }
  }
  // The hot spot, outlined.
  canvas.setPen({.width = 1, .colour = kHotSpotColour});
  canvas.setBrush({.hollow = true});
  const int hx = left + masks.hotX * kZoom;
  const int hy = top + masks.hotY * kZoom;
  // The outline lies one pixel outside the zoomed hot-spot square, so the pixel's own colour stays
  // visible inside it.
  canvas.rectangle(hx - 1, hy - 1, hx + kZoom + 1, hy + kZoom + 1);
}

// The system's wait cursor is not ours to copy: a plain hourglass stands for it.
void drawWaitPlaceholder(Canvas& canvas, int left, int top) {
  canvas.fillRectangle(left, top, left + kCursorSize * kZoom, top + kCursorSize * kZoom,
                       kCheckLight);
  const int cx = left + kCursorSize * kZoom / 2;
  const int cy = top + kCursorSize * kZoom / 2;
  canvas.setPen({.width = 3, .colour = 0});
  canvas.setBrush({.colour = 0xFFFFFF});
  // Two triangles that meet at the centre form the hourglass; their offsets are fixed pixel sizes
  // and do not follow kZoom.
  const std::array<DevicePoint, 3> upper = {DevicePoint{cx - 40, cy - 50},
                                            DevicePoint{cx + 40, cy - 50}, DevicePoint{cx, cy}};
  const std::array<DevicePoint, 3> lower = {DevicePoint{cx - 40, cy + 50},
                                            DevicePoint{cx + 40, cy + 50}, DevicePoint{cx, cy}};
  canvas.polygon(upper);
  canvas.polygon(lower);
}

}  // namespace

int runCursorsCommand(ToolArguments args, std::istream& /*in*/, std::ostream& out,
                      std::ostream& err) {
  // Exactly two arguments are accepted, "--out" and then the file name.
  if (args.size() != 2 || args[0] != "--out") {
    err << kUsage << '\n';
    return kToolUsageError;
  }
  // Called before any layer or canvas is made.
  ensureApplication();
  Layer layer(kColumns * kCellWidth, kRows * kCellHeight);
  {
    Canvas canvas(layer);
    canvas.setFont({.height = 16, .weight = 600, .face = "Arial"});
    canvas.setTextColour(0);
    canvas.setTextBackground(0xFFFFFF, false);
    canvas.setTextCentred(true);
    for (int id = 0; id < kCursorCount; ++id) {
      // Cursors fill six columns, then the next row: id 7 gives column 1 and row 1, so left is
      // kCellWidth + 16 and top is kCellHeight + 16.
      const int left = (id % kColumns) * kCellWidth + kMargin;
      const int top = (id / kColumns) * kCellHeight + kMargin;
      if (id == kWaitCursor) {
        drawWaitPlaceholder(canvas, left, top);
      } else {
        drawMasks(canvas, left, top, id == kArrowCursor ? arrowLookAlike() : programCursor(id));
      }
      // The name is centred under the zoomed cursor, 6 pixels below it, inside the kLabelHeight
      // band of the cell.
      canvas.textOut(left + kCursorSize * kZoom / 2, top + kCursorSize * kZoom + 6,
                     kNames[static_cast<std::size_t>(id)]);
    }
  }
  if (!layer.savePng(args[1])) {
    err << "qiro-tool cursors: cannot write '" << args[1] << "'\n";
    return kToolFailure;
  }
  out << "cursors " << kCursorCount << ' ' << args[1] << '\n';
  return kToolSuccess;
}

}  // namespace qiro
