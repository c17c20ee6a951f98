// The move history: records of placements and erasures with a cursor for Undo and Re-do.
#include "game/move_history.h"

#include <algorithm>
#include <vector>

#include "text/scratch.h"
#include "text/tokens.h"

namespace qiro {

namespace {

// A parsed history record: a marks move fills only marks, while a placement or erasure fills
// erasure, number, cell and the peers whose mark of that number the placement cleared.
struct Move {
  bool erasure = false;
  int number = 0;
  int cell = 0;
  std::vector<int> unmarked;
  std::vector<MarksChange> marks;  // a marks move
};

// A record starting with "m" is a run of cell,before,after triples; any other record is an
// optional "/" for an erasure, an optional "v", then number, cell and unmarked peers, so "/v3,12"
// parses as the erasure of 3 from cell 12.
Move parsed(TextView record) {
  Text rest(record);
  Move m;
  if (removePrefix(rest, "m")) {
    while (rest.isNotEmpty()) {
      MarksChange change;
      change.cell = popInteger(rest);
      change.before = static_cast<NumberSet>(popInteger(rest) & kAllNumbers);
      change.after = static_cast<NumberSet>(popInteger(rest) & kAllNumbers);
      m.marks.push_back(change);
    }
    return m;
  }
  m.erasure = removePrefix(rest, "/");
  removePrefix(rest, "v");
  m.number = popInteger(rest);
  m.cell = popInteger(rest);
  while (rest.isNotEmpty())
    m.unmarked.push_back(popInteger(rest));
  return m;
}

// Undo passes true to put back the marks a placement cleaned from its peers, and redo passes false
// to clear them again.
void setMarkOf(Grid& grid, const Move& m, bool on) {
  for (const int p : m.unmarked) {
    const NumberSet marks = grid.marksOf(p);
    const NumberSet mark = singleNumberSet(m.number);
    grid.setMarks(p, on ? marks | mark : marks & static_cast<NumberSet>(~mark));
  }
}

// placement is record, or record with the peers it unmarked after it.
bool samePlacement(TextView record, TextView placement) {
  const std::string_view r = record.view();
  const std::string_view p = placement.view();
  // The comma test keeps "v3,12" from matching "v3,125" while still matching "v3,12,5,7".
  return equalIgnoreCase(r, p) ||
         (r.size() > p.size() && r[p.size()] == ',' && equalIgnoreCase(r.substr(0, p.size()), p));
}

// One record undoes the other: the same text with "/" in front of one of them.
bool cancels(TextView a, TextView b) {
  const std::string_view x = a.view();
  const std::string_view y = b.view();
  const auto slashed = [](std::string_view s, std::string_view plain) {
    return s.size() == plain.size() + 1 && s.front() == '/' && equalIgnoreCase(s.substr(1), plain);
  };
  return slashed(x, y) || slashed(y, x);
}

}  // namespace

void MoveHistory::recordMove(MoveKind kind, int number, int cell, std::span<const int> unmarked) {
  // Records past the cursor are the undone ones; a new move drops them so Re-do cannot replay a
  // branch that no longer follows. Indices are 1-based, so removeAt(count) drops the last record.
  while (records_.count() > cursor_)
    records_.removeAt(records_.count());
  Text record;
  record.formatHash(kind == MoveKind::kErasure ? "/v#,#" : "v#,#", number, cell);
  for (const int p : unmarked)
    record.append(",", numberText(p));
  records_.append(std::move(record));
  cursor_ = records_.count();

  const int length = records_.count();
  // A placement directly followed by its own erasure, or the reverse, leaves nothing behind:
  // "v3,12" then "/v3,12" removes both records.
  if (length >= 2 && cancels(records_.item(length), records_.item(length - 1))) {
    records_.removeAt(length);
    records_.removeAt(length - 1);
  }

  // Older than the last three records, an erasure takes itself and the placements it
  // cancelled out of the history.
  const int older = records_.count() - 3;
  // Removals shrink the list while d walks down, so the count check skips positions that no longer
  // exist.
  for (int d = older; d >= 1; --d) {
    if (records_.count() < d || !startsWith(records_.item(d), "/")) continue;
    Text placement(records_.item(d));
    dropFront(placement, 1);
    records_.removeAt(d);
    for (int e = d - 1; e >= 1; --e) {
      if (samePlacement(*records_.item(e), placement)) records_.removeAt(e);
    }
  }
  // The removals above can leave the cursor past the end.
  cursor_ = std::min(cursor_, records_.count());
}

void MoveHistory::recordMarks(std::span<const MarksChange> changes) {
  if (changes.empty()) return;
  while (records_.count() > cursor_)
    records_.removeAt(records_.count());
  Text record("m");
  for (const MarksChange& change : changes) {
    // The record is only "m" before the first triple, so that triple gets no leading comma.
    record.append(record.length() > 1 ? "," : "", numberText(change.cell));
    record.append(",", numberText(change.before));
    record.append(",", numberText(change.after));
  }
  records_.append(std::move(record));
  cursor_ = records_.count();
}

void MoveHistory::undoMove(Grid& grid) {
  if (!canUndo()) return;
  // The cursor is the 1-based index of the last applied record; undo reverses that record and then
  // steps back. An undone erasure puts its number back, and an undone placement empties the cell.
  const Move m = parsed(records_.item(cursor_));
  --cursor_;
  for (const MarksChange& change : m.marks)
    grid.setMarks(change.cell, change.before);
  if (!m.marks.empty()) return;
  grid.setCellValue(m.cell, m.erasure ? m.number : 0);
  setMarkOf(grid, m, true);
}

void MoveHistory::redoMove(Grid& grid) {
  if (!canRedo()) return;
  // Redo steps forward first, then applies that record as it was first made.
  ++cursor_;
  const Move m = parsed(records_.item(cursor_));
  for (const MarksChange& change : m.marks)
    grid.setMarks(change.cell, change.after);
  if (!m.marks.empty()) return;
  grid.setCellValue(m.cell, m.erasure ? 0 : m.number);
  setMarkOf(grid, m, false);
}

void MoveHistory::clearHistory() {
  records_.clear();
  cursor_ = 0;
}

int MoveHistory::takeHistory(TextList& list) {
  list.clear();
  // The old cursor is returned so that restoreHistory can put the same position back.
  records_.moveAllTo(list);
  const int cursor = cursor_;
  cursor_ = 0;
  return cursor;
}

void MoveHistory::restoreHistory(int cursor, const TextList& list) {
  TextList copy;  // list may be this history's own records
  copy.appendAllFrom(list);
  records_ = std::move(copy);
  // The clamp keeps the cursor within 0..count whatever the caller passes.
  cursor_ = std::clamp(cursor, 0, records_.count());
}

}  // namespace qiro
