// The accessible side of a window's client area: the table of cells and the parts it draws,
// as Qt's accessibility interfaces, and the events that tell screen readers of a change.
#include "platform/accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPushButton>
#include <QWindow>
#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "accessible_impl.h"
#include "controls_impl.h"
#include "platform/controls.h"
#include "platform/window.h"
#include "qt_convert.h"
#include "window_impl.h"

namespace qiro {

namespace {

using Place = std::pair<int, int>;  // row, column from 1

void (*recorder)(QAccessibleEvent*) = nullptr;

// Maps a rectangle in client coordinates to the screen. For example, a cell at (10, 20) sized
// 30×40 on a client whose origin is at screen point (100, 200) gives (110, 220, 30, 40). Once the
// client widget is gone, it returns an empty rectangle.
QRect screenRect(const QWidget* client, const Rect& r) {
  if (client == nullptr) return {};
  return {client->mapToGlobal(QPoint(r.x, r.y)), QSize(r.width, r.height)};
}

// Id 0 marks an interface that was never registered or has been dropped, so it answers null
// without asking the registry.
QAccessibleInterface* interfaceOf(QAccessible::Id id) {
  return id == 0 ? nullptr : QAccessible::accessibleInterface(id);
}

// The recorder sees each event before the toolkit passes it on to screen readers.
void send(QAccessibleEvent& event) {
  if (recorder != nullptr) recorder(&event);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

// The client area's own interface: its controls, then the table, then the drawn parts.
class ClientAccessible : public QAccessibleWidget {
 public:
  // Holds the window's state only weakly. After the window is destroyed, host() is null and the
  // client answers with its controls alone.
  explicit ClientAccessible(ClientWidget* client)
      : QAccessibleWidget(client, QAccessible::Client), window_(client->windowImpl()) {}

  // Locks on every call because the host can be replaced by setAccessibleView or disappear with
  // the window.
  AccessibleHost* host() const {
    const std::shared_ptr<Window::Impl> window = window_.lock();
    return window ? window->accessible.get() : nullptr;
  }
  // The child widgets (buttons, fields) the base class already knows about. They come first among
  // the children.
  int controlCount() const { return QAccessibleWidget::childCount(); }

  // For example, 2 controls plus a table and 3 parts gives 2 + 1 + 3 = 6 children.
  int childCount() const override {
    const AccessibleHost* h = host();
    return controlCount() + (h != nullptr ? h->drawnCount() : 0);
  }
  // Indices past the controls are shifted into the host's drawn list. With 2 controls, index 3
  // becomes drawn(1): the first part when there is a table.
  QAccessibleInterface* child(int index) const override {
    if (index < controlCount()) return QAccessibleWidget::child(index);
    AccessibleHost* h = host();
    return h != nullptr ? h->drawn(index - controlCount()) : nullptr;
  }
  // Drawn elements are tried first. Anything the host does not know falls back to the base class's
  // search among the controls.
  int indexOfChild(const QAccessibleInterface* child) const override {
    const AccessibleHost* h = host();
    const int drawn = h != nullptr ? h->indexOfDrawn(child) : -1;
    return drawn >= 0 ? controlCount() + drawn : QAccessibleWidget::indexOfChild(child);
  }
  // Searches from the last child down, so a part drawn over the table wins, and the table wins
  // over a control it overlaps.
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = childCount() - 1; i >= 0; --i) {
      QAccessibleInterface* c = child(i);
      if (c != nullptr && c->rect().contains(x, y)) return c;
    }
    return nullptr;
  }
  // A cell is reported as focused only while the client widget itself has the keyboard focus.
  // Otherwise, the focus lies with a control.
  QAccessibleInterface* focusChild() const override {
    AccessibleHost* h = host();
    if (h != nullptr && widget()->hasFocus()) {
      if (QAccessibleInterface* cell = h->focusCell()) return cell;
    }
    return QAccessibleWidget::focusChild();
  }

