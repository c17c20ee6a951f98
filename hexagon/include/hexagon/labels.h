// Labels of hexagons, corners and sides: canonical forms, rotation, the direction walker
// and the fixed suffix tables.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "hexagon/hex_path.h"
#include "text/text.h"

namespace qiro {

// The canonical label: a leading "X" is kept aside, a label with ":" gets the corner
// handling, the path is written in compact form for form 'C' and in expanded form for
// any other form (by convention 'D').
Text canonicalLabel(TextView label, char form = 'D');
// A corner as its hexagon's path followed by ":AB" or ":AF".
Text canonicalCorner(TextView label, char form = 'D');
// A side as its hexagon's path followed by ":A", ":B" or ":C".
Text canonicalSide(TextView label);
// Every letter A to F (either case) becomes the next one in upper case, F becomes A:
// the label turned by 60 degrees counter-clockwise round the origin.
Text rotateLabel(TextView label);

// Horizontal and vertical step counts of a walk over an expanded label.
struct Walk {
  int x = 0;
  int y = 0;
};
Walk walkRowColumn(TextView label);

// The part of a label before its ":" (the whole label when it has none).
TextView pathPart(TextView label);
// The part from its ":" on ("" when it has none).
TextView suffixPart(TextView label);

// Suffixes appended to a hexagon's path, built once, canonical and expanded.
struct SuffixTables {
  std::vector<Text> corners;     // the six corners, counter-clockwise from AB
  std::vector<Text> secondRing;  // the eighteen corners next to the corners
  std::vector<Text> sides;       // the six sides (lines to the neighbours)
  std::vector<Text> spokes;      // the six lines joining consecutive neighbours
  std::vector<Text> aroundAB;    // hexagons round a ":AB" corner: own, A, B
  std::vector<Text> aroundAF;    // hexagons round a ":AF" corner: own, A, F
  std::vector<Text> nextToAB;    // corners one side away from a ":AB" corner
  std::vector<Text> nextToAF;    // corners one side away from a ":AF" corner
};
const SuffixTables& suffixTables();

// The suffixes a canonical label can end with: none for a hexagon, a side, a corner.
enum class LabelSuffix : std::uint8_t { kNone, kSideA, kSideB, kSideC, kCornerAB, kCornerAF };

// A canonical expanded label as one integer: the hexagon it names, as steps along A and B,
// and its suffix. Two such labels are the same text exactly when their keys are equal, so
// sets and maps of labels can be kept as integers and texts written only for what stays.
using LabelKey = std::uint64_t;
LabelSuffix suffixOf(LabelKey key);
// The same label moved count steps in direction d.
LabelKey movedKey(LabelKey key, int direction, int count = 1);
// The steps of the key's hexagon from the origin.
int distanceOfKey(LabelKey key);
// The key's label written out.
Text labelOf(LabelKey key);
// The key's hexagon as parsePath reads it from the written label: cut short after
// kMaxPathSteps steps, as any parsed label is.
HexPath pathOf(LabelKey key);
// The key of a label spelt exactly as labelOf writes one; nothing for any other text.
std::optional<LabelKey> keyOfCanonical(TextView label);

// A canonical label moved by a walk: the hexagon reached from base by the steps of
// offset, followed by the suffix of offset (a canonical table entry such as "C:AF"),
// expanded. Translation keeps a label canonical, so no corner handling is needed.
class Translation {
 public:
  explicit Translation(TextView offset);
  Text from(const HexPath& base) const;
  // The key of from(base), without writing it; offset must end with a canonical suffix.
  LabelKey keyFrom(const HexPath& base) const;

 private:
  HexPath steps_;
  int offsetX_ = 0;  // where steps_ ends, in the basis of A and B
  int offsetY_ = 0;
  Text suffix_;
  std::optional<LabelSuffix> suffixKind_;  // nothing for a suffix no canonical label has
};
// Translations of every entry of a table, in order.
std::vector<Translation> translations(const std::vector<Text>& table);

}  // namespace qiro
