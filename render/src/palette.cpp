// The palettes of the themes.
#include "render/palette.h"

#include <array>
#include <cstddef>

namespace qiro {

namespace {

// Dark: a dark slate board with light lines and numbers. Every number keeps 4.5:1 over every
// fill it can stand on (cell, tint, pointed cell, hint), every mark and outline 3:1.
constexpr DisplayPalette kDark{.cellFill = 0x2E2626,
                               .cellOutline = 0xEBAA8C,
                               .border = 0xEBAA8C,
                               .hole = 0x141010,
                               .given = 0xF2F2F2,
                               .player = 0xF29CFF,
                               .arrowOff = 0x605555,
                               .arrowOn = 0x7070FF,
                               .mark = 0xFFCBA8,
                               .link = 0x3CD03C,
                               .centreDotOutline = 0xD0D0D0,
                               .centreDotFill = 0x2E2626,
                               .tint = 0x44301C,
                               .target = 0x6E4B2B,
                               .clash = 0x7070FF,
                               .cursor = 0xFFFFFF,
                               .cursorCore = 0x000000,
                               .hintFill = 0x2B4D1E,
                               .hint = 0x7EE272,
                               .formCues = true};

// High contrast: black, white and yellow, the tints in greys, the lines a pixel heavier.
constexpr DisplayPalette kHighContrast{.cellFill = 0x000000,
                                       .cellOutline = 0xFFFFFF,
                                       .border = 0xFFFFFF,
                                       .hole = 0x7A7A7A,
                                       .given = 0xFFFFFF,
                                       .player = 0x00FFFF,
                                       .arrowOff = 0x474747,
                                       .arrowOn = 0x00FFFF,
                                       .mark = 0xFFFFFF,
                                       .link = 0x00FFFF,
                                       .centreDotOutline = 0xFFFFFF,
                                       .centreDotFill = 0x000000,
                                       .tint = 0x2E2E2E,
                                       .target = 0x474747,
                                       .clash = 0x00FFFF,
                                       .cursor = 0xFFFFFF,
                                       .cursorCore = 0x000000,
                                       .hintFill = 0x2E2E2E,
                                       .hint = 0xFFFFFF,
                                       .formCues = true,
                                       .heavierLines = 1};

}  // namespace

// Looks up the theme's palette by using the theme's underlying value as an index. The reference it
// returns points at a namespace-scope constant, so it stays valid for the whole program and every
// call with the same theme gives the same object.
const DisplayPalette& paletteOf(ThemeKind theme) {
  // The order here is the mapping from theme to palette: value 0 gives kDisplayPalette, 1 gives
  // kDark and 2 gives kHighContrast. A new theme needs its palette added at the matching position,
  // and the array size raised with it.
  static constexpr std::array<const DisplayPalette*, 3> kPalettes = {&kDisplayPalette, &kDark,
                                                                     &kHighContrast};
  // at() checks the index, so a theme value of 3 or more throws std::out_of_range instead of
  // reading past the array. A negative value converts to a huge std::size_t and throws the same
  // way.
  return *kPalettes.at(static_cast<std::size_t>(theme));
}

}  // namespace qiro
