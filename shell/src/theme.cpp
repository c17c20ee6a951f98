// The themes' colours beside the board: the column and the frame.
#include "shell/theme.h"

#include <array>
#include <cstddef>

namespace qiro {

namespace {

// Classic is the default-initialised Theme, so its colours are whatever the header's member
// defaults give.
const Theme kClassic{};

// The board's dark slate around it, the selected digit in the player's colour.
const Theme kDark{.kind = ThemeKind::kDark,
                  .column = {.panel = 0x221B1B,
                             .panelText = 0xFFCBA8,
                             .solvedMark = 0x7EE272,
                             .selectorFace = 0x463A3A,
                             .selectorLine = 0xD0D0D0,
                             .digit = 0xF2F2F2,
                             .selectedDigit = 0xF29CFF,
                             .blankFill = 0x221B1B,
                             .blankOutline = 0x000000},
                  .widgets = WidgetColours{.window = 0x221B1B,
                                           .text = 0xE8E8E8,
                                           .button = 0x463A3A,
                                           .buttonText = 0xF2F2F2,
                                           .field = 0x332A2A,
                                           .fieldText = 0xF2F2F2,
                                           .caption = 0xD16F3D,
                                           .captionText = 0xFFFFFF}};

// Only pure black and white are used, with cyan for the solved mark, the selected digit and the
// caption, so each of these stands apart from the black and white around it.
const Theme kHighContrast{.kind = ThemeKind::kHighContrast,
                          .column = {.panel = 0x000000,
                                     .panelText = 0xFFFFFF,
                                     .solvedMark = 0x00FFFF,
                                     .selectorFace = 0x000000,
                                     .selectorLine = 0xFFFFFF,
                                     .digit = 0xFFFFFF,
                                     .selectedDigit = 0x00FFFF,
                                     .blankFill = 0x000000,
                                     .blankOutline = 0xFFFFFF},
                          .widgets = WidgetColours{.window = 0x000000,
                                                   .text = 0xFFFFFF,
                                                   .button = 0x000000,
                                                   .buttonText = 0xFFFFFF,
                                                   .field = 0x000000,
                                                   .fieldText = 0xFFFFFF,
                                                   .caption = 0x00FFFF,
                                                   .captionText = 0x000000}};

}  // namespace

// The index is the enum's value, so ThemeKind's order must match kClassic, kDark, kHighContrast.
// at() throws std::out_of_range for a value past 2 rather than reading outside the array. The
// returned reference points to a static and stays valid.
const Theme& themeOf(ThemeKind kind) {
  static const std::array<const Theme*, 3> kThemes = {&kClassic, &kDark, &kHighContrast};
  return *kThemes.at(static_cast<std::size_t>(kind));
}

// Only kDesktop consults desktopDark, picking dark or classic from it. kClassic, and any value not
// listed in the switch, falls through to classic.
ThemeKind themeFor(ThemeSetting setting, bool desktopDark) {
  switch (setting) {
    case ThemeSetting::kDark:
      return ThemeKind::kDark;
    case ThemeSetting::kHighContrast:
      return ThemeKind::kHighContrast;
    case ThemeSetting::kDesktop:
      return desktopDark ? ThemeKind::kDark : ThemeKind::kClassic;
    case ThemeSetting::kClassic:
      break;
  }
  return ThemeKind::kClassic;
}

}  // namespace qiro