 private:
  std::weak_ptr<Window::Impl> window_;
};

namespace {

// What every drawn element shares: its host, its parent (the client) and its window.
class DrawnAccessible : public QAccessibleInterface {
 public:
  // Keeps a reference to the host. The host's destructor deletes every interface it registered, so
  // no drawn element outlives it through the registry.
  explicit DrawnAccessible(AccessibleHost& host) : host_(host) {}
  // No object backs a drawn element. It exists only as an interface.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    const QWidget* client = host_.client();
    return client != nullptr ? client->window()->windowHandle() : nullptr;
  }
  // Parts and the table hang under the client's interface. Cells override this to answer the
  // table.
  QAccessibleInterface* parent() const override {
    return host_.client() != nullptr ? QAccessible::queryAccessibleInterface(host_.client())
                                     : nullptr;
  }
  // Texts come only from the description, so writes from a screen reader are ignored.
  void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}

 protected:
  AccessibleHost& host_;
};

// A cell or a part: nothing inside.
class LeafAccessible : public DrawnAccessible {
 public:
  using DrawnAccessible::DrawnAccessible;
  QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
};

// Identified by its row and column rather than by a position in the list. It reads whatever cell
// now stands at its place and turns invalid when the place leaves the view.
class CellAccessible : public LeafAccessible,
                       public QAccessibleTableCellInterface,
                       public QAccessibleValueInterface {
 public:
  CellAccessible(AccessibleHost& host, Place place) : LeafAccessible(host), place_(place) {}

  const AccessibleCell* cell() const { return host_.cellAt(place_); }
  bool isValid() const override { return cell() != nullptr; }
  QAccessibleInterface* parent() const override { return table(); }
  QString text(QAccessible::Text t) const override {
    const AccessibleCell* c = cell();
    if (c == nullptr) return {};
    if (t == QAccessible::Name) return qtString(c->name);
    if (t == QAccessible::Description) return qtString(c->description);
    // A zero value reads as an empty text. A value of 8 reads as "8".
    if (t == QAccessible::Value) return c->value != 0 ? QString::number(c->value) : QString();
    return {};
  }
  QRect rect() const override {
    const AccessibleCell* c = cell();
    return c != nullptr ? screenRect(host_.client(), c->rect) : QRect();
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  // Focus is a comparison of this place with the view's focus row and column. No flag is stored
  // per cell.
  QAccessible::State state() const override {
    QAccessible::State s;
    const AccessibleCell* c = cell();
    if (c == nullptr) {
      s.invalid = true;
      return s;
    }
    s.focusable = true;
    s.readOnly = c->readOnly;
    s.focused = host_.focusPlace() == place_;
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TableCellInterface)
      return static_cast<QAccessibleTableCellInterface*>(this);
    if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return nullptr;
  }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  // Places count from 1, while the table interface counts from 0. Place (2, 3) has rowIndex 1 and
  // columnIndex 2.
  int columnIndex() const override { return place_.second - 1; }
  int rowIndex() const override { return place_.first - 1; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return host_.table(); }

  // Answers 0 once the cell has left the view.
  QVariant currentValue() const override {
    const AccessibleCell* c = cell();
    return c != nullptr ? c->value : 0;
  }
  void setCurrentValue(const QVariant& /*value*/) override {}  // moves are the game's keys
  QVariant maximumValue() const override { return host_.view().highestValue; }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return 1; }

 private:
  Place place_;
};

// Valid only while the view has at least one row. drawn() and table() leave out the table
// otherwise.
class TableAccessible : public DrawnAccessible, public QAccessibleTableInterface {
 public:
  using DrawnAccessible::DrawnAccessible;

