// The board, the column's drawn parts and its controls, worded for a screen reader.
#include "shell/board_description.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "game/number_set.h"
#include "shell/main_window.h"
#include "shell/number_selector.h"
#include "shell/shell_figures.h"
#include "shell/shell_state.h"
#include "shell/tooltips.h"

namespace qiro {

namespace {

// Texts are bytes of the Western European code page.
std::string_view say(bool english, std::string_view en, std::string_view fr) {
  // Every worded piece in this file goes through here, so the one english flag a caller passes
  // picks the language of the whole view.
  return english ? en : fr;
}

// A linear scan, run once per list for each cell described, so its cost grows with the list's
// length times the cell count.
bool holds(const std::vector<int>& cells, int c) {
  return std::ranges::find(cells, c) != cells.end();
}

// A tooltip without the blanks that pad it in its popup.
std::string trimmed(TextView padded) {
  // Stripping only moves the ends of the view; the string is copied once, at the end. An all-blank
  // tooltip comes back empty.
  std::string_view text = padded.view();
  while (text.starts_with(' '))
    text.remove_prefix(1);
  while (text.ends_with(' '))
    text.remove_suffix(1);
  return std::string(text);
}

// Every tooltip of both screens by id, in one language.
std::map<int, std::string> tooltipsById(bool english) {
  std::map<int, std::string> texts;
  // The pass with rules true runs second, so where both passes give the same id, its text is the
  // one kept.
  for (const bool rules : {false, true}) {
    for (const TooltipText& t : tooltipTexts(rules, english))
      texts[t.id] = trimmed(t.text);
  }
  return texts;
}

// A square of side 2*half centred on the point: centre (100, 50) with half 8 gives x 92, y 42,
// width and height 16.
Rect around(DevicePoint centre, int half) {
  return {centre.x - half, centre.y - half, 2 * half, 2 * half};
}

}  // namespace

AccessibleCell describeCell(const Grid& grid, int c, const BoardShown& shown, DevicePoint origin,
                            bool english) {
  const Topology& topology = grid.topology();
  AccessibleCell cell{.row = topology.row(c), .column = topology.column(c)};
  cell.value = grid.cellValue(c);
  cell.readOnly = grid.isGiven(c);
  std::string& name = cell.name;
  // A cell with a value is named by its number alone, so only empty cells get the word for empty.
  name = cell.value != 0 ? std::to_string(cell.value) : std::string(say(english, "empty", "vide"));
  if (cell.readOnly)
    name += say(english, ", given",
                ", donn\xE9"
                "e");
  // Marks are read only for empty cells; a filled cell gets a set equal to 0, which the test below
  // takes as no marks.
  const NumberSet marks = cell.value == 0 ? grid.marksOf(c) : NumberSet{0};
  if (marks != 0) {
    name += say(english, ", marks", ", marques");
    // Marks are listed in rising order, so marks 5 and 2 add ", marks 2 5" in English.
    for (int n = 1; n <= kHighestNumber; ++n) {
      if (hasNumber(marks, n)) name += " " + std::to_string(n);
    }
  }
  if (holds(shown.wrongCells, c)) name += say(english, ", wrong", ", fausse");
  if (holds(shown.wrongMarkCells, c)) name += say(english, ", wrong marks", ", marques fausses");
  if (c == shown.clashCell)
    name += say(english, ", refused",
                ", refus\xE9"
                "e");
  cell.description = std::string(say(english, "Row ", "Ligne ")) + std::to_string(cell.row) +
                     std::string(say(english, ", column ", ", colonne ")) +
                     std::to_string(cell.column);
  // Board y grows upward and device y downward, hence the subtraction: origin (200, 300) and a
  // cell at (40, 60) give centre (240, 240).
  const DevicePoint centre{origin.x + grid.cellX(c), origin.y - grid.cellY(c)};
  // The rect is a small square at the centre, not the hexagon: size 40 gives half 10 and a 20 px
  // square, while size 12 gives 3, raised to 4.
  cell.rect = around(centre, std::max(grid.hexagonSize() / 4, 4));
  return cell;
}

AccessibleView describeBoard(const Grid& grid, const BoardShown& shown, DevicePoint origin,
                             const ToolbarColumn& column, const PanelShown& panel, bool english) {
  AccessibleView view{
      .tableName = std::string(say(english, "Board", "Grille")),
      .tableDescription = std::string(
          say(english,
              "Arrows move between cells, Space places the selected number, Delete erases, "
              "Shift and a digit sets or clears a mark",
              "Les fl\xE8"
              "ches changent de case, Espace place le chiffre choisi, Suppr efface, "
              "Maj et un chiffre posent ou \xF4"
              "tent une marque")),
      .rows = grid.topology().maxRow(),
      .columns = grid.topology().maxColumn(),
      .highestValue = kHighestNumber};
  // Cell ids run from 1 to cellCount, so view.cells[i] describes cell i + 1.
  for (int c = 1; c <= grid.cellCount(); ++c)
    view.cells.push_back(describeCell(grid, c, shown, origin, english));
  // An empty board leaves tableRect as the view was built.
  if (!view.cells.empty()) {
    Rect& box = view.tableRect;
    // Every cell square has the same size on one grid, so the largest x also gives the rightmost
    // right edge, and the largest y the lowest bottom edge.
    const auto [left, right] =
        std::ranges::minmax(view.cells, {}, [](const AccessibleCell& c) { return c.rect.x; });
    const auto [top, bottom] =
        std::ranges::minmax(view.cells, {}, [](const AccessibleCell& c) { return c.rect.y; });
    box = {left.rect.x, top.rect.y, right.rect.x + right.rect.width - left.rect.x,
           bottom.rect.y + bottom.rect.height - top.rect.y};
  }
  view.focusRow = grid.topology().row(shown.cursorCell);
  view.focusColumn = grid.topology().column(shown.cursorCell);

  // Built afresh on each call; at() throws std::out_of_range for an id the map lacks.
  const std::map<int, std::string> tips = tooltipsById(english);
  // The level box comes as four edges and is turned into x, y, width and height.
  const LevelTextBox level = levelTextBox(column);
  view.parts.push_back(
      {.role = AccessibleRole::kText,
       .name = std::string(say(english, "Level ", "Niveau ")) + std::to_string(panel.shownLevel),
       .description = tips.at(kTipLevel),
       .rect = {level.left, level.top, level.right - level.left, level.bottom - level.top}});
  std::string selected = std::string(say(english, "Selected number: ", "Chiffre choisi : ")) +
                         std::to_string(panel.selectedNumber);
  // Number 0 is the eraser, read as "Selected number: 0, erase".
  if (panel.selectedNumber == 0) selected += say(english, ", erase", ", effacer");
  view.parts.push_back({.role = AccessibleRole::kText,
                        .name = selected,
                        .description = std::string(say(english, "Tab selects the next number",
                                                       "Tab choisit le chiffre suivant")),
                        .rect = around({kToolbarCentreX, column.selectedTextY}, 12)});
  // The six numbers in their own order, 1 to 6, whatever their places round the selector.
  for (int n = 1; n <= kHighestNumber; ++n) {
    // Counts sectors up from 0 until one shows n, since a sector's place round the selector need
    // not match its number.
    int sector = 0;
    while (selectorDigit(sector) != n)
      ++sector;
    // The label point is relative to the selector's centre with y upward, so it is subtracted from
    // the column's y, as with the cells.
    const Point at = sectorLabelPoint(sector);
    view.parts.push_back(
        {.role = AccessibleRole::kButton,
         .name = tips.at(kNumberBase + n),
         .description = std::string(say(english, "Key ", "Touche ")) + std::to_string(n),
         .checked = panel.selectedNumber == n,
         .rect = around({kToolbarCentreX + at.x, column.selectorCentreY - at.y}, 8)});
  }
  return view;
}

void describeControls(const ColumnControls& controls, const ToolbarColumn& column, bool english) {
  const std::map<int, std::string> tips = tooltipsById(english);
  for (const ControlSpec& c : column.controls) {
    // The chronometer field is described by its own tip and every other field by the hover tip;
    // the name is the field's current text, or that tip while the field is empty.
    if (TextField* field = controls.field(c.which)) {
      const std::string& tip = tips.at(c.which == ToolbarControl::kChrono ? kTipChrono : kTipHover);
      const std::string& shown = field->text();
      setAccessibleText(*field, shown.empty() ? tip : shown, tip);
    } else if (PushButton* button = controls.button(c.which)) {
      const auto tip = tips.find(c.id);
      const std::string face = std::string(say(english, "Button \"", "Bouton \xAB ")) +
                               std::string(c.label) + std::string(say(english, "\"", " \xBB"));
      // A button with a tooltip is named by it; otherwise its quoted label is the name, and the
      // label is always the description.
      setAccessibleText(*button, tip != tips.end() ? tip->second : face, face);
    }
  }
}

AccessibleView MainWindow::accessibleView() const {
  // Only the playing screen has a board to describe; other screens get an empty view.
  if (state_.screenMode != kPlayingScreen) return {};
  // While a preview shows a step, its grid is described rather than the session's.
  const Grid& grid = preview_ ? preview_->grid : session_.grid;
  BoardShown shown{.cursorCell = cursorCell_, .clashCell = clashCell_};
  // Both lists fill from the same hint_->wrong, and the hint's one kind decides which.
  if (hint_ && hint_->kind == HintKind::kWrong) shown.wrongCells = hint_->wrong;
  if (hint_ && hint_->kind == HintKind::kWrongMarks) shown.wrongMarkCells = hint_->wrong;
  return describeBoard(
      grid, shown, {layout_.originX, layout_.originY}, column_,
      {.shownLevel = grid.levels().shownLevel, .selectedNumber = state_.selectedNumber},
      state_.englishUi);
}

}  // namespace qiro
