// The sentence of each kind of hint, in both languages, as the player reads it, and the
// numbers every real hint names against its proof.
#include "shell/hint_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "content/builtin_grids.h"
#include "game/levels.h"
#include "game/moves.h"

namespace qiro {
namespace {

Hint step(Technique technique, Placement placement, std::vector<int> numbers) {
  Hint hint;
  hint.kind = HintKind::kStep;
  hint.cell = 7;
  hint.number = 4;
  hint.technique = technique;
  hint.placement = placement;
  hint.numbers = std::move(numbers);
  return hint;
}

Hint elimination(Technique technique, std::vector<int> numbers, std::vector<int> hexagons,
                 std::vector<ChainLink> chain = {}) {
  Hint hint;
  hint.kind = HintKind::kElimination;
  hint.technique = technique;
  hint.numbers = std::move(numbers);
  hint.hexagons = std::move(hexagons);
  hint.chain = std::move(chain);
  return hint;
}

TEST(HintText, EachKindOfHintSaysWhatItFoundAndWhy) {
  Hint wrong;
  wrong.kind = HintKind::kWrong;
  wrong.wrong = {3, 9};
  Hint wrongMarks;
  wrongMarks.kind = HintKind::kWrongMarks;
  wrongMarks.wrong = {5};
  Hint reveal;
  reveal.kind = HintKind::kReveal;
  struct Case {
    Hint hint;
    const char* french;
    const char* english;
  };
  const Case cases[] = {
      {step(Technique::kOnlyNumber, Placement::kCell, {1, 2, 3, 5, 6}),
       "Seul le 4 va ici : ses hexagones portent d\xE9j\xE0 1, 2, 3, 5 et 6.",
       "Only 4 fits here: its hexagons already hold 1, 2, 3, 5 and 6."},
      // The player's marks ruled out what the peers do not.
      {step(Technique::kOnlyNumber, Placement::kCell, {1, 6}),
       "Seul le 4 va ici : ses hexagones portent d\xE9j\xE0 1 et 6, et vos marques excluent le "
       "reste.",
       "Only 4 fits here: its hexagons already hold 1 and 6, and your marks rule out the rest."},
      {step(Technique::kLastCorner, Placement::kCorner, {}),
       "Il ne manque que le 4 \xE0 cet hexagone : il va dans sa derni\xE8re case vide.",
       "Only 4 is missing from this hexagon: it goes in its last empty cell."},
      {step(Technique::kOnlyCorner, Placement::kCorner, {}),
       "Sur cet hexagone, le 4 ne va que dans cette case.",
       "On this hexagon, 4 fits only in this cell."},
      {elimination(Technique::kSharedCorners, {2}, {4, 9}),
       "Dans cet hexagone, le 2 ne peut aller que dans les cases qu'il partage avec un autre "
       "hexagone : aucune autre case de celui-ci ne prend le 2.",
       "In this hexagon, 2 can only go in the cells it shares with another hexagon: no other "
       "cell of that hexagon takes 2."},
      {elimination(Technique::kSharedCorners, {2}, {4, 9, 11}),
       "Dans cet hexagone, le 2 ne peut aller que dans les cases entour\xE9"
       "es : aucune case "
       "qui partage un hexagone avec chacune d'elles ne prend le 2.",
       "In this hexagon, 2 can only go in the ringed cells: no cell that shares a hexagon with "
       "each of them takes 2."},
      {elimination(Technique::kPair, {3, 5}, {4}),
       "Ces deux cases se partagent 3 et 5 : aucune case qui partage un hexagone avec chacune "
       "d'elles ne prend 3 ni 5.",
       "These two cells take only 3 and 5 between them: no cell that shares a hexagon with each "
       "of them takes 3 or 5."},
      {elimination(Technique::kHiddenPair, {1, 2}, {4}),
       "Dans cet hexagone, 1 et 2 ne vont que dans ces deux cases : elles ne prennent rien "
       "d'autre.",
       "In this hexagon, 1 and 2 fit only these two cells: they take nothing else."},
      {elimination(Technique::kChain, {6}, {}, {{3, 6}, {8, 2}, {9, 0}}),
       "Supposons le 6 ici : les cases num\xE9rot\xE9"
       "es en d\xE9"
       "coulent une \xE0 une, "
       "jusqu'\xE0 une case sans nombre possible. Le 6 ne va donc pas ici.",
       "Suppose 6 here: the numbered cells follow from it one by one, up to a cell with no "
       "number left. So 6 does not go here."},
      {elimination(Technique::kChain, {6}, {12}, {{3, 6}, {0, 4}}),
       "Supposons le 6 ici : un hexagone n'a alors plus de case pour le 4. Le 6 ne va donc "
       "pas ici.",
       "Suppose 6 here: a hexagon then has no cell left for 4. So 6 does not go here."},
      {wrong, "2 de vos nombres diff\xE8rent de la solution : ils sont entour\xE9s.",
       "2 of your numbers differ from the solution: they are ringed."},
      {wrongMarks, "Les marques de cette case excluent son nombre.",
       "This cell's marks leave out its number."},
      {reveal,
       "Aucune des techniques que je connais ne m\xE8ne plus loin ici : appuyez encore sur H "
       "pour r\xE9v\xE9ler le nombre de cette case.",
       "None of the techniques I know leads further here: press H again to reveal this cell's "
       "number."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hintSentence(c.hint, false).view(), c.french);
    EXPECT_EQ(hintSentence(c.hint, true).view(), c.english);
  }
}

// The digits a sentence names.
NumberSet namedIn(std::string_view sentence) {
  NumberSet named = 0;
  for (const char ch : sentence) {
    if (ch >= '1' && ch <= '6') named |= singleNumberSet(ch - '0');
  }
  return named;
}

// Every technique has its name and a short explanation in both languages, and a step's first
// showing names no cell and no number.
TEST(HintText, EveryTechniqueIsExplainedAndOutlinedWithoutItsNumbers) {
  for (int t = 0; t < techniqueCount(); ++t) {
    const auto technique = static_cast<Technique>(t);
    for (const bool english : {false, true}) {
      const std::string text(techniqueExplanation(technique, english).view());
      const std::size_t gap = text.find("\n\n");
      ASSERT_NE(gap, std::string::npos) << t;
      EXPECT_GT(text.size(), gap + 40) << t;
      Hint hint = elimination(technique, {3}, {4});
      hint.number = 5;
      EXPECT_EQ(namedIn(hintOutline(hint, english).view()), 0) << t;
    }
  }
}

// What the proof of a real hint rests on, read off the position it was found in: the numbers
// its sentence must name, no more and no fewer.
NumberSet provenBy(const Grid& grid, const Hint& hint) {
  NumberSet ruledOut = 0;
  for (const RuledOut& r : hint.ruledOut)
    ruledOut |= r.numbers;
  const auto candidates = [&](int c) {
    const NumberSet marks = grid.marksOf(c);
    return static_cast<NumberSet>(candidatesOf(grid, c) & (marks != 0 ? marks : kAllNumbers));
  };
  switch (hint.technique) {
    case Technique::kOnlyNumber: {
      // The number placed and those its peers hold.
      NumberSet held = singleNumberSet(hint.number);
      for (int k = 0; k < kMaxPeers; ++k)
        held |= singleNumberSet(grid.cellValue(grid.peer(hint.cell, k)));
      return held;
    }
    case Technique::kLastCorner:
    case Technique::kOnlyCorner:
      return singleNumberSet(hint.number);
    case Technique::kSharedCorners:
      return ruledOut;  // the one number of the hexagon, out of the other cells
    case Technique::kPair:
    case Technique::kTriple: {
      // The numbers the set of cells takes between them.
      NumberSet set = 0;
      for (const int c : hint.ruling)
        set |= candidates(c);
      return set;
    }
    case Technique::kHiddenPair:
      // The two numbers that fit only the two cells, which lose the others.
      return static_cast<NumberSet>(candidates(hint.ruling.at(0)) & candidates(hint.ruling.at(1)) &
                                    ~ruledOut);
    case Technique::kChain: {
      const ChainLink end = hint.chain.back();
      return static_cast<NumberSet>(ruledOut | (end.cell == 0 ? singleNumberSet(end.number) : 0));
    }
  }
  return 0;
}

// Every hint of every built-in grid at every level names, in both languages, exactly the
// numbers its proof rests on.
TEST(HintText, EveryRealHintNamesTheNumbersOfItsProof) {
  int checked = 0;
  for (const BuiltinGrid& entry : builtinGrids()) {
    Grid grid;
    grid.setfromgrivecdef(definitionTokensOf(plainLinesOf(entry)));
    runPostLoadSteps(grid);
    for (const int level : playableLevels(grid)) {
      setLevel(grid, level);
      grid.prepareForPlay();
      returnToGiven(grid);
      clearAllMarks(grid);
      for (Hint hint = nextHint(grid);
           hint.kind == HintKind::kStep || hint.kind == HintKind::kElimination;
           hint = nextHint(grid)) {
        const NumberSet proven = provenBy(grid, hint);
        for (const bool english : {false, true}) {
          const Text sentence = hintSentence(hint, english);
          ASSERT_EQ(namedIn(sentence.view()), proven)
              << entry.key << " level " << level << ": " << sentence.view();
        }
        // "Another hexagon" only when it is one: the cells ruled out and those the number
        // is left to all lie in the second hexagon.
        if (hint.technique == Technique::kSharedCorners && hint.hexagons.size() == 2) {
          const auto inOther = [&](int c) {
            return std::ranges::binary_search(grid.topology().cellsOf(hint.hexagons[1]), c);
          };
          EXPECT_TRUE(std::ranges::all_of(hint.ruling, inOther)) << entry.key;
          EXPECT_TRUE(std::ranges::all_of(hint.ruledOut, [&](const RuledOut& r) {
            return inOther(r.cell);
          })) << entry.key;
        }
        ++checked;
        if (hint.kind == HintKind::kElimination) {
          applyElimination(grid, hint);
        } else {
          grid.setCellValue(hint.cell, hint.number);
        }
      }
    }
  }
  EXPECT_GT(checked, 1000);
}

}  // namespace
}  // namespace qiro
