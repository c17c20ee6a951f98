// What the program's boxes share: where one opens, and how it is shown and waited for
// without blocking the other windows.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QRect>
#include <QShowEvent>
#include <QSize>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

namespace qiro {

class Window;

// The owner's rectangle, when it shows on the screen.
std::optional<QRect> ownerArea(const Window* owner);

// Where a box of that size goes: centred over the owner and moved the least that keeps it
// on the screen that shows most of the owner (beside it, where there is room, when asked);
// centred on the primary screen when no screen shows any of it.
QPoint boxPosition(QSize size, const std::optional<QRect>& owner, bool beside);

// A box that places itself once it knows its size, before the window system shows it.
template <typename Dialog>
class Placed : public Dialog {
 public:
  Placed(std::optional<QRect> owner, bool beside) : owner_(owner), beside_(beside) {}

 protected:
  void showEvent(QShowEvent* event) override {
    Dialog::showEvent(event);  // sizes the box to its contents
    // With its frame, where the window system has told it yet.
    this->move(boxPosition(this->frameGeometry().size(), owner_, beside_));
  }

 private:
  std::optional<QRect> owner_;
  bool beside_;
};

// Sets up a dialog of the program's with its caption (code page text): not modal, as the
// boxes, so the game's window goes on painting, ticking and taking clicks; above the other
// windows. Answers the layout its widgets go in, owned by the dialog.
QVBoxLayout* frameDialog(QDialog& box, std::string_view caption);
// Code page text in a label of its own that wraps, shown as plain text.
QLabel* plainLabel(std::string_view text, QWidget* parent);

// Shows the box above the others with the keyboard on focus, and returns once it is
// finished; the window that had the keyboard has it back.
void runBox(QDialog& box, QWidget* focus, const Window* owner);

// Runs action inside an event loop of its own, as a hook's box would, then the events it left.
void runInLoopOfItsOwn(const std::function<void()>& action);

}  // namespace qiro
