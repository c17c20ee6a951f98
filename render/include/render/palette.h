// The board's colours: the palette of each theme, and the fixed colours of the painter.
#pragma once

#include "toolkit/holders.h"

namespace qiro {

// Colours are 0x00BBGGRR values. The classic theme's, named for the tests and pictures.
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

enum class ThemeKind { kClassic, kDark, kHighContrast };

struct DisplayPalette {
  Colour cellFill = 0x99FFFF;     // pale yellow
  Colour cellOutline = 0xFF0000;  // blue
  Colour border = 0xFF0000;       // the lines of the triangle mesh
  Colour hole = 0xFF9999;         // lightened blue, fill and outline of hole triangles
  Colour given = 0x000000;
  Colour player = 0xFF00FF;    // magenta
  Colour arrowOff = 0xCCCCCC;  // a pan arrow that does not exist
  Colour arrowOn = kArrowOnColour;
  Colour mark = kMarkColour;
  Colour link = kLinkColour;
  Colour centreDotOutline = kCentreDotOutline;
  Colour centreDotFill = kCentreDotFill;
  Colour tint = kTintFill;
  Colour target = kTargetFill;
  Colour clash = kClashColour;
  Colour cursor = kCursorColour;
  Colour cursorCore = kCursorCore;
  Colour hintFill = kHintFill;
  Colour hint = kHintColour;
  // States told apart by their form as well as their colour: the player's numbers bold, the
  // clash ringed twice and its hexagon dashed, the hint's cell in one solid line, the
  // pointer's cell outlined in dots.
  bool formCues = false;
  // Pixels added to every line of the mesh and every outline.
  int heavierLines = 0;
  friend bool operator==(const DisplayPalette&, const DisplayPalette&) = default;
};

// The palette of a theme: the classic one is the game's own, as it always was.
const DisplayPalette& paletteOf(ThemeKind theme);

// The classic palette, which the rules pages' boards and the tools' pictures keep.
inline constexpr DisplayPalette kDisplayPalette{};
constexpr const DisplayPalette& displayPalette() {
  return kDisplayPalette;
}

}  // namespace qiro
