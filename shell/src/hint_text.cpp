// Composing a hint's sentence from its proof, in the rules pages' words.
#include "shell/hint_text.h"

#include <string>
#include <vector>

#include "shell/options_menu.h"

namespace qiro {

namespace {

// "3", "3 and 5", "1, 2, 3, 5 and 6" (French "et"); with last "or" / "ni" for a negation.
std::string numberList(const std::vector<int>& numbers, const char* last) {
  // A separator is put before each item after the first: ", " in general, but " last " before the
  // final item. For example, {1, 2, 3} with "and" gives "1, 2 and 3", a single item gives "1", and
  // none gives "".
  std::string list;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) list += i + 1 < numbers.size() ? ", " : std::string(" ") + last + " ";
    list += std::to_string(numbers[i]);
  }
  return list;
}

std::string andList(const std::vector<int>& numbers, bool english) {
  return numberList(numbers, english ? "and" : "et");
}

std::string orList(const std::vector<int>& numbers, bool english) {
  return numberList(numbers, english ? "or" : "ni");
}

// kOnlyCorner and any other technique without its own case use the default wording.
std::string placement(const Hint& hint, bool english) {
  const std::string n = std::to_string(hint.number);
  switch (hint.technique) {
    case Technique::kLastCorner:
      return english
                 ? "Only " + n + " is missing from this hexagon: it goes in its last empty cell."
                 : "Il ne manque que le " + n +
                       " \xE0 cet hexagone : il va dans sa derni\xE8re case vide.";
    case Technique::kOnlyNumber: {
      // Without the player's marks the peers hold the five other numbers.
      const bool marks = hint.numbers.size() + 1 < kHighestNumber;
      std::string text;
      // No numbers held by peers means the marks alone left n.
      if (hint.numbers.empty()) {
        text = english ? "Only " + n + " fits here: your marks rule out the rest."
                       : "Seul le " + n + " va ici : vos marques excluent le reste.";
      } else {
        const std::string held = andList(hint.numbers, english);
        text = english ? "Only " + n + " fits here: its hexagons already hold " + held
                       : "Seul le " + n + " va ici : ses hexagones portent d\xE9j\xE0 " + held;
        if (marks)
          text +=
              english ? ", and your marks rule out the rest" : ", et vos marques excluent le reste";
        text += ".";
      }
      return text;
    }
    default:
      return english ? "On this hexagon, " + n + " fits only in this cell."
                     : "Sur cet hexagone, le " + n + " ne va que dans cette case.";
  }
}

// The first link is the assumed placement and the last is where it breaks. With fewer than two
// links there is nothing to tell, so the sentence is empty and the hint shows no text.
std::string chainSentence(const Hint& hint, bool english) {
  if (hint.chain.size() < 2) return {};
  const ChainLink assumed = hint.chain.front();
  const ChainLink end = hint.chain.back();
  const std::string n = std::to_string(assumed.number);
  const std::string m = std::to_string(end.number);
  // A break whose cell is 0 is told as a hexagon with no place for the last link's number. Any
  // other break is told as a cell with no number left.
  const bool unit = end.cell == 0;
  const bool links = hint.chain.size() > 2;  // placements between the assumption and the break
  std::string text = english ? "Suppose " + n + " here: " : "Supposons le " + n + " ici : ";
  if (links) {
    text += english ? "the numbered cells follow from it one by one, up to "
                    : "les cases num\xE9rot\xE9"
                      "es en d\xE9"
                      "coulent une \xE0 une, jusqu'\xE0 ";
    text += unit ? (english ? "a hexagon with no cell left for " + m
                            : "un hexagone sans case possible pour le " + m)
                 : (english ? "a cell with no number left" : "une case sans nombre possible");
  } else {
    text += unit ? (english ? "a hexagon then has no cell left for " + m
                            : "un hexagone n'a alors plus de case pour le " + m)
                 : (english ? "a cell then has no number left"
                            : "une case n'a alors plus de nombre possible");
  }
  // Every chain sentence ends by denying the assumption, whichever kind of break was found.
  text += english ? ". So " + n + " does not go here." : ". Le " + n + " ne va donc pas ici.";
  return text;
}

