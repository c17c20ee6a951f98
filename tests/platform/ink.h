// Reading drawings back: where the pixels of one colour lie on a layer.
#pragma once

#include <algorithm>
#include <climits>

#include "platform/canvas.h"

namespace qiro {

// Colours the drawing tests use, as 0x00BBGGRR values.
constexpr unsigned kWhite = 0xFFFFFF;
constexpr unsigned kBlack = 0x000000;
constexpr unsigned kRed = 0x0000FF;
constexpr unsigned kGreen = 0x00FF00;
constexpr unsigned kBlue = 0xFF0000;
constexpr unsigned kYellow = 0x00FFFF;
constexpr unsigned kGray = 0xCCCCCC;

struct Ink {
  int count = 0;
  int left = INT_MAX;
  int top = INT_MAX;
  int right = INT_MIN;  // inclusive
  int bottom = INT_MIN;
};

// The pixels whose colour passes the test.
template <typename Test>
Ink inkWhere(const Layer& layer, Test test) {
  Ink ink;
  for (int y = 0; y < layer.height(); ++y) {
    for (int x = 0; x < layer.width(); ++x) {
      if (!test(layer.pixel(x, y))) continue;
      ++ink.count;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y);
    }
  }
  return ink;
}

// The pixels of the colour (or, with matching false, of every other colour).
inline Ink inkOf(const Layer& layer, unsigned int colour, bool matching = true) {
  return inkWhere(layer, [&](unsigned int pixel) { return (pixel == colour) == matching; });
}

// Whether two colours differ by at most tolerance in each channel.
inline bool near(unsigned int a, unsigned int b, unsigned int tolerance) {
  for (unsigned int shift = 0; shift < 24; shift += 8) {
    const unsigned int x = (a >> shift) & 0xFFU;
    const unsigned int y = (b >> shift) & 0xFFU;
    if ((x > y ? x - y : y - x) > tolerance) return false;
  }
  return true;
}

// The pixels within tolerance of the colour: the inside of a smooth drawing, whose edges
// blend into what lies beneath.
inline Ink inkNear(const Layer& layer, unsigned int colour, unsigned int tolerance) {
  return inkWhere(layer, [&](unsigned int pixel) { return near(pixel, colour, tolerance); });
}

}  // namespace qiro
