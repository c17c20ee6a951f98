// The sentence of each kind of hint, in both languages, as the player reads it.
#include "shell/hint_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

TEST(HintText, EachKindOfHintSaysWhatItFoundAndWhy) {
  Hint wrong;
  wrong.kind = HintKind::kWrong;
  wrong.wrong = {3, 9};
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
      {step(Technique::kLastCorner, Placement::kCell, {}),
       "Il ne manque que le 4 \xE0 cet hexagone : il va dans son dernier coin vide.",
       "Only 4 is missing from this hexagon: it goes in its last empty corner."},
      {step(Technique::kOnlyCorner, Placement::kCorner, {}),
       "Sur cet hexagone, le 4 ne va que dans ce coin.",
       "On this hexagon, 4 fits only in this corner."},
      {step(Technique::kPair, Placement::kCell, {3, 5}),
       "Deux coins se partagent 3 et 5, qu'aucun autre coin de leur hexagone ne prend donc : "
       "seul le 4 va ici.",
       "Two corners take 3 and 5 between them, so no other corner of their hexagon does: only "
       "4 fits here."},
      {step(Technique::kHiddenPair, Placement::kCorner, {1, 2}),
       "1 et 2 ne vont que dans deux coins d'un hexagone, qui ne prennent rien d'autre : "
       "sur cet hexagone, le 4 ne va que dans ce coin.",
       "1 and 2 fit only two corners of a hexagon, which take nothing else: on this "
       "hexagon, 4 fits only in this corner."},
      {wrong, "2 de vos nombres diff\xE8rent de la solution : ils sont entour\xE9s.",
       "2 of your numbers differ from the solution: they are ringed."},
      {reveal,
       "Aucun raisonnement des r\xE8gles ne m\xE8ne plus loin ici : appuyez encore sur H pour "
       "r\xE9v\xE9ler le nombre de cette case.",
       "No reasoning of the rules leads further here: press H again to reveal this cell's "
       "number."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hintSentence(c.hint, false).view(), c.french);
    EXPECT_EQ(hintSentence(c.hint, true).view(), c.english);
  }
}

}  // namespace
}  // namespace qiro