// Both lists are built up front from hint.numbers, even for kChain, which does not use them.
std::string elimination(const Hint& hint, bool english) {
  const std::string all = andList(hint.numbers, english);
  const std::string any = orList(hint.numbers, english);
  switch (hint.technique) {
    case Technique::kSharedCorners:
      // Two hexagons when the places lie in another one; else the hexagon and those its
      // places share with each cell that sees them all.
      if (hint.hexagons.size() == 2) {
        return english ? "In this hexagon, " + all +
                             " can only go in the cells it shares with another hexagon: no "
                             "other cell of that hexagon takes " +
                             any + "."
                       : "Dans cet hexagone, le " + all +
                             " ne peut aller que dans les cases qu'il partage avec un autre "
                             "hexagone : aucune autre case de celui-ci ne prend le " +
                             any + ".";
      }
      return english ? "In this hexagon, " + all +
                           " can only go in the ringed cells: no cell that shares a hexagon "
                           "with each of them takes " +
                           any + "."
                     : "Dans cet hexagone, le " + all +
                           " ne peut aller que dans les cases entour\xE9"
                           "es : aucune case qui "
                           "partage un hexagone avec chacune d'elles ne prend le " +
                           any + ".";
    case Technique::kPair:
    case Technique::kTriple: {
      // Pair and triple share one sentence that differs only in the count word.
      const bool two = hint.technique == Technique::kPair;
      return english ? std::string(two ? "These two" : "These three") + " cells take only " + all +
                           " between them: no cell that shares a hexagon with each of them "
                           "takes " +
                           any + "."
                     : std::string(two ? "Ces deux" : "Ces trois") + " cases se partagent " + all +
                           " : aucune case qui partage un hexagone avec chacune d'elles ne "
                           "prend " +
                           any + ".";
    }
    case Technique::kHiddenPair:
      return english
                 ? "In this hexagon, " + all + " fit only these two cells: they take nothing else."
                 : "Dans cet hexagone, " + all +
                       " ne vont que dans ces deux cases : elles ne prennent rien d'autre.";
    case Technique::kChain:
      return chainSentence(hint, english);
    // Techniques without an elimination wording give an empty sentence.
    default:
      return {};
  }
}

// Per technique, in the table's order: what a step's first showing says (French, English),
// and the technique's name and explanation (French, English).
struct TechniqueWords {
  Technique technique;
  const char* outlineFr;
  const char* outlineEn;
  const char* explanationFr;
  const char* explanationEn;
};

