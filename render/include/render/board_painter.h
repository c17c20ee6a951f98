// The board painter: the background pass (cell triangles and holes), the content pass
// (tint, numbers, links, mesh lines, outlined hexagons, cursor, clash, centres, pencil marks,
// pan arrows) and the selected hexagons.
#pragma once

#include <utility>
#include <vector>

#include "render/board.h"
#include "render/palette.h"
#include "render/pan_arrows.h"
#include "toolkit/drawing_context.h"

namespace qiro {

// Entry index of the board's touching-hexagon list, outlined in colour.
struct OutlinedHexagon {
  int index = 0;
  Colour colour = 0;
};

// What the painter needs of the shell, owned by the caller.
struct PaintState {
  ThemeKind theme = ThemeKind::kClassic;
  bool linkDisplay = false;  // show the peer links instead of the pencil marks
  bool rulesScreen = false;  // the rules pages show their boards without pencil marks
  PanArrows arrows;
  // Drawn by the content pass in this order over the mesh, under the centre dots and the
  // marks, so that no outline covers a mark.
  std::vector<OutlinedHexagon> outlines;
  // The cell whose hexagons are tinted lightly, so that its peers show (0 for none).
  int tintedCell = 0;
  // A refused number: the peer cell that holds it, ringed, and the entry of the
  // touching-hexagon list it shares with the cell clicked, outlined (0 for none).
  int clashCell = 0;
  int clashHexagon = 0;
  // The keyboard cursor's cell, outlined thick (0 for none).
  int cursorCell = 0;
  // A hint on show: its cell outlined, the touching-list entries of the hexagons that force
  // it tinted in place of the pointer's tint, and the cells that prove it ringed; the
  // player's numbers that differ from the solution are ringed in the clash's colour.
  struct Hint {
    int cell = 0;
    // A number with one corner left: the hexagon of that corner, outlined (0 for none).
    int cornerHexagon = 0;
    std::vector<int> hexagons{};
    std::vector<int> ringed{};
    bool wrongNumbers = false;
    // An elimination: the numbers ruled out of each cell, drawn crossed out in the hint's
    // colour where their marks go.
    std::vector<std::pair<int, NumberSet>> crossed{};
    // A chain: the cells it places after its assumption, in order, each with the number it
    // places (drawn in the hint's colour in place of the cell's marks, the link's place in
    // the chain beside it), and where it breaks, marked in the clash's colour: a cell
    // ringed, or a hexagon (an entry of the touching list) outlined.
    std::vector<std::pair<int, int>> links{};
    int brokenCell = 0;
    int brokenHexagon = 0;
  };
  Hint hint{};
  // The cells whose number a hint revealed, each ringed.
  std::vector<int> revealed{};
};

// Painting only reads the board: its grid must be ready (Grid::prepareForPlay since its
// last change). Each pass saves the context's origin, draws from the base origin and puts
// the origin back, so either pass may run without the other.
void paintBoardBackground(const Board& board, DrawingContext& context, const PaintState& state);
void paintBoardContent(const Board& board, DrawingContext& context, const PaintState& state);

// Entries of the touching-hexagon list, oldest first; 0 for none.
struct HexagonSelection {
  int oldest = 0;
  int previous = 0;
  int newest = 0;
};

// Outlines entry index of the board's touching-hexagon list in colour; an index that
// names no entry draws nothing.
void paintHexagonSelection(const Board& board, DrawingContext& context, int index, Colour colour);
// Oldest in orange, previous in green, newest in red, so red is on top; an entry that a
// newer one repeats is left out.
std::vector<OutlinedHexagon> selectionOutlines(const HexagonSelection& selection);

}  // namespace qiro
