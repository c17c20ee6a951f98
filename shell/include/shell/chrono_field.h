// What the chronometer field shows: the duration text whole in a field of a fixed width,
// whatever the time and the font the system gives the field.
#pragma once

#include <functional>
#include <string_view>

#include "text/text.h"

namespace qiro {

struct ChronoFieldText {
  Text text;
  int fontPercent = 100;  // of the field's own font size
  friend bool operator==(const ChronoFieldText& a, const ChronoFieldText& b) {
    return a.text.view() == b.text.view() && a.fontPercent == b.fontPercent;
  }
};

// Below this the field's letters stop being comfortable to read.
constexpr int kChronoSmallestPercent = 80;
constexpr int kChronoPercentStep = 5;

// The advance width in pixels of a text in the field's font at that percentage of its size.
using FieldTextWidth = std::function<int(std::string_view text, int fontPercent)>;

// The duration text at the largest size, down to the smallest comfortable one, that fits
// innerWidth; failing that the hours alone ("123h", for times of a hundred hours and more),
// shrunk as far as they need to be.
ChronoFieldText fitChronoText(TextView duration, int hours, int innerWidth,
                              const FieldTextWidth& width);

}  // namespace qiro