  bool isValid() const override { return host_.view().rows > 0; }
  // Returns the first cell, in the view's own order, whose screen rectangle holds the point. It
  // asks the host for its interface, which registers one on first use.
  QAccessibleInterface* childAt(int x, int y) const override {
    for (const AccessibleCell& c : host_.view().cells) {
      if (screenRect(host_.client(), c.rect).contains(x, y)) return host_.cell({c.row, c.column});
    }
    return nullptr;
  }
  // Children follow cellOrder: row, then column. Indices outside it answer null.
  QAccessibleInterface* child(int index) const override {
    const std::vector<Place>& order = host_.cellOrder();
    if (index < 0 || index >= static_cast<int>(order.size())) return nullptr;
    return host_.cell(order[static_cast<std::size_t>(index)]);
  }
  int childCount() const override { return static_cast<int>(host_.cellOrder().size()); }
  // Recovers the 1-based place from the cell interface's 0-based indices. An interface that is not
  // a table cell gives -1.
  int indexOfChild(const QAccessibleInterface* child) const override {
    const QAccessibleTableCellInterface* c =
        child != nullptr ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
    return c != nullptr ? host_.indexOfPlace({c->rowIndex() + 1, c->columnIndex() + 1}) : -1;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return qtString(host_.view().tableName);
    if (t == QAccessible::Description) return qtString(host_.view().tableDescription);
    return {};
  }
  QRect rect() const override { return screenRect(host_.client(), host_.view().tableRect); }
  QAccessible::Role role() const override { return QAccessible::Table; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.readOnly = true;
    return s;
  }
  QAccessibleInterface* focusChild() const override { return host_.focusCell(); }
  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                            : nullptr;
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  // Converts 0-based table indices into the host's 1-based places.
  QAccessibleInterface* cellAt(int row, int column) const override {
    return host_.cell({row + 1, column + 1});
  }
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int /*column*/) const override { return {}; }
  QString rowDescription(int /*row*/) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return host_.view().columns; }
  int rowCount() const override { return host_.view().rows; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int /*column*/) const override { return false; }
  bool isRowSelected(int /*row*/) const override { return false; }
  bool selectRow(int /*row*/) override { return false; }
  bool selectColumn(int /*column*/) override { return false; }
  bool unselectRow(int /*row*/) override { return false; }
  bool unselectColumn(int /*column*/) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent* /*event*/) override {}
};

// Identified by its index in the view's parts. It turns invalid if a later view has fewer parts.
class PartAccessible : public LeafAccessible {
 public:
  PartAccessible(AccessibleHost& host, std::size_t index) : LeafAccessible(host), index_(index) {}

  const AccessiblePart* part() const {
    const std::vector<AccessiblePart>& parts = host_.view().parts;
    return index_ < parts.size() ? &parts[index_] : nullptr;
  }
  bool isValid() const override { return part() != nullptr; }
  QString text(QAccessible::Text t) const override {
    const AccessiblePart* p = part();
    if (p == nullptr) return {};
    if (t == QAccessible::Name) return qtString(p->name);
    if (t == QAccessible::Description) return qtString(p->description);
    return {};
  }
  QRect rect() const override {
    const AccessiblePart* p = part();
    return p != nullptr ? screenRect(host_.client(), p->rect) : QRect();
  }
  QAccessible::Role role() const override {
    const AccessiblePart* p = part();
    return p != nullptr && p->role == AccessibleRole::kButton ? QAccessible::Button
                                                              : QAccessible::StaticText;
  }
  // Text parts are read-only and buttons are checkable. The checked flag is copied from the part
  // as is.
  QAccessible::State state() const override {
    QAccessible::State s;
    const AccessiblePart* p = part();
    if (p == nullptr) {
      s.invalid = true;
      return s;
    }
    s.readOnly = p->role == AccessibleRole::kText;
    s.checkable = p->role == AccessibleRole::kButton;
    s.checked = p->checked;
    return s;
  }

 private:
  std::size_t index_;
};

