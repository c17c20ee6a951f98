// The move history behind Undo and Re-do.
#pragma once

#include <span>

#include "game/grid.h"
#include "text/text_list.h"

namespace qiro {

enum class MoveKind { kPlacement, kErasure };

// A cell's pencil marks before and after a move that set them.
struct MarksChange {
  int cell = 0;
  NumberSet before = 0;
  NumberSet after = 0;
};

// Records "v5,12" (5 placed in cell 12) and "/v5,12" (5 erased from cell 12), oldest
// first, with a cursor: the number of records in effect. Records after the cursor are
// the ones Re-do applies again. A placement that took its number out of peers' pencil
// marks lists those peers after it: "v5,12,3,17". Marks set in one move, as a hint's
// elimination sets them, are "m" and each cell with its marks before and after, as sets:
// "m12,63,61,17,7,5".
class MoveHistory {
 public:
  // Drops the records after the cursor, appends the move, removes a move that undoes
  // the one before it, and compacts everything older than the last three records: an
  // erasure there goes, together with the earlier placements it cancelled. unmarked: the
  // peers whose mark of number a placement removed. A placement with such peers and its
  // erasure do not cancel while they are recent, since undoing both gives the marks back.
  void recordMove(MoveKind kind, int number, int cell, std::span<const int> unmarked = {});
  // Drops the records after the cursor and appends the marks move; nothing for no change.
  void recordMarks(std::span<const MarksChange> changes);
  // Both write cell values directly, without testing allowed sets or given flags; a
  // placement's unmarked peers get their mark back on undo and lose it again on redo.
  void undoMove(Grid& grid);
  void redoMove(Grid& grid);
  bool canUndo() const { return cursor_ > 0; }
  bool canRedo() const { return cursor_ < records_.count(); }
  void clearHistory();
  // Moves every record into list (which is emptied first) and answers the cursor.
  int takeHistory(TextList& list);
  // Copies list's records in and sets the cursor, clamped to their number.
  void restoreHistory(int cursor, const TextList& list);

  const TextList& records() const { return records_; }
  int cursor() const { return cursor_; }

 private:
  TextList records_;
  int cursor_ = 0;
};

}  // namespace qiro
