// The game as a screen reader reads it, through the toolkit's accessibility interfaces: the
// board as a table of cells with their texts, the focus on the keyboard's cell, the events a
// move sends, and the names of the column's controls and drawn parts in both languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "game/moves.h"
#include "game_fixture.h"
#include "platform/test_driver.h"
#include "shell/toolbar.h"

namespace qiro {
namespace {

using testing::AccessibleEventLog;
using testing::AccessibleEventRecord;
using testing::AccessibleNode;

// Depth first, the node itself included.
template <class Visit>
void walk(const AccessibleNode& node, const Visit& visit) {
  // The parent is visited before its children, so nodesOf lists the nodes in tree order, nested
  // ones included.
  visit(node);
  for (const AccessibleNode& child : node.children)
    walk(child, visit);
}

// Returns copies of the nodes, not pointers into the tree; the list is empty when no node has the
// role.
std::vector<AccessibleNode> nodesOf(const AccessibleNode& tree, std::string_view role) {
  std::vector<AccessibleNode> found;
  walk(tree, [&](const AccessibleNode& n) {
    if (n.role == role) found.push_back(n);
  });
  return found;
}

// Only the first node with the name is returned, so a later node with the same name is never seen;
// null when none matches.
const AccessibleNode* named(const std::vector<AccessibleNode>& nodes, std::string_view name) {
  for (const AccessibleNode& n : nodes) {
    if (n.name == name) return &n;
  }
  return nullptr;
}

class ScreenReader : public GameFixture {
 protected:
  // Returns a default node with no children when there are no tables or more than one. cellNode
  // then finds no cell, and a test fails on the cell's role instead of reading a wrong table.
  AccessibleNode table() {
    const std::vector<AccessibleNode> tables = nodesOf(testing::accessibleTree(window()), "table");
    return tables.size() == 1 ? tables.front() : AccessibleNode{};
  }
  // Cell c as the table shows it, found by the game's own row and column.
  AccessibleNode cellNode(int c) {
    // The game's rows and columns count from 1 and the table's from 0, so a cell the topology puts
    // at row 1, column 1 is looked for at table row 0, column 0.
    const int row = grid().topology().row(c) - 1;
    const int column = grid().topology().column(c) - 1;
    for (const AccessibleNode& n : table().children) {
      if (n.row == row && n.column == column) return n;
    }
    // The empty node has an empty role, which the callers' role checks reject.
    return {};
  }
  // The keyboard's cursor on an empty cell of the player's.
  int cursorOnEmptyCell() {
    // The cursor cell is read only after a first arrow press has put the cursor on a cell.
    key(Key::Right);
    // The search is bounded by the cell count, so it ends on a grid with no free cell.
    for (int step = 0; step < grid().cellCount(); ++step) {
      const int c = game->cursorCell();
      if (!grid().isGiven(c) && grid().cellIsEmpty(c)) return c;
      const int before = c;
      key(Key::Right);
      // When Right leaves the cursor where it was, the row has ended and Down goes on to the next
      // row.
      if (game->cursorCell() == before) key(Key::Down);
    }
    // 0 means no free cell was reached within the bounded steps.
    return 0;
  }
  // Events carry the table's 0-based row and column, so they are matched the same way cellNode
  // matches. The order of events does not matter.
  static bool told(const std::vector<AccessibleEventRecord>& events, std::string_view kind, int c,
                   const Grid& grid) {
    for (const AccessibleEventRecord& e : events) {
      if (e.kind == kind && e.row == grid.topology().row(c) - 1 &&
          e.column == grid.topology().column(c) - 1)
        return true;
    }
    return false;
  }
};

TEST_F(ScreenReader, TheBoardIsATableOfEveryCellAtItsRowAndColumn) {
  start();
  const AccessibleNode board = table();
  EXPECT_EQ(board.name, "Grille");
  EXPECT_EQ(board.rows, grid().topology().maxRow());
  EXPECT_EQ(board.columns, grid().topology().maxColumn());
  ASSERT_EQ(static_cast<int>(board.children.size()), grid().cellCount());
  for (std::size_t i = 0; i < board.children.size(); ++i)
    EXPECT_EQ(board.children[i].index, static_cast<int>(i));
  for (int c = 1; c <= grid().cellCount(); ++c) {
    const AccessibleNode cell = cellNode(c);
    ASSERT_EQ(cell.role, "cell") << "cell " << c;
    // The description uses the 1-based numbers, unlike the node's row and column.
    EXPECT_EQ(cell.description, "Ligne " + std::to_string(grid().topology().row(c)) + ", colonne " +
                                    std::to_string(grid().topology().column(c)));
  }
}

TEST_F(ScreenReader, ACellSaysWhatItHoldsAndHowTheGameShowsIt) {
  start();
  int given = 0;
  // The loop stops at the first given cell, because given then becomes nonzero.
  for (int c = 1; c <= grid().cellCount() && given == 0; ++c)
    given = grid().isGiven(c) ? c : 0;
  ASSERT_NE(given, 0);
  const int placed = emptyCell();
  // kIdErase plus a number selects that number, as the selector check at the end of this file
  // shows, and the click then places it.
  command(kIdErase + solutionOf(placed));
  click(cellPoint(placed));
  // Marks that keep the solution's number: no hint finds them wrong.
  const int marked = emptyCell(placed);
  // Picks a second mark other than the solution: if the solution is 1 the mark is 2, and otherwise
  // it is 1. The name lists marks in ascending order, hence the min and max below.
  const int other = solutionOf(marked) == 1 ? 2 : 1;
  session.toggleMark(marked, solutionOf(marked));
  session.toggleMark(marked, other);
  // A number its peers allow but the solution does not have.
  recomputeAllowed(grid());
  int wrong = 0;
  int wrongNumber = 0;
  // The search starts after marked; the cells before it are given or hold the placed number.
  // emptyCell returns 0 past the last cell, which ends the loop.
  for (int c = emptyCell(marked); c != 0 && wrong == 0; c = emptyCell(c)) {
    for (int n = 1; n <= 6 && wrong == 0; ++n) {
      if (n != solutionOf(c) && isAllowed(grid(), c, n)) {
        wrong = c;
        wrongNumber = n;
      }
    }
  }
  ASSERT_NE(wrong, 0);
  command(kIdErase + wrongNumber);
  click(cellPoint(wrong));
  ASSERT_EQ(grid().cellValue(wrong), wrongNumber);
  key(Key::H);  // the hint rings the wrong number
  ASSERT_TRUE(game->shownHint().has_value());

  const std::string givenNumber = std::to_string(grid().cellValue(given));
  const std::string placedNumber = std::to_string(solutionOf(placed));
  const std::string wrongText = std::to_string(wrongNumber);
  struct Case {
    int cell;
    std::string name;
    std::string value;
    bool readOnly;
  };
  // The expected names are French because a first start speaks French.
  for (const Case& want :
       {Case{given, givenNumber + ", donnée", givenNumber, true},
        Case{placed, placedNumber, placedNumber, false},
        Case{marked,
             "vide, marques " + std::to_string(std::min(other, solutionOf(marked))) + " " +
                 std::to_string(std::max(other, solutionOf(marked))),
             "", false},
        Case{wrong, wrongText + ", fausse", wrongText, false}}) {
    const AccessibleNode cell = cellNode(want.cell);
    EXPECT_EQ(cell.name, want.name) << "cell " << want.cell;
    EXPECT_EQ(cell.value, want.value) << "cell " << want.cell;
    EXPECT_EQ(cell.readOnly, want.readOnly) << "cell " << want.cell;
  }
}

TEST_F(ScreenReader, ARefusedNumberNamesTheCellInTheWay) {
  start();
  const int c = emptyCell();
  // A number a peer already holds.
  int peer = 0;
  // The peer list ends at the first 0 or at kMaxPeers entries.
  for (int k = 0; k < kMaxPeers && grid().peer(c, k) != 0 && peer == 0; ++k) {
    const int p = grid().peer(c, k);
    if (grid().cellValue(p) != 0) peer = p;
  }
  ASSERT_NE(peer, 0);
  // The peer's own number is selected and tried on c, so the move is refused and the peer is named
  // as the cell in the way.
  command(kIdErase + grid().cellValue(peer));
  click(cellPoint(c));
  EXPECT_TRUE(grid().cellIsEmpty(c));
  EXPECT_NE(cellNode(peer).name.find(", refusée"), std::string::npos) << cellNode(peer).name;
}

TEST_F(ScreenReader, TheFocusFollowsTheKeyboardsCursor) {
  start();
  // The log is made before the first key so it records the focus event that key sends.
  AccessibleEventLog log;
  key(Key::Right);
  const int first = game->cursorCell();
  ASSERT_NE(first, 0);
  const AccessibleNode focus = testing::accessibleFocus(window());
  EXPECT_EQ(focus.role, "cell");
  EXPECT_EQ(focus.row, grid().topology().row(first) - 1);
  EXPECT_EQ(focus.column, grid().topology().column(first) - 1);
  EXPECT_TRUE(focus.focused);
  // take() empties the log, so the check after Down sees only the events Down sent.
  EXPECT_TRUE(told(log.take(), "focus", first, grid()));

  key(Key::Down);
  const int second = game->cursorCell();
  ASSERT_NE(second, first);
  EXPECT_TRUE(told(log.take(), "focus", second, grid()));
  EXPECT_FALSE(cellNode(first).focused);
  EXPECT_TRUE(cellNode(second).focused);
}

TEST_F(ScreenReader, AMoveAndItsUndoTellTheNewValue) {
  start();
  AccessibleEventLog log;
  const int c = cursorOnEmptyCell();
  ASSERT_NE(c, 0);
  const std::string number = std::to_string(solutionOf(c));
  command(kIdErase + solutionOf(c));
  // Drops the events of selecting the number, so the events read next come from the Space alone.
  log.take();
  key(Key::Space);
  ASSERT_EQ(grid().cellValue(c), solutionOf(c));
  std::vector<AccessibleEventRecord> events = log.take();
  EXPECT_TRUE(told(events, "value", c, grid()));
  EXPECT_TRUE(told(events, "name", c, grid()));
  EXPECT_EQ(cellNode(c).value, number);

  // Undo must send a value event too, and the cell's name falls back to "vide".
  command(kIdUndo);
  ASSERT_TRUE(grid().cellIsEmpty(c));
  EXPECT_TRUE(told(log.take(), "value", c, grid()));
  EXPECT_EQ(cellNode(c).name, "vide");

  // Shift with a digit toggles a mark rather than placing the number.
  key(Key::Digit6, {.shift = true});  // a mark: the name changes, the value does not
  events = log.take();
  EXPECT_TRUE(told(events, "name", c, grid()));
  EXPECT_FALSE(told(events, "value", c, grid()));
  EXPECT_EQ(cellNode(c).name, "vide, marques 6");
}

TEST_F(ScreenReader, TheColumnIsNamedInThePlayersLanguage) {
  start();
  struct Case {
    bool english;
    std::string undo;
    std::string undoFace;
    std::string level;
    std::string selector3;
    std::string chrono;
  };
  for (const Case& want : {Case{false, "Défaire (Ctrl+Z)", "Bouton « < »", "Niveau ",
                                "Sélec. chiffre 3", "Temps passé sur cette grille"},
                           Case{true, "Undo (Ctrl+Z)", "Button \"<\"", "Level ", "Select number 3",
                                "Time spent on this grid"}}) {
    // The language is switched only when it differs; takeBoxes moves past any boxes the switch
    // showed.
    if (state().englishUi != want.english) {
      command(kIdLanguage);
      takeBoxes();
    }
    ASSERT_EQ(state().englishUi, want.english);
    // Selects 3 so that its selector is checked in the tree read next.
    command(kIdErase + 3);
    const AccessibleNode tree = testing::accessibleTree(window());
    // Kept: named() points into the list it is given.
    const std::vector<AccessibleNode> buttons = nodesOf(tree, "button");
    const AccessibleNode* undo = named(buttons, want.undo);
    ASSERT_NE(undo, nullptr) << want.undo;
    EXPECT_EQ(undo->description, want.undoFace);
    const AccessibleNode* three = named(buttons, want.selector3);
    ASSERT_NE(three, nullptr) << want.selector3;
    EXPECT_TRUE(three->checked);
    // The level text is the language's prefix followed by the shown level.
    EXPECT_NE(named(nodesOf(tree, "text"), want.level + std::to_string(grid().levels().shownLevel)),
              nullptr);
    // The chronometer is named by its time and described by what it counts.
    const TextField& chrono = *game->controls().field(ToolbarControl::kChrono);
    bool chronoFound = false;
    for (const AccessibleNode& n : nodesOf(tree, "text")) {
      if (n.description == want.chrono) {
        chronoFound = true;
        EXPECT_FALSE(n.name.empty());
        // The node is named by the field's text, or by its description while the field is empty.
        EXPECT_EQ(n.name, chrono.text().empty() ? want.chrono : chrono.text());
      }
    }
    EXPECT_TRUE(chronoFound);
    // Every control the column shows has a name.
    walk(tree, [](const AccessibleNode& n) {
      if (n.role == "button") {
        EXPECT_FALSE(n.name.empty()) << n.description;
      }
    });
  }
}

}  // namespace
}  // namespace qiro