QAccessibleInterface* clientFactory(const QString& key, QObject* object) {
  // The client widget declares no meta-object of its own: it is asked for as a plain widget.
  if (key != QLatin1String("QWidget")) return nullptr;
  auto* client = dynamic_cast<ClientWidget*>(object);
  // The toolkit's cache owns it and deletes it with the widget.
  return client != nullptr ? new ClientAccessible(client) : nullptr;
}

}  // namespace

// The static's initialiser runs the lambda only once, so repeated calls never install the factory
// twice.
void installAccessibleFactory() {
  static const bool installed = [] {
    QAccessible::installFactory(clientFactory);
    return true;
  }();
  (void)installed;
}

AccessibleHost::AccessibleHost(QWidget* client, std::function<AccessibleView()> describe)
    : client_(client), describe_(std::move(describe)) {}

// Removes every interface it registered from the toolkit's registry, since each one holds a
// reference to this host.
AccessibleHost::~AccessibleHost() {
  dropCells();
  dropDrawn();
}

// Describes lazily: the first reader after construction, or after refresh found no listener, pays
// for describe_.
const AccessibleView& AccessibleHost::view() const {
  if (!described_) {
    adopt(describe_());
    described_ = true;
  }
  return view_;
}

// Rebuilds the place index. places_ maps (row, column) to an index in cells. Where two cells share
// a place, the later one wins. Because the map is ordered, order_ comes out by row then column:
// cells at (2,1), (1,2), (1,1) give the order (1,1), (1,2), (2,1).
void AccessibleHost::adopt(AccessibleView view) const {
  view_ = std::move(view);
  places_.clear();
  order_.clear();
  for (std::size_t i = 0; i < view_.cells.size(); ++i) {
    const AccessibleCell& c = view_.cells[i];
    places_[{c.row, c.column}] = i;
  }
  for (const auto& entry : places_)
    order_.push_back(entry.first);
}

// Calls view() first so that places_ is filled before the lookup.
const AccessibleCell* AccessibleHost::cellAt(Place place) const {
  view();
  const auto it = places_.find(place);
  return it == places_.end() ? nullptr : &view_.cells[it->second];
}

// Binary search on the sorted order. With the order (1,1), (1,2), (2,1), place (1,2) gives 1 and
// place (1,3) gives -1.
int AccessibleHost::indexOfPlace(Place place) const {
  const std::vector<Place>& order = cellOrder();
  const auto it = std::ranges::lower_bound(order, place);
  return it == order.end() || *it != place ? -1 : static_cast<int>(it - order.begin());
}

Place AccessibleHost::focusPlace() const {
  const AccessibleView& v = view();
  return {v.focusRow, v.focusColumn};
}

// A place without a cell answers null before any map entry is made. Otherwise, a zero id in cells_
// is replaced once by a registered interface.
QAccessibleInterface* AccessibleHost::cell(Place place) {
  if (cellAt(place) == nullptr) return nullptr;
  QAccessible::Id& id = cells_[place];
  if (id == 0) {
    // The toolkit's registry owns what it is given, until dropCells deletes it by its id.
    id = QAccessible::registerAccessibleInterface(new CellAccessible(*this, place));
  }
  return interfaceOf(id);
}

// Null when the focus row and column name no cell.
QAccessibleInterface* AccessibleHost::focusCell() {
  return cell(focusPlace());
}

// Registered on first request and kept until dropDrawn. A view without rows has no table.
QAccessibleInterface* AccessibleHost::table() {
  if (view().rows <= 0) return nullptr;
  if (table_ == 0) {
    table_ = QAccessible::registerAccessibleInterface(new TableAccessible(*this));
  }
  return interfaceOf(table_);
}

// The table counts as one drawn element when there are rows. Four rows and 3 parts give 4.
int AccessibleHost::drawnCount() const {
  return (view().rows > 0 ? 1 : 0) + static_cast<int>(view_.parts.size());
}

