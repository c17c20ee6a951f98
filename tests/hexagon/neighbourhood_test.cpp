// Tests of the neighbourhoods of hexagons and corners.
#include "hexagon/neighbourhood.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "labels_of.h"

namespace qiro {
namespace {

// Builds a TextList, then sorts it and drops repeats, so it matches a cell list whatever order the
// labels are given in.
TextList sorted(std::initializer_list<const char*> labels) {
  TextList l;
  for (const char* s : labels)
    l.append(s);
  l.sortUnique();
  return l;
}

TEST(Neighbourhood, OfOneHexagonAndOneCorner) {
  EXPECT_EQ(texts(cornersOf("")), (Labels{":AB", "C:AF", "D:AB", "D:AF", "E:AB", ":AF"}));
  // Corners are spelt canonically, so the two that hexagon A shares with the centre come out as
  // :AB and :AF.
  EXPECT_EQ(texts(cornersOf("A")), (Labels{"A:AB", "B:AF", ":AB", ":AF", "F:AB", "A:AF"}));
  EXPECT_EQ(texts(neighboursOf("")), (Labels{"A", "B", "C", "D", "E", "F"}));
  // Each neighbour of D is D plus one step, normalised: D with A is the centre, and D with B is C.
  EXPECT_EQ(texts(neighboursOf("D")), (Labels{"", "C", "CD", "DD", "DE", "E"}));
  EXPECT_EQ(texts(hexagonsAroundCorner(":AB")), (Labels{"", "A", "B"}));
  EXPECT_EQ(texts(hexagonsAroundCorner("D:AF")), (Labels{"D", "", "E"}));
  EXPECT_EQ(texts(cornersNextTo(":AB")), (Labels{":AF", "B:AF", "C:AF"}));
  EXPECT_EQ(texts(cornersNextTo("E:AB")), (Labels{"E:AF", ":AF", "D:AF"}));
  // stepsIn counts only the path part: AAB:AF has three A or B steps, and in XAAB only the B
  // counts.
  EXPECT_EQ(stepsIn("AAB:AF", "AB"), 3);
  EXPECT_EQ(stepsIn("XAAB", "BC"), 1);
}

// TextList items are numbered from 1, hence keys[i - 1]; the hexagons include unnormalised,
// lowercase and corner-labelled spellings.
TEST(Neighbourhood, CornerKeysAreTheKeysOfTheCorners) {
  for (const char* hexagon : {"", "A", "DDE", "ab", "AD", "XB", "C:AF"}) {
    const TextList corners = cornersOf(hexagon);
    const std::array<LabelKey, 6> keys = cornerKeysOf(hexagon);
    for (int i = 1; i <= 6; ++i)
      EXPECT_EQ(labelOf(keys[static_cast<std::size_t>(i - 1)]).view(), corners.item(i)->view())
          << hexagon << " corner " << i;
  }
}

TEST(Neighbourhood, EveryCornerLiesOnEachOfItsHexagons) {
  for (const char* corner : {":AB", ":AF", "C:AF", "AB:AB", "DE:AF"}) {
    for (const Text& h : hexagonsAroundCorner(corner)) {
      // find answers a positive position when the corner is in the list.
      EXPECT_EQ(cornersOf(h).find(corner) > 0, true) << corner << " on " << h.view();
    }
  }
}

TEST(Neighbourhood, PeersOfOneAndTwoHexagons) {
  const TextList one = sorted({":AB", "C:AF", "D:AB", "D:AF", "E:AB", ":AF"});
  // With one hexagon, the peers of each corner are its five other corners.
  EXPECT_EQ(texts(peersOf(":AB", one)), (Labels{":AF", "C:AF", "D:AB", "D:AF", "E:AB"}));
  EXPECT_EQ(countCornersIn("", one), 6);
  EXPECT_EQ(countCornersIn("A", one), 2);

  // The centre and A share two corners, so together they have ten.
  TextList two = sorted({":AB", "C:AF", "D:AB", "D:AF", "E:AB", ":AF"});
  for (const Text& c : cornersOf("A"))
    two.append(c);
  two.sortUnique();
  ASSERT_EQ(two.count(), 10);
  EXPECT_EQ(peersOf(":AB", two).count(), 9);  // shared by both hexagons
  EXPECT_EQ(peersOf(":AF", two).count(), 9);
  // C:AF also lies on hexagon B, whose corner B:AF is a cell: B need not be full.
  EXPECT_EQ(peersOf("C:AF", two).count(), 6);
  // A:AB lies on A but not on the centre, so its peers are only A's five other corners.
  EXPECT_EQ(peersOf("A:AB", two).count(), 5);
}

}  // namespace
}  // namespace qiro