// wordsOf searches this table linearly by technique, so the rows need not follow the enum order.
constexpr TechniqueWords kTechniqueWords[] = {
    {Technique::kLastCorner, "Sur cet hexagone, il ne reste qu'une case.",
     "On this hexagon, one cell is left.",
     "Derni\xE8re case\n\nQuand un hexagone n'a plus qu'une case vide, elle "
     "prend le seul nombre de 1 \xE0 6 qui lui manque.",
     "Last cell\n\nWhen a hexagon has one empty cell left, that cell takes the "
     "one number from 1 to 6 the hexagon lacks."},
    {Technique::kOnlyNumber, "Sur ces hexagones, une case n'a plus qu'un nombre possible.",
     "On these hexagons, a cell has only one number left.",
     "Seul nombre\n\nUne case ne prend que les nombres qu'aucune case "
     "partageant un hexagone avec elle ne porte. Quand il n'en reste qu'un, "
     "il va l\xE0.",
     "Only number\n\nA cell takes only the numbers that no cell sharing a "
     "hexagon with it holds. When one number is left, it goes there."},
    {Technique::kOnlyCorner, "Sur ces hexagones, un nombre n'a plus qu'une place.",
     "On these hexagons, a number has only one place left.",
     "Seule place\n\nChaque nombre de 1 \xE0 6 va une fois dans chaque "
     "hexagone complet. Quand un nombre ne va que dans une des cases vides "
     "d'un hexagone, il va l\xE0.",
     "Only place\n\nEvery number from 1 to 6 goes once in each full "
     "hexagon. When a number fits only one of a hexagon's empty cells, it "
     "goes there."},
    {Technique::kSharedCorners,
     "Sur ces hexagones, un nombre ne peut aller que dans des cases qu'ils "
     "partagent.",
     "On these hexagons, a number can only go in cells they share.",
     "Cases partag\xE9"
     "es\n\nQuand les cases qui restent pour un nombre dans "
     "un hexagone sont toutes dans un autre hexagone, le nombre va dans l'une "
     "d'elles : aucune autre case du second hexagone ne le prend. Aucune case "
     "qui partage un hexagone avec chacune d'elles non plus.",
     "Shared cells\n\nWhen the cells left for a number in a hexagon all "
     "lie in another hexagon, the number goes in one of them: no other cell "
     "of the second hexagon takes it. Nor does any cell that shares a "
     "hexagon with each of those cells."},
    {Technique::kPair, "Sur ces hexagones, deux cases se partagent deux nombres.",
     "On these hexagons, two cells share two numbers.",
     "Paire\n\nQuand deux cases qui partagent un hexagone ne prennent que les "
     "deux m\xEAmes nombres, ces nombres vont dans ces cases : aucune case qui "
     "partage un hexagone avec les deux ne prend l'un ou l'autre.",
     "Pair\n\nWhen two cells that share a hexagon take only the same two "
     "numbers, those numbers go in those cells: no cell that shares a hexagon "
     "with both takes either."},
    {Technique::kTriple, "Sur ces hexagones, trois cases se partagent trois nombres.",
     "On these hexagons, three cells share three numbers.",
     "Triplet\n\nDe m\xEAme avec trois cases qui ne prennent que trois "
     "nombres \xE0 elles trois : aucune case qui partage un hexagone avec "
     "les trois ne prend l'un de ces nombres.",
     "Triple\n\nThe same with three cells that take only three numbers "
     "between them: no cell that shares a hexagon with all three takes any "
     "of those numbers."},
    {Technique::kHiddenPair, "Sur cet hexagone, deux nombres ne vont que dans deux cases.",
     "On this hexagon, two numbers fit only two cells.",
     "Paire cach\xE9"
     "e\n\nQuand deux nombres d'un hexagone ne vont que dans "
     "les deux m\xEAmes cases, ces cases prennent ces deux nombres, et rien "
     "d'autre.",
     "Hidden pair\n\nWhen two numbers of a hexagon fit only the same two "
     "cells, those cells take those two numbers, and nothing else."},
    {Technique::kChain,
     "Un nombre suppos\xE9 dans une case m\xE8ne, de proche en proche, \xE0 une "
     "impasse.",
     "A number assumed in a cell leads, step by step, to a dead end.",
     "Cha\xEEne\n\nSupposez un nombre dans une case et suivez ce qu'il "
     "impose, case par case. Si cela m\xE8ne \xE0 une case sans nombre "
     "possible, ou \xE0 un hexagone sans case pour un nombre, la supposition "
     "\xE9tait fausse : le nombre ne va pas dans cette case.",
     "Chain\n\nSuppose a number in a cell and follow what it forces, "
     "cell by cell. If that leads to a cell with no number left, or to a "
     "hexagon with no cell left for a number, the supposition was wrong: "
     "the number does not go in that cell."},
};

// A technique with no row falls back to the first row's words rather than failing.
const TechniqueWords& wordsOf(Technique technique) {
  for (const TechniqueWords& words : kTechniqueWords) {
    if (words.technique == technique) return words;
  }
  return kTechniqueWords[0];
}

}  // namespace

Text techniqueExplanation(Technique technique, bool english) {
  const TechniqueWords& words = wordsOf(technique);
  return Text::fromBytes(english ? words.explanationEn : words.explanationFr);
}

