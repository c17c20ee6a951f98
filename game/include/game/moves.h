// The rule of play: allowed numbers, the move of a left click, pencil marks.
#pragma once

#include <span>

#include "game/grid.h"
#include "game/move_history.h"

namespace qiro {

// What a click did. The shell turns it into sounds, cursors and a repaint.
enum class PlayOutcome {
  kPlaced,        // the number went into an empty cell
  kSolved,        // ... and it was the last empty cell
  kRefused,       // nothing changed
  kErased,        // a player's number was taken out
  kMarksCleared,  // the eraser on an empty cell cleared its pencil marks
  kPicked,        // a given cell's number became the current number
  kMarksSet,      // a hint's elimination gave its cells their marks
};

struct PlayResult {
  PlayOutcome outcome = PlayOutcome::kRefused;
  int currentNumber = 0;  // the current number after the move
  // Refused because a peer holds the number: that peer, and the entry of the grid's
  // touching-hexagon list both cells are corners of (0 for none).
  int blockingCell = 0;
  int sharedHexagon = 0;
};

// A tone of a frequency, for a duration.
struct Tone {
  int hertz = 0;
  int milliseconds = 0;
  friend bool operator==(const Tone&, const Tone&) = default;
};
// The tones an outcome calls for, in order; none for a placement or a pick. The tones of
// a solved grid are played by the paint that follows the move.
std::span<const Tone> tonesFor(PlayOutcome outcome);

// Every empty cell allows the numbers no peer holds; a filled cell allows its own.
void recomputeAllowed(Grid& grid);
// What follows reading a definition into a grid: its cell records and peer table when
// missing, then fresh allowed sets.
void runPostLoadSteps(Grid& grid);
bool isAllowed(const Grid& grid, int cell, int n);
// The numbers no peer of cell holds, whatever its allowed set says.
NumberSet candidatesOf(const Grid& grid, int cell);

// What a left click does beyond the original rules; each is off by default.
struct PlayOptions {
  // A placement takes its number out of the peers' pencil marks, recorded with the move
  // so that undo puts them back.
  bool cleanMarks = false;
};
// The move of a left click on cell with the current number (0 is the eraser). The
// allowed sets must be fresh (recomputeAllowed). Placements and erasures are recorded
// in history.
PlayResult playCurrent(Grid& grid, MoveHistory& history, int cell, int number,
                       PlayOptions options = {});

void toggleMark(Grid& grid, int cell, int n);
void clearMarks(Grid& grid, int cell);
void clearAllMarks(Grid& grid);
bool anyMarks(const Grid& grid);
// Whether the player has done anything on the grid: a number of theirs or a pencil mark.
bool hasPlayersMoves(const Grid& grid);
// What a right click does; the defaults are the original rule.
struct MarkOptions {
  // Every right click toggles one mark.
  bool toggleOnly = false;
  // An empty cell without marks gets its candidates rather than all six.
  bool candidatesOnly = false;
};
// The right-click rule: a cell without marks gets all six (or, with candidatesOnly and
// the cell empty, its candidates) unless toggleOnly is set; otherwise mark k (1 to 6;
// anything else is no mark) is toggled.
void markClick(Grid& grid, int cell, int k, MarkOptions options);
// Empties every cell that is not given and every allowed set; marks stay.
void returnToGiven(Grid& grid);

}  // namespace qiro
