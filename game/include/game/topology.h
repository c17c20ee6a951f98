// Topology: the structure of a board as integers, built once from its labels and never
// changed: cells, the hexagons that touch them as units of cell indexes, each cell's peers
// and units, the unit two cells share, rows and columns. Every algorithm that reads the
// board (the rules of play, the solver, the hints, the designer) reads this one table.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "text/text_list.h"

namespace qiro {

// Cells are numbered 1 to cellCount() in the plain order of their labels; units 1 to
// unitCount() are the entries of the touching list (every hexagon with a corner among the
// cells), in its order. Index 0 names nothing: every lookup of it, or of an index out of
// range, gives an empty span, 0 or false.
class Topology {
 public:
  // cells and touching sorted as the grid keeps them; a hexagon whose six corners are all
  // cells is full.
  static std::shared_ptr<const Topology> build(const TextList& cells, const TextList& touching);
  // A board with no cells.
  static const std::shared_ptr<const Topology>& empty();

  int cellCount() const { return cellCount_; }
  int unitCount() const { return static_cast<int>(unitStart_.size()) - 2; }

  // The other cells of the hexagons round c, ascending (at most twelve).
  std::span<const int> peers(int c) const { return slice(peerStart_, peerCells_, c); }
  bool arePeers(int a, int b) const {
    if (!namesCell(a) || !namesCell(b)) return false;
    const auto row = static_cast<std::size_t>(a) * peerWords_;
    const auto column = static_cast<std::size_t>(b);
    return (peerBits_[row + column / 64] >> (column % 64) & 1U) != 0;
  }
  // The cells among the corners of unit u, ascending.
  std::span<const int> cellsOf(int u) const { return slice(unitStart_, unitCells_, u); }
  // A full unit holds 1 to 6 once each; a partial one only never repeats a number.
  bool isFull(int u) const {
    const auto i = static_cast<std::size_t>(u);  // a negative u wraps past the end
    return i < full_.size() && full_[i] != 0;
  }
  // The units round cell c, ascending (one to three).
  std::span<const int> unitsOf(int c) const { return slice(cellUnitStart_, cellUnits_, c); }
  // The full units, ascending; their order is the order of the grid's hexagon list.
  std::span<const int> fullUnits() const { return fullUnits_; }
  // The unit two cells share: a full one first, then the first in order; 0 for none.
  int sharedUnit(int a, int b) const;

  // Row 1 at the top, column 1 at the left.
  int row(int c) const { return namesCell(c) ? rows_[static_cast<std::size_t>(c)] : 0; }
  int column(int c) const { return namesCell(c) ? columns_[static_cast<std::size_t>(c)] : 0; }
  int maxRow() const { return maxRow_; }
  int maxColumn() const { return maxColumn_; }

  // One unsigned comparison: these guard every lookup of the hints' inner loops.
  bool namesCell(int c) const {
    return static_cast<unsigned>(c) - 1U < static_cast<unsigned>(cellCount_);
  }
  bool namesUnit(int u) const {
    return static_cast<unsigned>(u) - 1U < static_cast<unsigned>(unitCount());
  }

 private:
  static std::span<const int> slice(const std::vector<int>& start, const std::vector<int>& items,
                                    int i) {
    // start holds an entry for 0 and one past the last: i names 1 to start.size() - 2.
    const auto k = static_cast<std::size_t>(i);
    if (k - 1 >= start.size() - 2) return {};
    const int* base = items.data();
    return {base + start[k], base + start[k + 1]};
  }

  int cellCount_ = 0;
  // Spans as offsets: item i runs from start[i] to start[i + 1]; entry 0 is empty.
  std::vector<int> peerStart_{0, 0};
  std::vector<int> peerCells_;
  std::vector<int> unitStart_{0, 0};
  std::vector<int> unitCells_;
  std::vector<int> cellUnitStart_{0, 0};
  std::vector<int> cellUnits_;
  std::vector<std::uint8_t> full_{0};
  std::vector<int> fullUnits_;
  // Bit b of row a, (cellCount + 1) bits a row rounded up to words.
  std::vector<std::uint64_t> peerBits_;
  std::size_t peerWords_ = 0;
  std::vector<int> rows_{0};
  std::vector<int> columns_{0};
  int maxRow_ = 0;
  int maxColumn_ = 0;
};

}  // namespace qiro
