// Pop-up menus of check items.
#include "platform/menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "platform/app.h"
#include "qt_convert.h"

namespace qiro {

namespace {

// Nests like the other hooks: each MenuAnswers saves the previous hook in outer_ and puts it back
// when destroyed.
MenuAnswers* menuHook = nullptr;  // the newest hook, if any

}  // namespace

// Returns the chosen item's id, or 0 when the menu is dismissed, so an item with id 0 cannot be
// told apart from dismissal.
int popUpMenu(const std::vector<MenuItem>& items, DevicePoint screen) {
  if (menuHook != nullptr) return menuHook->answer(items, screen);
  ensureApplication();
  QMenu menu;
  QActionGroup choices(&menu);
  for (const MenuItem& item : items) {
    QAction* action = menu.addAction(qtString(item.text));
    // Items marked choice share one exclusive QActionGroup, so checking one of them unchecks the
    // others.
    if (item.choice) choices.addAction(action);
    action->setCheckable(item.checkable);
    action->setChecked(item.checkable && item.checked);
    action->setData(item.id);
  }
  const QAction* chosen = menu.exec(QPoint(screen.x, screen.y));
  return chosen == nullptr ? 0 : chosen->data().toInt();
}

MenuAnswers::MenuAnswers() : outer_(menuHook) {
  menuHook = this;
}

MenuAnswers::~MenuAnswers() {
  menuHook = outer_;
}

// Records each menu and answers with the queued ids in order; once the queue is empty it answers
// 0, as if the menu were dismissed.
int MenuAnswers::answer(const std::vector<MenuItem>& items, DevicePoint screen) {
  shown_.push_back({items, screen});
  if (answers_.empty()) return 0;
  const int id = answers_.front();
  answers_.erase(answers_.begin());
  return id;
}

}  // namespace qiro
