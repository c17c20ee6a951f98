// HexPath: a walk over the hexagonal tiling, as step counts in the six directions.
#pragma once

#include <array>
#include <cstdint>

#include "text/text.h"

namespace qiro {

// The six directions A to F, counter-clockwise, 60 degrees apart.
enum Direction { kA, kB, kC, kD, kE, kF };
constexpr int kDirections = 6;

// Each direction as steps along A and B, the basis a walk's end is reckoned in.
constexpr std::array<int, kDirections> kStepX = {1, 0, -1, -1, 0, 1};
constexpr std::array<int, kDirections> kStepY = {0, 1, 1, 0, -1, -1};

// A path holds at most this many steps; the steps of a longer text are not read.
constexpr int kMaxPathSteps = 240;
// The labels of a board are designed for walks of at most this many steps.
constexpr int kMaxLabelSteps = 80;

struct HexPath {
  std::array<int, kDirections> steps{};
  bool parsed = false;
  bool normalised = false;
  bool expandedCached = false;
  bool compactCached = false;
  Text cache;  // the last text form produced
};

// Letters A to F (either case) add a step; a digit 1 to 9 right after a letter adds
// that many steps minus one; any other character, or a digit that follows no letter,
// ends the path.
void parsePath(HexPath& path, TextView text);
// Cancels opposite steps and merges steps 120 degrees apart until at most two
// neighbouring directions remain.
void normalise(HexPath& path);
// The steps of the normalised path whose walk ends at (x, y) in the basis of A and B.
std::array<int, kDirections> normalSteps(long x, long y);
// Normalised, one letter per step, A steps first: "AAB".
const Text& expandedText(HexPath& path);
// Normalised, runs of 2 to 9 steps written as letter and digit: "A9A3".
const Text& compactText(HexPath& path);
// The sum of the steps in the directions whose letters are given.
int stepsIn(const HexPath& path, TextView letters);
// The number of steps of the normalised path: how far its hexagon is from the origin.
int distanceOf(HexPath& path);

}  // namespace qiro
