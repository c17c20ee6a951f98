// PlayPosition: the state of play of a board, one record a cell: its number, whether it is
// given, its pencil marks, what its peers still allow, and the solution the level loaded.
// A small value, copied freely; the structure it is read against is the Topology.
#pragma once

#include <vector>

#include "game/number_set.h"

namespace qiro {

struct CellState {
  int value = 0;  // 0 when empty
  NumberSet allowed = 0;
  NumberSet marks = 0;
  bool given = false;
  int solution = 0;  // 0 when the grid gives none
  int clue = 0;      // percentage
  friend bool operator==(const CellState&, const CellState&) = default;
};

// Cells 1 to cellCount(); a number that names no cell reads as nothing and changes nothing.
class PlayPosition {
 public:
  PlayPosition() = default;
  explicit PlayPosition(int cellCount)
      : cells_(static_cast<std::size_t>(cellCount < 0 ? 0 : cellCount) + 1) {}

  int cellCount() const { return static_cast<int>(cells_.size()) - 1; }
  bool namesCell(int c) const { return c >= 1 && c <= cellCount(); }

  CellState* cell(int c) { return namesCell(c) ? &cells_[static_cast<std::size_t>(c)] : nullptr; }
  const CellState* cell(int c) const {
    return namesCell(c) ? &cells_[static_cast<std::size_t>(c)] : nullptr;
  }
  // A field of cell c, or its zero value when c names no cell.
  template <typename T>
  T field(int c, T CellState::*member) const {
    const CellState* state = cell(c);
    return state != nullptr ? state->*member : T{};
  }

  int value(int c) const { return field(c, &CellState::value); }
  bool isGiven(int c) const { return field(c, &CellState::given); }
  NumberSet marks(int c) const { return field(c, &CellState::marks); }
  NumberSet allowed(int c) const { return field(c, &CellState::allowed); }
  int solution(int c) const { return field(c, &CellState::solution); }
  bool isEmpty(int c) const { return namesCell(c) && value(c) <= 0; }
  bool isFilled(int c) const { return value(c) > 0; }

  friend bool operator==(const PlayPosition&, const PlayPosition&) = default;

 private:
  std::vector<CellState> cells_{1};
};

}  // namespace qiro