// With a table, index 0 is the table and index 2 is part 1. parts_ grows with zero ids up to the
// index asked for, and only that part is registered.
QAccessibleInterface* AccessibleHost::drawn(int index) {
  if (index < 0 || index >= drawnCount()) return nullptr;
  if (view_.rows > 0) {
    if (index == 0) return table();
    --index;
  }
  const auto i = static_cast<std::size_t>(index);
  if (parts_.size() <= i) parts_.resize(i + 1, 0);
  if (parts_[i] == 0) {
    parts_[i] = QAccessible::registerAccessibleInterface(new PartAccessible(*this, i));
  }
  return interfaceOf(parts_[i]);
}

// The inverse of drawn(). It compares registry ids, so only interfaces already handed out can be
// found.
int AccessibleHost::indexOfDrawn(const QAccessibleInterface* child) const {
  if (child == nullptr) return -1;
  const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
  const int tableOffset = view().rows > 0 ? 1 : 0;
  if (tableOffset == 1 && id == table_) return 0;
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    if (parts_[i] != 0 && parts_[i] == id) return tableOffset + static_cast<int>(i);
  }
  return -1;
}

void AccessibleHost::dropCells() {
  for (const auto& entry : cells_) {
    if (entry.second != 0) QAccessible::deleteAccessibleInterface(entry.second);
  }
  cells_.clear();
}

void AccessibleHost::dropDrawn() {
  if (table_ != 0) QAccessible::deleteAccessibleInterface(table_);
  table_ = 0;
  for (const QAccessible::Id id : parts_) {
    if (id != 0) QAccessible::deleteAccessibleInterface(id);
  }
  parts_.clear();
}

