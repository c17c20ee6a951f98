// The fixed figures the shell is built around, and the lightened colour rule.
#pragma once

#include <string_view>

#include "content/rules_pages.h"
#include "toolkit/holders.h"

namespace qiro {

// The version shown on the left panel and stored under "ver" as major.minor.
constexpr int kVersionMajor = 3;
constexpr int kVersionMinor = 6;
// Stored under "vcr": the layout of the saved records.
constexpr int kRecordVersion = 3;

// Zoom steps of the board: 40 to 70 always, then on to the largest while the window still
// fits the screen.
constexpr int kMinCellSize = 40;
constexpr int kMaxCellSize = 70;
constexpr int kLargestCellSize = 150;
constexpr int kCellSizeStep = 10;

// The main window: its place when no preferences say otherwise, and its size until the
// first layout computes the real one.
constexpr int kDefaultWindowTop = 60;
constexpr int kDefaultWindowLeft = 60;
constexpr int kInitialWindowWidth = 980;
constexpr int kInitialWindowHeight = 820;
// A window position is kept as a signed 16-bit screen coordinate.
constexpr int kMaxWindowPosition = 32767;

// In rules mode the client area is exactly one page.
constexpr int kRulesScreenWidth = kRulesPageWidth;
constexpr int kRulesScreenHeight = kRulesPageHeight;
constexpr int kFirstRulesPage = 1;
constexpr int kLastRulesPage = kRulesPageCount;

// Every channel raised by OR-ing it with 0x99; the top byte of a colour is not a channel.
constexpr Colour lightened(Colour colour) {
  return (colour & 0xFFFFFFU) | 0x999999U;
}
constexpr Colour kBlue = 0xFF0000;

constexpr int kSplashWidth = 400;
constexpr int kSplashHeight = 150;
constexpr Colour kSplashColour = lightened(kBlue);
// The splash as the build draws it (its about text on its colour), among the program's
// pictures after the nine rules pages.
constexpr int kSplashPictureId = 10;

// The timer that refreshes the chronometer text while the chronometer is enabled.
constexpr int kChronoTimerId = 1;
// How long a refused number's blocking peer stays shown, unless the player acts first.
constexpr int kClashTimerId = 3;
// The minimise of a pause, once the question's box has given the keyboard back: a window
// manager that sees the window activated after the minimise shows it again.
constexpr int kMinimiseTimerId = 4;
constexpr int kMinimiseDelayMs = 100;
constexpr int kClashShownMs = 1500;
constexpr int kChronoTimerPeriodMs = 200;

// The toolbar column on the left of the board.
constexpr int kToolbarCentreX = 55;
constexpr int kToolbarLeftX = 40;
constexpr int kToolbarTopY = 20;
constexpr int kToolbarRowHeight = 20;
// The column's frame, centred on the column; the board starts at its right edge.
constexpr int kToolbarColumnWidth = 50;
// Where a tooltip stands from the mouse, in pixels right and down.
constexpr int kTooltipOffsetX = 25;
constexpr int kTooltipOffsetY = 0;

constexpr std::string_view kMainWindowClass = "DemoQIRO";
constexpr std::string_view kSplashWindowClass = "DEMFEN";

}  // namespace qiro
