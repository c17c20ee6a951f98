// Composing a hint's sentence.
#include "shell/hint_text.h"

#include <string>
#include <vector>

namespace qiro {

namespace {

// "3", "3 and 5", "1, 2, 3, 5 and 6" (French "et").
std::string numberList(const std::vector<int>& numbers, bool english) {
  std::string list;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) list += i + 1 < numbers.size() ? ", " : english ? " and " : " et ";
    list += std::to_string(numbers[i]);
  }
  return list;
}

// What the eliminations before the placement found, ending where the placement's words
// begin; empty for the techniques that place at once.
std::string reasoning(const Hint& hint, bool english) {
  const std::string numbers = numberList(hint.numbers, english);
  switch (hint.technique) {
    case Technique::kSharedCorners:
      return english ? "The " + numbers +
                           " of a hexagon can only go in the corners it shares with another, "
                           "so no other corner of that one takes it: "
                     : "Le " + numbers +
                           " d'un hexagone ne peut aller que dans les coins qu'il partage avec "
                           "un autre, et aucun autre coin de celui-ci ne le prend : ";
    case Technique::kPair:
    case Technique::kTriple:
      return english ? std::string(hint.technique == Technique::kPair ? "Two" : "Three") +
                           " corners take " + numbers +
                           " between them, so no other corner of their hexagon does: "
                     : std::string(hint.technique == Technique::kPair ? "Deux" : "Trois") +
                           " coins se partagent " + numbers +
                           ", qu'aucun autre coin de leur hexagone ne prend donc : ";
    case Technique::kHiddenPair:
      return english ? numbers + " fit only two corners of a hexagon, which take nothing else: "
                     : numbers +
                           " ne vont que dans deux coins d'un hexagone, qui ne prennent "
                           "rien d'autre : ";
    case Technique::kChain:
      return english ? "Any other number here leads, step by step, to a cell with no number "
                       "left: "
                     : "Tout autre nombre ici m\xE8ne, de proche en proche, \xE0 une case sans "
                       "nombre possible : ";
    default:
      return {};
  }
}

}  // namespace

Text hintSentence(const Hint& hint, bool english) {
  const std::string n = std::to_string(hint.number);
  std::string text;
  switch (hint.kind) {
    case HintKind::kSolved:
      text = english ? "The grid is solved." : "La grille est r\xE9solue.";
      break;
    case HintKind::kWrong:
      if (hint.wrong.size() == 1) {
        text = english ? "One of your numbers differs from the solution: it is ringed."
                       : "Un de vos nombres diff\xE8re de la solution : il est entour\xE9.";
      } else {
        const std::string count = std::to_string(hint.wrong.size());
        text = english ? count + " of your numbers differ from the solution: they are ringed."
                       : count +
                             " de vos nombres diff\xE8rent de la solution : ils sont "
                             "entour\xE9s.";
      }
      break;
    case HintKind::kReveal:
      text = english ? "No reasoning of the rules leads further here: press H again to reveal "
                       "this cell's number."
                     : "Aucun raisonnement des r\xE8gles ne m\xE8ne plus loin ici : appuyez "
                       "encore sur H pour r\xE9v\xE9ler le nombre de cette case.";
      break;
    case HintKind::kStep:
      if (hint.technique == Technique::kLastCorner) {
        text = english ? "Only " + n +
                             " is missing from this hexagon: it goes in its last "
                             "empty corner."
                       : "Il ne manque que le " + n +
                             " \xE0 cet hexagone : il va dans son dernier coin vide.";
      } else if (hint.technique == Technique::kOnlyNumber) {
        const std::string held = numberList(hint.numbers, english);
        text = english
                   ? "Only " + n + " fits here: its hexagons already hold " + held + "."
                   : "Seul le " + n + " va ici : ses hexagones portent d\xE9j\xE0 " + held + ".";
      } else {
        std::string reason = reasoning(hint, english);
        const bool corner = hint.placement == Placement::kCorner;
        std::string place =
            corner ? (english ? "on this hexagon, " + n + " fits only in this corner."
                              : "sur cet hexagone, le " + n + " ne va que dans ce coin.")
                   : (english ? "only " + n + " fits here." : "seul le " + n + " va ici.");
        if (reason.empty()) place[0] = static_cast<char>(place[0] - 'a' + 'A');
        text = reason + place;
      }
      break;
  }
  return Text::fromBytes(std::move(text));
}

}  // namespace qiro
