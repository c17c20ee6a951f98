// What a screen reader reads of what a window draws itself: a table of cells (a board) and
// the parts drawn beside it, handed over as plain values. The window tells screen readers
// what changed from one description to the next. Texts are Windows-1252 bytes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace qiro {

class Window;
class PushButton;
class TextField;

// One cell of the table, at its row and column counted from 1; a table may have places with
// no cell. Its value is a number, 0 for none.
struct AccessibleCell {
  int row = 0;
  int column = 0;
  std::string name{};
  std::string description{};
  int value = 0;
  bool readOnly = false;
  Rect rect{};  // client coordinates
  friend bool operator==(const AccessibleCell&, const AccessibleCell&) = default;
};

enum class AccessibleRole { kButton, kText };

// A part drawn on the window that acts or shows something, not a control of its own.
struct AccessiblePart {
  AccessibleRole role = AccessibleRole::kText;
  std::string name{};
  std::string description{};
  bool checked = false;  // a button standing for the choice in force
  Rect rect{};
  friend bool operator==(const AccessiblePart&, const AccessiblePart&) = default;
};

// Everything a window draws that a screen reader reads; no table when it has no rows.
struct AccessibleView {
  std::string tableName{};
  std::string tableDescription{};
  Rect tableRect{};
  int rows = 0;
  int columns = 0;
  int highestValue = 0;                 // a cell's value runs from 0 to it
  std::vector<AccessibleCell> cells{};  // any order; one a place
  // The cell with the keyboard, 0 for none.
  int focusRow = 0;
  int focusColumn = 0;
  std::vector<AccessiblePart> parts{};
};

// The window asks describe for its view when a screen reader first reads it and at each
// refresh; describe must stay callable while the window lives.
void setAccessibleView(Window& window, std::function<AccessibleView()> describe);
// Describes the view again and tells screen readers what changed: a cell's name, value,
// description or read-only state, the cell with the keyboard, a part's name or check, a new
// table. Does nothing while no screen reader listens.
void refreshAccessibleView(Window& window);
// Whether an assistive technology (or a test's recorder) reads the program.
bool accessibilityActive();

// The name and description a screen reader gives a control; the same texts again change
// nothing.
void setAccessibleText(PushButton& button, std::string_view name, std::string_view description);
void setAccessibleText(TextField& field, std::string_view name, std::string_view description);

}  // namespace qiro
