// A window's accessible description and the interfaces made for it, for the platform's own
// sources.
#pragma once

#include <QAccessible>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "platform/accessible.h"

namespace qiro {

// Reads the view lazily, keeps one registered interface per table, cell and part while the
// view keeps their places, and turns each refresh's differences into events.
class AccessibleHost {
 public:
  using Place = std::pair<int, int>;  // row, column from 1

  AccessibleHost(QWidget* client, std::function<AccessibleView()> describe);
  ~AccessibleHost();
  AccessibleHost(const AccessibleHost&) = delete;
  AccessibleHost& operator=(const AccessibleHost&) = delete;

  QWidget* client() const { return client_.data(); }
  const AccessibleView& view() const;
  const AccessibleCell* cellAt(Place place) const;
  // The places that hold a cell, by row then column: the table's children in order.
  const std::vector<Place>& cellOrder() const {
    view();
    return order_;
  }
  int indexOfPlace(Place place) const;
  Place focusPlace() const;

  QAccessibleInterface* cell(Place place);
  QAccessibleInterface* focusCell();
  QAccessibleInterface* table();
  // The client's children after its controls: the table, when there is one, then the parts.
  int drawnCount() const;
  QAccessibleInterface* drawn(int index);
  int indexOfDrawn(const QAccessibleInterface* child) const;

  void refresh();

 private:
  void adopt(AccessibleView view) const;
  void dropCells();
  void dropDrawn();

  QPointer<QWidget> client_;
  std::function<AccessibleView()> describe_;
  // Read on demand from const accessors, which screen readers call.
  mutable AccessibleView view_;
  mutable bool described_ = false;
  mutable std::map<Place, std::size_t> places_;
  mutable std::vector<Place> order_;
  // Registered interfaces, made when first asked for.
  std::map<Place, QAccessible::Id> cells_;
  QAccessible::Id table_ = 0;
  std::vector<QAccessible::Id> parts_;
};

// Screen readers count as listening while a test records what they would be told: every event
// the windows' descriptions send goes to the recorder too (null: none).
void setAccessibilityRecorder(void (*recorder)(QAccessibleEvent*));

// Makes the client areas of windows answer with their drawn parts; once per program.
void installAccessibleFactory();

}  // namespace qiro
