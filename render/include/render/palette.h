// The board's colours: the display palette and the fixed colours of the painter.
#pragma once

#include "toolkit/holders.h"

namespace qiro {

// Colours are 0x00BBGGRR values.
struct DisplayPalette {
  Colour cellFill = 0x99FFFF;     // pale yellow
  Colour cellOutline = 0xFF0000;  // blue
  Colour border = 0xFF0000;       // the lines of the triangle mesh
  Colour hole = 0xFF9999;         // lightened blue, fill and outline of hole triangles
  Colour given = 0x000000;
  Colour player = 0xFF00FF;    // magenta
  Colour arrowOff = 0xCCCCCC;  // a pan arrow that does not exist
  friend bool operator==(const DisplayPalette&, const DisplayPalette&) = default;
};

constexpr Colour kMarkColour = 0xFF0000;  // blue
constexpr Colour kLinkColour = 0x00FF00;  // green
constexpr Colour kCentreDotOutline = 0x000000;
constexpr Colour kCentreDotFill = 0xFFFFFF;
constexpr Colour kArrowOnColour = 0x0000FF;    // red
constexpr Colour kSelectionNewest = 0x0000FF;  // red
constexpr Colour kSelectionPrevious = 0x00FF00;
constexpr Colour kSelectionOldest = 0x00A5FF;  // orange
// Pale enough that every line, number and mark keeps its contrast over it, and far from
// the cell fill's yellow so the tinted hexagons stand apart.
constexpr Colour kTintFill = 0xFFE6C8;  // pale sky blue
// The cell itself, the one a click or the cursor's key would play, stands apart from its
// peers in a deeper blue that still keeps a black number and blue marks readable.
constexpr Colour kTargetFill = 0xF5CD9B;
constexpr Colour kClashColour = 0x0000B4;  // dark red
constexpr Colour kCursorColour = 0x000000;
constexpr Colour kCursorCore = 0xFFFFFF;  // the white between the cursor's two lines
// A hint: its hexagons in a pale green, apart from the pointer's blue, and its cell and proof
// in a dark green no other outline uses.
constexpr Colour kHintFill = 0xB0E8B0;
constexpr Colour kHintColour = 0x007800;

// The palette all painting reads; it never changes.
inline constexpr DisplayPalette kDisplayPalette{};
constexpr const DisplayPalette& displayPalette() {
  return kDisplayPalette;
}

}  // namespace qiro
