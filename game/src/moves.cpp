// The rule of play: allowed numbers, the move of a left click, and pencil marks.
#include "game/moves.h"

#include <array>
#include <vector>

namespace qiro {

namespace {

constexpr std::array<Tone, 2> kRefusalTones = {Tone{800, 5}, Tone{1200, 5}};
constexpr std::array<Tone, 3> kErasureTones = {Tone{250, 80}, Tone{200, 80}, Tone{150, 80}};
constexpr std::array<Tone, 1> kMarksClearedTones = {Tone{200, 50}};
constexpr std::array<Tone, 3> kSolvedTones = {Tone{800, 80}, Tone{1200, 35}, Tone{1600, 35}};

// The first peer of cell, in peer order, that holds n; 0 for none.
int peerHolding(const Grid& grid, int cell, int n) {
  // Numbers outside 1..6 are never in a cell, so they have no holder.
  if (n < 1 || n > 6) return 0;
  for (const int p : grid.topology().peers(cell)) {
    if (grid.cellValue(p) == n) return p;
  }
  return 0;
}

}  // namespace

// Placements, picks and set marks make no sound and get an empty span.
std::span<const Tone> tonesFor(PlayOutcome outcome) {
  switch (outcome) {
    case PlayOutcome::kRefused:
      return kRefusalTones;
    case PlayOutcome::kErased:
      return kErasureTones;
    case PlayOutcome::kMarksCleared:
      return kMarksClearedTones;
    case PlayOutcome::kSolved:
      return kSolvedTones;
    case PlayOutcome::kPlaced:
    case PlayOutcome::kPicked:
    case PlayOutcome::kMarksSet:
      break;
  }
  return {};
}

// Every allowed set is reset first, then each filled cell keeps only its own number and takes it
// out of its empty peers: a 4 in a cell leaves its empty peers without 4.
void recomputeAllowed(Grid& grid) {
  const int n = grid.cellCount();
  for (int c = 1; c <= n; ++c)
    grid.setAllowedSet(c, kAllNumbers);
  for (int c = 1; c <= n; ++c) {
    const int v = grid.cellValue(c);
    if (v <= 0) continue;
    grid.setAllowedSet(c, singleNumberSet(v));
    for (const int p : grid.topology().peers(c)) {
      if (grid.cellIsEmpty(p)) {
        grid.setAllowedSet(p, grid.allowedSet(p) & static_cast<NumberSet>(~singleNumberSet(v)));
      }
    }
  }
}

void runPostLoadSteps(Grid& grid) {
  recomputeAllowed(grid);
}

bool isAllowed(const Grid& grid, int cell, int n) {
  return hasNumber(grid.allowedSet(cell), n);
}

// Worked out afresh from the peers' values, unlike the stored allowed set, and whether or not the
// cell itself is filled.
NumberSet candidatesOf(const Grid& grid, int cell) {
  NumberSet held = 0;
  for (const int p : grid.topology().peers(cell)) {
    const int v = grid.cellValue(p);
    if (v >= 1 && v <= 6) held |= singleNumberSet(v);
  }
  return kAllNumbers & static_cast<NumberSet>(~held);
}

PlayResult playCurrent(Grid& grid, MoveHistory& history, int cell, int number,
                       PlayOptions options) {
  // The result stays a refusal carrying the requested number unless one of the branches below
  // succeeds.
  PlayResult result{PlayOutcome::kRefused, number};
  if (grid.cellRecord(cell) == nullptr) return result;  // a click beside every cell
  if (grid.cellIsEmpty(cell)) {
    if (isAllowed(grid, cell, number)) {
      grid.setCellValue(cell, number);
      std::vector<int> unmarked;
      // Each cleaned peer is recorded with the move, so undo can give the mark back.
      if (options.cleanMarks) {
        for (const int p : grid.topology().peers(cell)) {
          if (!hasNumber(grid.marksOf(p), number)) continue;
          toggleMark(grid, p, number);
          unmarked.push_back(p);
        }
      }
      history.recordMove(MoveKind::kPlacement, number, cell, unmarked);
      result.outcome = grid.allFilled() ? PlayOutcome::kSolved : PlayOutcome::kPlaced;
    } else if (number == 0 && anyMarks(grid)) {
      clearMarks(grid, cell);
      result.outcome = PlayOutcome::kMarksCleared;
    } else if (const int blocker = peerHolding(grid, cell, number); blocker != 0) {
      result.blockingCell = blocker;
      result.sharedHexagon = grid.topology().sharedUnit(cell, blocker);
    }
  } else if (grid.isGiven(cell)) {
    // A given cell is never changed; the click picks up its number instead.
    result.outcome = PlayOutcome::kPicked;
    result.currentNumber = grid.cellValue(cell);
  } else if (const int value = grid.cellValue(cell); value == number || number == 0) {
    grid.setCellValue(cell, 0);
    history.recordMove(MoveKind::kErasure, value, cell);
    result.outcome = PlayOutcome::kErased;
  }
  return result;
}

void toggleMark(Grid& grid, int cell, int n) {
  // XOR flips the one bit of n, so two toggles cancel.
  grid.setMarks(cell, grid.marksOf(cell) ^ singleNumberSet(n));
}

void clearMarks(Grid& grid, int cell) {
  grid.setMarks(cell, 0);
}

void clearAllMarks(Grid& grid) {
  for (int c = 1; c <= grid.cellCount(); ++c)
    clearMarks(grid, c);
}

bool hasPlayersMoves(const Grid& grid) {
  for (int c = 1; c <= grid.cellCount(); ++c) {
    // A mark anywhere or a filled cell that is not given counts as a move of the player.
    if (grid.marksOf(c) > 0 || (grid.cellIsFilled(c) && !grid.isGiven(c))) return true;
  }
  return false;
}

bool anyMarks(const Grid& grid) {
  for (int c = 1; c <= grid.cellCount(); ++c) {
    if (grid.marksOf(c) > 0) return true;
  }
  return false;
}

void markClick(Grid& grid, int cell, int k, MarkOptions options) {
  // With candidatesOnly, the first click on an unmarked empty cell marks every number its peers
  // leave: peers holding 2 and 5 give marks 1, 3, 4 and 6.
  const NumberSet fill =
      options.candidatesOnly && grid.cellIsEmpty(cell) ? candidatesOf(grid, cell) : kAllNumbers;
  // A cell its peers leave without candidates takes the toggle, so the click still shows.
  if (!options.toggleOnly && grid.marksOf(cell) == 0 && fill != 0) {
    grid.setMarks(cell, fill);
  } else {
    toggleMark(grid, cell, k);  // a k outside 1..6 names no mark and changes nothing
  }
}

void returnToGiven(Grid& grid) {
  for (int c = 1; c <= grid.cellCount(); ++c) {
    // Allowed sets are left empty for every cell until recomputeAllowed rebuilds them.
    if (!grid.isGiven(c)) grid.setCellValue(c, 0);
    grid.setAllowedSet(c, 0);
  }
}

}  // namespace qiro