// Follows one of three paths: no listener, first description, or a comparison of the old view with
// the new one.
void AccessibleHost::refresh() {
  // Without a listener, nothing is announced and the stored view is merely marked stale.
  if (!accessibilityActive()) {
    // Nobody reads: the next reader gets a fresh description.
    described_ = false;
    return;
  }
  // With no earlier view to compare, it only describes and announces the focused cell.
  if (!described_) {
    view();
    if (QAccessibleInterface* focus = focusCell()) {
      QAccessibleEvent event(focus, QAccessible::Focus);
      send(event);
    }
    return;
  }
  // A copy is needed because adopt overwrites view_, and the comparisons below read the old cells.
  const AccessibleView old = view_;
  AccessibleView next = describe_();
  // places_ still belongs to the old view here. Equal dimensions and count, plus every new place
  // already known, means the same set of places, barring duplicates.
  const bool samePlaces = old.rows == next.rows && old.columns == next.columns &&
                          old.cells.size() == next.cells.size() &&
                          std::ranges::all_of(next.cells, [this](const AccessibleCell& c) {
                            return places_.contains({c.row, c.column});
                          });
  // Part indices keep their meaning only if the count of parts and the presence of the table are
  // unchanged.
  const bool sameParts = old.parts.size() == next.parts.size() && (old.rows > 0) == (next.rows > 0);
  if (!samePlaces || !sameParts) {
    // Another board: its cells are new objects to a screen reader.
    if (QAccessibleInterface* t = table(); t != nullptr && !samePlaces) {
      QAccessibleTableModelChangeEvent event(t, QAccessibleTableModelChangeEvent::ModelReset);
      send(event);
    }
    // Cells are dropped whenever the board changes. The table and parts are kept when only the
    // places differ.
    dropCells();
    if (!sameParts) dropDrawn();
    adopt(std::move(next));
    // Tells readers that the client's children must be read again.
    if (QAccessibleInterface* client = QAccessible::queryAccessibleInterface(client_.data())) {
      QAccessibleEvent event(client, QAccessible::ObjectReorder);
      send(event);
    }
    if (QAccessibleInterface* focus = focusCell()) {
      QAccessibleEvent event(focus, QAccessible::Focus);
      send(event);
    }
    return;
  }
  // Same places: each cell keeps its interface, and only the fields that changed are announced.
  adopt(std::move(next));
  for (const AccessibleCell& before : old.cells) {
    const AccessibleCell* now = cellAt({before.row, before.column});
    if (now == nullptr || *now == before) continue;
    QAccessibleInterface* iface = cell({now->row, now->column});
    if (iface == nullptr) continue;
    if (now->name != before.name) {
      QAccessibleEvent event(iface, QAccessible::NameChanged);
      send(event);
    }
    if (now->description != before.description) {
      QAccessibleEvent event(iface, QAccessible::DescriptionChanged);
      send(event);
    }
    if (now->value != before.value) {
      QAccessibleValueChangeEvent event(iface, now->value);
      send(event);
    }
    if (now->readOnly != before.readOnly) {
      // The state-change event carries a mask of which state flipped, not its new value.
      QAccessible::State changed;
      changed.readOnly = true;
      QAccessibleStateChangeEvent event(iface, changed);
      send(event);
    }
  }
  // The cell that lost the focus gets a focused state change, and the new one gets a Focus event.
  const Place oldFocus{old.focusRow, old.focusColumn};
  if (focusPlace() != oldFocus) {
    if (QAccessibleInterface* left = cell(oldFocus)) {
      QAccessible::State changed;
      changed.focused = true;
      QAccessibleStateChangeEvent event(left, changed);
      send(event);
    }
    if (QAccessibleInterface* focus = focusCell()) {
      QAccessibleEvent event(focus, QAccessible::Focus);
      send(event);
    }
  }
  // sameParts guarantees both part lists have the same length, so view_.parts[i] is in range.
  const int tableOffset = view_.rows > 0 ? 1 : 0;
  for (std::size_t i = 0; i < old.parts.size(); ++i) {
    const AccessiblePart& before = old.parts[i];
    const AccessiblePart& now = view_.parts[i];
    if (now == before) continue;
    QAccessibleInterface* iface = drawn(tableOffset + static_cast<int>(i));
    if (now.name != before.name) {
      QAccessibleEvent event(iface, QAccessible::NameChanged);
      send(event);
    }
    if (now.checked != before.checked) {
      QAccessible::State changed;
      changed.checked = true;
      QAccessibleStateChangeEvent event(iface, changed);
      send(event);
    }
  }
}

// A new host replaces any earlier one. The earlier one's interfaces are deleted with it once no
// other shared owner remains.
void setAccessibleView(Window& window, std::function<AccessibleView()> describe) {
  Window::Impl& impl = window.impl();
  impl.accessible = std::make_shared<AccessibleHost>(impl.client, std::move(describe));
}

// Does nothing for a window that was never given a description.
void refreshAccessibleView(Window& window) {
  if (window.impl().accessible) window.impl().accessible->refresh();
}

// A set recorder counts as a listener, so tests see the full event flow.
bool accessibilityActive() {
  return recorder != nullptr || QAccessible::isActive();
}

void setAccessibilityRecorder(void (*record)(QAccessibleEvent*)) {
  recorder = record;
}

namespace {

// Setting either text sends a change to screen readers, so each is set only when it differs.
void setWidgetTexts(QWidget* widget, std::string_view name, std::string_view description) {
  if (widget == nullptr) return;
  const QString n = qtString(name);
  const QString d = qtString(description);
  // Each call tells screen readers of a change: only a real one is made.
  if (widget->accessibleName() != n) widget->setAccessibleName(n);
  if (widget->accessibleDescription() != d) widget->setAccessibleDescription(d);
}

}  // namespace

void setAccessibleText(PushButton& button, std::string_view name, std::string_view description) {
  setWidgetTexts(button.impl().button, name, description);
}

// A text field's name and description go on its label widget.
void setAccessibleText(TextField& field, std::string_view name, std::string_view description) {
  setWidgetTexts(field.impl().label, name, description);
}

}  // namespace qiro
