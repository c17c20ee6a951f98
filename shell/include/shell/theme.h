// The game's themes: the board's palette, the column's colours and the frame's controls.
#pragma once

#include <optional>

#include "platform/window.h"
#include "render/palette.h"

namespace qiro {

// What the player chose; "follow the desktop" is the dark theme on a dark desktop and the
// classic one otherwise. The values are the file's.
enum class ThemeSetting { kClassic = 0, kDark = 1, kHighContrast = 2, kDesktop = 3 };

// The classic theme's colours of the column and the ground around the board.
constexpr unsigned int kPanelColour = 0xFFFF00;       // cyan
constexpr unsigned int kPanelTextColour = 0xFF0000;   // blue
constexpr unsigned int kSolvedMarkColour = 0x008000;  // dark green
// The face colour of push buttons, the selector's fill.
constexpr unsigned int kButtonFaceColour = 0xF0F0F0;
constexpr unsigned int kSelectedDigitColour = 0xFF00FF;  // magenta
constexpr unsigned int kBlankFill = 0xFFFF00;            // cyan
constexpr unsigned int kBlankOutline = 0x000000;

// The column's own drawing: its ground, texts, ticks and number selector, and the ground
// around the board.
struct ColumnColours {
  Colour panel = kPanelColour;
  Colour panelText = kPanelTextColour;
  Colour solvedMark = kSolvedMarkColour;
  Colour selectorFace = kButtonFaceColour;
  Colour selectorLine = 0x000000;
  Colour digit = 0x000000;
  Colour selectedDigit = kSelectedDigitColour;
  Colour blankFill = kBlankFill;
  Colour blankOutline = kBlankOutline;
  friend bool operator==(const ColumnColours&, const ColumnColours&) = default;
};

struct Theme {
  ThemeKind kind = ThemeKind::kClassic;
  ColumnColours column{};
  // The frame's and controls' colours; none: the desktop's own, as the game always had.
  std::optional<WidgetColours> widgets{};
};

const Theme& themeOf(ThemeKind kind);
ThemeKind themeFor(ThemeSetting setting, bool desktopDark);

}  // namespace qiro