// For example, "Last cell\n\nWhen..." gives "Last cell". Without a '\n', find gives npos and
// substr keeps the whole text.
Text techniqueTitle(Technique technique, bool english) {
  const std::string_view explanation =
      english ? wordsOf(technique).explanationEn : wordsOf(technique).explanationFr;
  return Text::fromBytes(std::string(explanation.substr(0, explanation.find('\n'))));
}

// Steps and eliminations get their technique's general outline, which names no number or cell.
// Every other kind already says all it has, so it gets its full sentence.
Text hintOutline(const Hint& hint, bool english) {
  if (hint.kind != HintKind::kStep && hint.kind != HintKind::kElimination)
    return hintSentence(hint, english);
  const TechniqueWords& words = wordsOf(hint.technique);
  return Text::fromBytes(english ? words.outlineEn : words.outlineFr);
}

Text hintSentence(const Hint& hint, bool english) {
  std::string text;
  // Each HintKind has its own case. A step or elimination with no wording yields empty text.
  switch (hint.kind) {
    case HintKind::kSolved:
      text = english ? "The grid is solved." : "La grille est r\xE9solue.";
      break;
    case HintKind::kWrong:
      // A single wrong number gets its own singular sentence; more use the count.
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
    case HintKind::kWrongMarks:
      if (hint.wrong.size() == 1) {
        text = english ? "This cell's marks leave out its number."
                       : "Les marques de cette case excluent son nombre.";
      } else {
        const std::string count = std::to_string(hint.wrong.size());
        text = english ? "The marks of these " + count + " cells leave out their number."
                       : "Les marques de ces " + count + " cases excluent leur nombre.";
      }
      break;
    case HintKind::kReveal:
      // The sentence tells the player that pressing H again reveals the cell.
      text = english ? "None of the techniques I know leads further here: press H again to "
                       "reveal this cell's number."
                     : "Aucune des techniques que je connais ne m\xE8ne plus loin ici : appuyez "
                       "encore sur H pour r\xE9v\xE9ler le nombre de cette case.";
      break;
    case HintKind::kStep:
      text = placement(hint, english);
      break;
    case HintKind::kElimination:
      text = elimination(hint, english);
      break;
  }
  return Text::fromBytes(std::move(text));
}

namespace {

// A cell's label is the entry at index c of the grid's cell list.
std::string labelOf(const Grid& grid, int c) {
  return std::string(TextView(grid.cellList().item(c)).view());
}

// "Only number: 4 in B:AF" and the like, without its number; before is the position the
// hint was found in.
std::string pathLineOf(const Grid& grid, const PathStep& step, bool english) {
  const Hint& hint = step.hint;
  // French puts a space before the colon, so the punctuation is chosen per language.
  const std::string colon = english ? ": " : " : ";
  const std::string in = english ? " in " : " en ";
  std::string line;
  switch (hint.kind) {
    case HintKind::kStep:
      return std::string(techniqueTitle(hint.technique, english).view()) + colon +
             std::to_string(hint.number) + in + labelOf(grid, hint.cell);
    case HintKind::kElimination:
      line = std::string(techniqueTitle(hint.technique, english).view()) + colon;
      // Each ruled-out cell is listed with its removed numbers in ascending order and separated by
      // semicolons, e.g. "Pair: X not 2, 5; Y not 2", where X and Y stand for cell labels.
      for (std::size_t i = 0; i < hint.ruledOut.size(); ++i) {
        if (i > 0) line += english ? "; " : " ; ";
        line += labelOf(grid, hint.ruledOut[i].cell) + (english ? " not " : " sans ");
        bool first = true;
        for (int n = 1; n <= kHighestNumber; ++n) {
          if (!hasNumber(hint.ruledOut[i].numbers, n)) continue;
          line += (first ? "" : ", ") + std::to_string(n);
          first = false;
        }
      }
      return line;
    case HintKind::kReveal:
      return (english ? "To reveal: " : "\xC0 r\xE9v\xE9ler : ") + std::to_string(hint.number) +
             in + labelOf(grid, hint.cell);
    case HintKind::kWrong:
      line = english ? "Wrong numbers: " : "Nombres faux : ";
      for (std::size_t i = 0; i < hint.wrong.size(); ++i) {
        line += (i > 0 ? ", " : "") + labelOf(grid, hint.wrong[i]) + " (" +
                std::to_string(step.before.value(hint.wrong[i])) + ")";
      }
      return line;
    case HintKind::kWrongMarks:
      line = english ? "Wrong marks: " : "Marques fausses : ";
      for (std::size_t i = 0; i < hint.wrong.size(); ++i)
        line += (i > 0 ? ", " : "") + labelOf(grid, hint.wrong[i]);
      return line;
    case HintKind::kSolved:
      // A solved step has no line of its own and gives empty text.
      break;
  }
  return line;
}

}  // namespace

