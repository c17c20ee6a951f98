// The mouse cursors: the program's own as 32 x 32 AND/XOR bit masks with their hot spots,
// and which cursor the shell state asks for.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace qiro {

constexpr int kCursorSize = 32;
constexpr int kEraseCursor = 0;  // 1 to 6: the digit cursors
constexpr int kWaitCursor = 7;   // the system's
constexpr int kArrowCursor = 8;  // the system's
constexpr int kHexagonCursor = 9;
constexpr int kBurstCursor = 10;
constexpr int kCursorCount = 11;
// No cursor was set yet: any id differs from it.
constexpr int kNoCursorYet = 999;

// Row r is word r; column 0 is the word's highest bit.
struct CursorMasks {
  std::array<std::uint32_t, kCursorSize> andMask{};
  std::array<std::uint32_t, kCursorSize> xorMask{};
  int hotX = 0;
  int hotY = 0;
};

// AND 0 / XOR 0 black, AND 0 / XOR 1 white, AND 1 / XOR 0 transparent, AND 1 / XOR 1 the
// screen inverted.
enum class CursorPixel { kBlack, kWhite, kTransparent, kInverted };
CursorPixel cursorPixel(const CursorMasks& masks, int x, int y);

// Whether id is made by the program (0 to 6, 9 and 10) rather than taken from the system.
bool isProgramCursor(int id);
// The masks of a program cursor; a fully transparent cursor for any other id.
CursorMasks programCursor(int id);

// What the choice depends on.
struct CursorInputs {
  int busyDepth = 0;
  bool rulesScreen = false;
  bool overHexagon = false;  // the pointer is over a hexagon centre
  bool eraseSounding = false;
  int selectedNumber = 1;
};

// The wait cursor over everything, then the arrow on the rules screen, the hexagon, the
// burst while the erase sound plays, and the selected number's cursor.
int cursorIdFor(const CursorInputs& in);

// Remembers the cursor set last, so an unforced choice of the same cursor does nothing.
class CursorChoice {
 public:
  // The id to make current, or nothing when it is already current and force is off.
  std::optional<int> choose(const CursorInputs& in, bool force);
  int lastId() const { return lastId_; }

 private:
  int lastId_ = kNoCursorYet;
};

// Busy depth: each answers whether the cursor is to be chosen again (the depth left or
// reached 0). The depth never goes below 0.
bool busyBegin(int& busyDepth);
bool busyEnd(int& busyDepth);

}  // namespace qiro
