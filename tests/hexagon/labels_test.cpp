// Tests of canonical labels, rotation, the walker and the suffix tables.
#include "hexagon/labels.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace qiro {
namespace {

// Copies each text into a std::string, so a table compares with Labels and prints when a check
// fails.
std::vector<std::string> texts(const std::vector<Text>& table) {
  std::vector<std::string> v;
  for (const Text& t : table)
    v.emplace_back(t.view());
  return v;
}

using Labels = std::vector<std::string>;

TEST(Labels, CanonicalForms) {
  struct Case {
    const char* label;
    char form;
    const char* canonical;
  };
  // Form 'D' writes the path part in full and 'C' writes it with digit runs. A corner is renamed
  // from the hexagon its suffix leads to, so B:BC becomes BC:AF and F:BC becomes :AF. The path is
  // normalised, so XAC gives XB with the leading X kept, and the suffix letters are sorted, so :BA
  // gives :AB.
  const Case cases[] = {
      {"B:BC", 'D', "BC:AF"},
      {"E:EF", 'D', "EE:AB"},
      {":FA", 'D', ":AF"},
      {":AF", 'D', ":AF"},
      {":BA", 'D', ":AB"},
      {"D:BA", 'D', "D:AB"},
      {"F:BC", 'D', ":AF"},
      {"AD:CD", 'D', "D:AB"},
      {"XAD", 'D', "X"},
      {"X", 'D', "X"},
      {"XAC", 'D', "XB"},
      {"AAC", 'D', "AB"},
      {"", 'D', ""},
      {"X"
       "AAAAAAAAAAAA",
       'C', "XA9A3"},
      {"AAAAAAAAAAAA:DE", 'C', "A9A2:AF"},
      {"AAB:AB", 'C', "A2B:AB"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(canonicalLabel(c.label, c.form).view(), c.canonical) << c.label << " " << c.form;
  }
}

TEST(Labels, CanonicalSides) {
  struct Case {
    const char* label;
    const char* canonical;
  };
  // A side named by D, E or F is written from the hexagon across it, with the opposite letter, so
  // :D becomes D:A; C:F, side F of hexagon C, is side C of the centre.
  const Case cases[] = {
      {":D", "D:A"}, {":E", "E:B"},  {":F", "F:C"}, {"C:F", ":C"},
      {":A", ":A"},  {"AD:B", ":B"}, {"A:D", ":A"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(canonicalSide(c.label).view(), c.canonical) << c.label;
}

TEST(Labels, RotationTurnsEveryDirectionLetter) {
  // Each letter turns to the next, with F turning to A, and lowercase comes out in capitals; the
  // suffix stays unsorted until canonicalLabel sorts it.
  EXPECT_EQ(rotateLabel("C:AF").view(), "D:BA");
  EXPECT_EQ(canonicalLabel(rotateLabel("C:AF")).view(), "D:AB");
  EXPECT_EQ(rotateLabel("xfe:ab").view(), "xAF:BC");
  // Six turns bring every corner back to itself.
  for (const Text& corner : suffixTables().corners) {
    Text t(corner);
    for (int i = 0; i < 6; ++i)
      t = canonicalLabel(rotateLabel(t));
    EXPECT_EQ(t.view(), corner.view());
  }
}

TEST(Labels, WalkerCountsRowAndColumnSteps) {
  struct Case {
    const char* label;
    int x, y;
  };
  // A step along A or D moves two columns, each other step one column and one row, and the suffix
  // adds nothing: D:AB is (-2, 0), and DE:AF is (-2 - 1, -1).
  const Case cases[] = {
      {"D:AB", -2, 0}, {"C:AF", -1, 1}, {":AB", 0, 0},     {"ABF", 4, 0},
      {"E2", -1, -1},  {"AA:AB", 4, 0}, {"DE:AF", -3, -1},
  };
  for (const Case& c : cases) {
    const Walk w = walkRowColumn(c.label);
    EXPECT_EQ(w.x, c.x) << c.label;
    EXPECT_EQ(w.y, c.y) << c.label;
  }
}

TEST(Labels, SuffixTables) {
  const SuffixTables& t = suffixTables();
  // The six corners of the centre hexagon in canonical spelling; the three named C:AF, D:AB and
  // E:AB are spelt from neighbouring hexagons.
  EXPECT_EQ(texts(t.corners), (Labels{":AB", "C:AF", "D:AB", "D:AF", "E:AB", ":AF"}));
  EXPECT_EQ(texts(t.sides), (Labels{":A", ":B", ":C", "D:A", "E:B", "F:C"}));
  EXPECT_EQ(texts(t.spokes), (Labels{"C:A", "D:B", "E:C", "E:A", "F:B", "A:C"}));
  EXPECT_EQ(texts(t.nextToAB), (Labels{":AF", "B:AF", "C:AF"}));
  EXPECT_EQ(texts(t.aroundAF), (Labels{"", "A", "F"}));

  // The second ring: eighteen different corners, none of them on the hexagon itself.
  ASSERT_EQ(t.secondRing.size(), 18U);
  EXPECT_EQ(t.secondRing[0].view(), "B:AF");
  EXPECT_EQ(t.secondRing[6].view(), "A:AB");
  EXPECT_EQ(t.secondRing[7].view(), "A:AF");
  const Labels second = texts(t.secondRing);
  const std::set<std::string> ring(second.begin(), second.end());
  EXPECT_EQ(ring.size(), 18U);
  for (const Text& c : t.corners)
    EXPECT_EQ(ring.count(std::string(c.view())), 0U) << c.view();
}

TEST(Labels, KeysAgreeWithTheLabelsTranslationsWrite) {
  const SuffixTables& t = suffixTables();
  // Every table's translations are tried on each base path, among them lowercase, unnormalised,
  // digit-run and long spellings.
  const std::vector<Text>* tables[] = {&t.corners,  &t.secondRing, &t.sides,    &t.spokes,
                                       &t.aroundAB, &t.aroundAF,   &t.nextToAB, &t.nextToAF};
  std::set<std::string> labels;
  std::set<LabelKey> keys;
  for (const char* base : {"", "A", "DDE", "ab", "AD", "A9A3F", "FFFFFFFA", "CCCCCCCCCD"}) {
    HexPath path;
    parsePath(path, base);
    for (const std::vector<Text>* table : tables) {
      // For each translation, the label and the key made from the same path must name each other
      // in both directions.
      for (const Translation& m : translations(*table)) {
        const Text label = m.from(path);
        const LabelKey key = m.keyFrom(path);
        EXPECT_EQ(labelOf(key).view(), label.view()) << base;
        EXPECT_EQ(keyOfCanonical(label), key) << label.view();
        labels.emplace(label.view());
        keys.insert(key);
      }
    }
  }
  // Different labels, different keys.
  EXPECT_EQ(keys.size(), labels.size());
}

TEST(Labels, OnlyTheCanonicalSpellingHasAKey) {
  struct Case {
    const char* label;
    bool canonical;
  };
  // The refused spellings have letters out of order (FA, BA), steps that cancel or join (AD, AC,
  // ACE), lowercase, digits or a leading X. Others have an unsorted, lowercase, empty or AC
  // suffix, a trailing space or two colons.
  const Case cases[] = {
      {"", true},       {":AB", true},    {"AAB:AF", true}, {"AF:AB", true},  {"B:C", true},
      {"DDE", true},    {"FA:AB", false}, {"AD:AB", false}, {"ab:AB", false}, {"A2:AB", false},
      {"XA", false},    {"A:BA", false},  {"A:ab", false},  {"ACE", false},   {"AAB:AC", false},
      {"A:AB ", false}, {"BA", false},    {"AC", false},    {"A:", false},    {"AB:AB:AB", false},
  };
  for (const Case& c : cases) {
    const std::optional<LabelKey> key = keyOfCanonical(c.label);
    EXPECT_EQ(key.has_value(), c.canonical) << c.label;
    // A key that is found must spell back exactly the label it came from.
    if (key) {
      EXPECT_EQ(labelOf(*key).view(), c.label);
    }
  }
}

TEST(Labels, KeysMoveAndMeasureTheirHexagon) {
  // AAB:AF has three steps. Moving it three steps along D cancels the two A and turns B into C,
  // giving C:AF. A negative count takes steps away, so one B fewer leaves AA.
  const LabelKey corner = *keyOfCanonical("AAB:AF");
  EXPECT_EQ(suffixOf(corner), LabelSuffix::kCornerAF);
  EXPECT_EQ(distanceOfKey(corner), 3);
  EXPECT_EQ(labelOf(movedKey(corner, kD, 3)).view(), "C:AF");
  EXPECT_EQ(labelOf(movedKey(corner, kB, -1)).view(), "AA:AF");
  EXPECT_EQ(labelOf(movedKey(*keyOfCanonical(""), kE, 2)).view(), "EE");
  EXPECT_EQ(suffixOf(*keyOfCanonical("E:B")), LabelSuffix::kSideB);

  const HexPath near = pathOf(corner);
  EXPECT_EQ(near.steps[kA], 2);
  EXPECT_EQ(near.steps[kB], 1);
  // As parsePath reads the written label: the steps a path holds, in letter order.
  const std::string far = std::string(200, 'A') + std::string(100, 'F');
  // Two hundred A and a hundred F pass the step limit, so only kMaxPathSteps - 200 of the F are
  // kept, just as parsePath keeps them.
  const HexPath cut = pathOf(*keyOfCanonical(far));
  HexPath read;
  parsePath(read, far);
  EXPECT_EQ(cut.steps, read.steps);
  EXPECT_EQ(cut.steps[kF], kMaxPathSteps - 200);
}

TEST(Labels, PathAndSuffixParts) {
  // The colon goes with the suffix, and a label without one has an empty suffix.
  EXPECT_EQ(pathPart("AB:AF").view(), "AB");
  EXPECT_EQ(suffixPart("AB:AF").view(), ":AF");
  EXPECT_EQ(pathPart("AB").view(), "AB");
  EXPECT_EQ(suffixPart("AB").view(), "");
}

}  // namespace
}  // namespace qiro