PathTexts pathTexts(const Grid& grid, const SolutionPath& path, bool english) {
  PathTexts texts;
  const HintRun& run = path.run;
  // The heading counts steps and reveals from the run, not the number of path entries, so lines
  // for wrong numbers or marks are not counted.
  const int count = run.steps + run.reveals;
  if (path.steps.empty()) {
    texts.heading = english ? "The grid is solved: no step is left."
                            : "La grille est r\xE9solue : il ne reste aucune \xE9tape.";
  } else {
    texts.heading =
        std::to_string(count) +
        (english ? (count == 1 ? " step" : " steps") + std::string(" from the position in play.")
                 : (count == 1 ? " \xE9tape" : " \xE9tapes") +
                       std::string(" depuis la position en cours."));
  }
  int n = 0;
  bool wrong = false;  // the path stops on the player's wrong numbers or marks
  for (const PathStep& step : path.steps) {
    // Reassigned on every step, so after the loop it reflects only the last step. Wrong lines are
    // left unnumbered, and the numbering of the other steps skips them.
    wrong = step.hint.kind == HintKind::kWrong || step.hint.kind == HintKind::kWrongMarks;
    texts.lines.push_back((wrong ? std::string() : std::to_string(++n) + ". ") +
                          pathLineOf(grid, step, english));
  }
  // uses is indexed by technique value, and techniques with no uses are skipped, e.g. "Pair: 2,
  // Chain: 1".
  for (int t = 0; t < std::ssize(run.uses); ++t) {
    if (run.uses[static_cast<std::size_t>(t)] == 0) continue;
    if (!texts.footer.empty()) texts.footer += ", ";
    texts.footer += std::string(techniqueTitle(static_cast<Technique>(t), english).view()) +
                    (english ? ": " : " : ") +
                    std::to_string(run.uses[static_cast<std::size_t>(t)]);
  }
  if (run.reveals > 0) {
    texts.footer += (texts.footer.empty() ? "" : ", ") +
                    std::string(english ? "revealed: "
                                        : "r\xE9v\xE9l\xE9"
                                          "es : ") +
                    std::to_string(run.reveals);
  }
  // The newline separates the counts from the closing sentence, and is added only when there are
  // counts.
  if (!texts.footer.empty()) texts.footer += '\n';
  // A solved run shows its score and the grade word for its hardest technique. Otherwise the
  // closing sentence says whether the path stopped on the player's errors or because the hints led
  // no further.
  if (run.solved) {
    texts.footer += (english ? "Score: " : "Score : ") + std::to_string(run.score) + " (" +
                    gradeWordOf(difficultyOf(run.hardest()), english) + ")";
  } else if (wrong) {
    texts.footer += english ? "The path stops at what is wrong: put it right first."
                            : "Le chemin s'arr\xEAte sur ce qui est faux : corrigez-le d'abord.";
  } else {
    texts.footer += english
                        ? "The path stops here: the hints lead no further."
                        : "Le chemin s'arr\xEAte l\xE0 : les indices ne m\xE8nent pas plus loin.";
  }
  return texts;
}

}  // namespace qiro
