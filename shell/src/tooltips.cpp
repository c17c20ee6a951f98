// The tooltip texts and the tooltip's state.
#include "shell/tooltips.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "shell/shell_figures.h"
#include "shell/toolbar.h"
#include "text/scratch.h"

namespace qiro {

namespace {

// Texts are bytes of the Western European code page; a split literal keeps an accented
// letter's escape from swallowing the hex digit after it.
struct Wording {
  // The control or tip id the text belongs to; english and french are chosen by the language flag.
  int id;
  std::string_view english;
  std::string_view french;
};

// On the rules screen only these three texts are registered.
constexpr std::array<Wording, 3> kRulesWordings = {{
    {kIdReturn, "Return to the grid", "Retour \xE0 la grille"},
    {kIdPreviousPage, "Previous page",
     "Page pr\xE9"
     "c\xE9"
     "dente"},
    {kIdNextPage, "Next page", "Page suivante"},
}};

constexpr Wording kUndoWording{kIdUndo, "Undo",
                               "D\xE9"
                               "faire"};
constexpr Wording kBiggerWording{kIdBigger, "Bigger", "Agrandir"};
constexpr Wording kInfoWording{kIdInfo, "Information...", "Informations..."};
constexpr Wording kEraseWording{kIdErase, "Erase", "Effacer"};
// This id is not used: the numbers are added as kNumberBase + n with n appended, giving "Select
// number 1" to "Select number 6".
constexpr Wording kNumberWording{kIdFirstNumber, "Select number ", "S\xE9lec. chiffre "};
constexpr std::array<Wording, 7> kLaterWordings = {{
    {kIdPause, "Pause", "Pause"},
    {kIdSmaller, "Smaller", "Diminuer"},
    {kIdExit, "Exit", "Quitter"},
    {kIdRedo, "Re-do", "Refaire"},
    {kIdRules, "Game rules", "R\xE8gle du jeu"},
    {kIdFixed, "Return to fixed numbers", "Revenir aux valeurs fixes"},
    {kIdSave, "Save", "Enregistrer"},
}};
// The id 0 is not used; the loop supplies each grid button's id.
constexpr Wording kGridWording{0, "Select grid #", "S\xE9lec. grille "};
// Grid buttons by id, 30 to 34, and the grid each selects.
constexpr std::array<int, 5> kGridOfId = {5, 2, 4, 3, 1};
constexpr Wording kLanguageWording{kIdLanguage, "Language", "Langue"};
// What the places that only show something show.
constexpr std::array<Wording, 3> kShownWordings = {{
    {kTipLevel, "Level of this grid: click to choose another",
     "Niveau de cette grille : cliquer pour en choisir un autre"},
    {kTipHover, "Row R and column C of the cell under the mouse",
     "Ligne L et colonne C de la case sous la souris"},
    {kTipChrono, "Time spent on this grid", "Temps pass\xE9 sur cette grille"},
}};

// The key that does what a control does, after its name: "Undo (Ctrl+Z)".
struct KeyName {
  // Matched against every added id; a match appends the key in parentheses, in the chosen
  // language.
  int id;
  std::string_view english;
  std::string_view french;
};
constexpr std::array<KeyName, 10> kKeyNames = {{
    {kIdUndo, "Ctrl+Z", "Ctrl+Z"},
    {kIdRedo, "Ctrl+Y", "Ctrl+Y"},
    {kIdBigger, "+", "+"},
    {kIdSmaller, "-", "-"},
    {kIdExit, "Ctrl+Q", "Ctrl+Q"},
    {kIdRules, "F1", "F1"},
    {kIdSave, "Ctrl+S", "Ctrl+S"},
    {kIdReturn, "Escape",
     "\xC9"
     "chap"},
    {kIdPreviousPage, "Page Up",
     "Pg pr\xE9"
     "c."},
    {kIdNextPage, "Page Down", "Pg suiv."},
}};

// Every stored text passes through here, so showAt measures the padded form.
Text padded(TextView text) {
  Text padded;
  padded.assign("  ", text, "  ");
  return padded;
}

}  // namespace

// Each entry is the wording in the chosen language, then an optional number, then the key name if
// any, then padding; e.g. English undo gives "  Undo (Ctrl+Z)  ". The rules screen returns only
// its three entries.
std::vector<TooltipText> tooltipTexts(bool rulesScreen, bool english) {
  std::vector<TooltipText> texts;
  const auto add = [&](int id, const Wording& wording, int number) {
    Text text(english ? wording.english : wording.french);
    // A number of 0 means none; only the selector numbers and the grids pass a positive one.
    if (number > 0) text.append(numberText(number));
    for (const KeyName& key : kKeyNames) {
      if (key.id == id) text.append(" (", english ? key.english : key.french, ")");
    }
    texts.push_back({id, padded(text)});
  };
  if (rulesScreen) {
    for (const Wording& wording : kRulesWordings)
      add(wording.id, wording, 0);
    return texts;
  }
  for (const Wording& wording : {kUndoWording, kBiggerWording, kInfoWording, kEraseWording}) {
    add(wording.id, wording, 0);
  }
  for (int n = 1; n <= 6; ++n)
    add(kNumberBase + n, kNumberWording, n);
  for (const Wording& wording : kLaterWordings)
    add(wording.id, wording, 0);
  // E.g. i = 0 gives the id kIdGrid5 with "Select grid #5", and i = 4 gives kIdGrid5 + 4 with
  // "Select grid #1".
  for (std::size_t i = 0; i < kGridOfId.size(); ++i) {
    add(kIdGrid5 + static_cast<int>(i), kGridWording, kGridOfId[i]);
  }
  add(kLanguageWording.id, kLanguageWording, 0);
  for (const Wording& wording : kShownWordings)
    add(wording.id, wording, 0);
  return texts;
}

// A second text for the same id replaces the first.
void TooltipState::addText(int id, TextView text) {
  texts_[id] = padded(text);
}

void TooltipState::addTextWithNumber(int id, TextView text, int n) {
  Text numbered(text);
  numbered.append(numberText(n));
  addText(id, numbered);
}

void TooltipState::clearTexts() {
  texts_.clear();
  text_.clear();
  currentId_ = 0;
  shownId_ = 0;
}

// The popup is hidden and every text cleared before refilling, so a second call with other flags
// replaces the whole set.
void TooltipState::registerTexts(bool rulesScreen, bool english) {
  numberBase_ = kNumberBase;
  hide();
  clearTexts();
  // Already padded.
  for (TooltipText& entry : tooltipTexts(rulesScreen, english)) {
    texts_[entry.id] = std::move(entry.text);
  }
}

const Text* TooltipState::textOf(int id) const {
  const auto it = texts_.find(id);
  return it == texts_.end() ? nullptr : &it->second;
}

// The first hot rectangle holding the point wins, but a non-zero selectorDigit overrides it with
// that number's tip. A change of id hides the popup. It returns whether any tip applies.
bool TooltipState::checkPoint(int x, int y, int selectorDigit) {
  int id = 0;
  for (const HotRect& rect : hotRects_) {
    if (rect.contains(x, y)) {
      id = rect.id;
      break;
    }
  }
  if (selectorDigit != 0) id = numberBase_ + selectorDigit;
  if (id != currentId_) {
    hide();
    currentId_ = id;
  }
  return currentId_ != 0;
}

// A new id looks its text up; an unknown id resets currentId_, so nothing shows. The popup is
// placed at the point plus the offsets, two pixels wider than its field. It returns true only when
// it is newly placed.
bool TooltipState::showAt(int x, int y, const std::function<int(TextView)>& measure) {
  if (currentId_ != shownId_) {
    const Text* found = textOf(currentId_);
    if (found == nullptr) {
      currentId_ = 0;
      return false;
    }
    text_.assign(*found);
  }
  // Within one hot rectangle the popup stays where it appeared.
  if (visible_) return false;
  // The padding measures wider than it needs; a text too short for that keeps a 0 width.
  const int width = std::max(0, measure(text_) - 10);
  window_ = {x + offsetX_, y + offsetY_, width + 2, kTooltipHeight};
  field_ = {kTooltipFieldX, kTooltipFieldY, width, kTooltipFieldHeight};
  shownId_ = currentId_;
  visible_ = true;
  return true;
}

// Hot rectangles are added in column order, and checkPoint takes the first match. The fields'
// shared kIdField is swapped for their own tip ids. The level text, having no control, is added
// just before "-".
void registerHotRects(TooltipState& tooltip, const ToolbarColumn& column) {
  for (const ControlSpec& c : column.controls) {
    // The level text stands just above "-".
    if (c.which == ToolbarControl::kSmaller) {
      const LevelTextBox box = levelTextBox(column);
      tooltip.addHotRect({kTipLevel, box.left, box.right, box.top, box.bottom});
    }
    int id = c.id;
    if (c.which == ToolbarControl::kHover) id = kTipHover;
    if (c.which == ToolbarControl::kChrono) id = kTipChrono;
    tooltip.addHotRect({id, c.x, c.x + c.width, c.y, c.y + c.height});
  }
}

}  // namespace qiro
