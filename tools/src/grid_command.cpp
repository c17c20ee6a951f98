// qiro-tool grid and load: builds a grid from definition tokens or from the collection and
// prints everything derived.
#include "arguments.h"
#include "content/grid_collection.h"
#include "game/grid.h"
#include "generator/grid_id.h"
#include "text/tokens.h"
#include "tools/tool.h"

namespace qiro {

namespace {

std::string_view labelOf(const TextList& list, int index) {
  return TextView(list.item(index)).view();
}

void printList(std::ostream& out, std::string_view keyword, const TextList& list) {
  out << keyword;
  for (const Text& label : list)
    out << " \"" << label.view() << '"';
  out << '\n';
}

// Prints a cell's label, position and peers, with its solution and clue when the solution map has
// an entry for that label.
void printCell(std::ostream& out, const Grid& grid, int c) {
  const std::string_view label = labelOf(grid.cellList(), c);
  out << "cell " << c << " \"" << label << "\" row=" << grid.topology().row(c)
      << " column=" << grid.topology().column(c) << " x=" << grid.cellX(c) << " y=" << grid.cellY(c)
      << " peers=";
  // Peers are listed until a 0 peer or kMaxPeers of them, whichever comes first.
  for (int k = 0; k < kMaxPeers && grid.peer(c, k) != 0; ++k)
    out << (k > 0 ? "," : "") << grid.peer(c, k);
  Text solution;
  if (getValue(grid.solutionMap(), label, solution) > 0) {
    // The map's value holds the solution first and then the clue, popped in that order.
    const int value = popInteger(solution);
    out << " solution=" << value << " clue=" << popInteger(solution);
  }
  out << '\n';
}

void printGrid(std::ostream& out, const Grid& grid) {
  out << "grid cells=" << grid.cellCount() << " hexagons=" << grid.hexagonCount()
      << " partial=" << grid.partialCount() << " touching=" << grid.touchingCount()
      << " holes=" << grid.holeList().count() << " boundary=" << grid.boundaryList().count()
      << " rows=" << grid.maxRow() << " columns=" << grid.maxColumn() << '\n';
  for (int c = 1; c <= grid.cellCount(); ++c)
    printCell(out, grid, c);
  // Indices past hexagonCount are partial hexagons: with 5 full ones, h = 7 is item 2 of the
  // partial list.
  for (int h = 1; h <= grid.allHexagonCount(); ++h) {
    const bool full = h <= grid.hexagonCount();
    const std::string_view label = full ? labelOf(grid.hexagonList(), h)
                                        : labelOf(grid.partialList(), h - grid.hexagonCount());
    const Point centre = grid.hexagonCentre(h);
    out << "hexagon " << h << " \"" << label << "\" " << (full ? "full" : "partial")
        << " x=" << centre.x << " y=" << centre.y << '\n';
  }
  printList(out, "links1", grid.links1());
  printList(out, "links2", grid.links2());
  printList(out, "holes", grid.holeList());
  printList(out, "boundary", grid.boundaryList());
}

// Everything the printout shows, at the hexagon size the grid has.
void deriveAll(Grid& grid) {
  grid.prepareForPlay();
}

}  // namespace

int runGridCommand(ToolArguments args, std::istream& /*in*/, std::ostream& out, std::ostream& err) {
  // Size and rotation are set on the grid before the definition is loaded into it.
  int size = 40;
  int rotation = 0;
  TextList definition;
  const NumberOption options[] = {
      {"--size", 2, 1000, &size},
      {"--rotation", -360, 360, &rotation},
  };
  if (!readDefinitionArguments("grid", args, options, definition, err)) return kToolUsageError;
  Grid grid;
  grid.setHexagonSize(size);
  grid.setRotation(rotation);
  grid.setfromgrivecdef(definition);
  deriveAll(grid);
  printGrid(out, grid);
  return kToolSuccess;
}

int runLoadCommand(ToolArguments args, std::istream& /*in*/, std::ostream& out, std::ostream& err) {
  if (args.size() != 1) {
    err << "usage: qiro-tool load KEY\n";
    return kToolUsageError;
  }
  // At the zoom step the game starts with, so the positions match qiro-tool grid's.
  Grid grid;
  Board board(grid);
  board.setCellSizePx(40);
  // A name that looks like a grid ID is read as one and gives its error text; any other name is
  // looked up among the built-in grids.
  if (looksLikeGridId(args.front())) {
    const GridIdReading reading = readGridId(args.front());
    if (!reading.content) {
      err << "qiro-tool load: " << gridIdErrorText(reading.error, true) << '\n';
      return kToolUsageError;
    }
    // The board keeps working on this same grid object, whose contents are replaced by the ID's
    // grid.
    grid = gridOf(*reading.content);
    board.setCellSizePx(40);
  } else if (!GridCollection().loadBuiltinGrid(board, args.front())) {
    err << "qiro-tool load: no built-in grid '" << args.front() << "'\n";
    return kToolUsageError;
  }
  deriveAll(board.grid());
  printGrid(out, board.grid());
  return kToolSuccess;
}

}  // namespace qiro
