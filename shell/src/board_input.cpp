// The mouse and the keys on the main window: clicks on the board, the pan arrows and the
// number selector, pencil marks, the hover text, and the number keys.
#include <cstdlib>

#include "game/move_history.h"
#include "game/moves.h"
#include "platform/key.h"
#include "render/board.h"
#include "shell/main_window.h"
#include "shell/number_selector.h"
#include "shell/sounds.h"

namespace qiro {

namespace {

// A press and release this close together is a click on a hexagon; farther than the drag
// distance, a pan.
constexpr int kClickDistance = 5;
constexpr int kDragDistance = 24;

}  // namespace

void MainWindow::onSetCursor(Window& /*window*/, DevicePoint point) {
  mouse_ = point;
  TooltipState& tip = tooltip_.state();
  const int digit = selectorHit(kToolbarCentreX, column_.selectorCentreY, point.x, point.y);
  const bool wasVisible = tip.visible();
  if (tip.checkPoint(point.x, point.y, digit) && window_) {
    const DevicePoint screen = window_->clientToScreen(point);
    tip.showAt(screen.x, screen.y, [](TextView text) { return TooltipPopup::measure(text); });
  }
  if (tip.visible() != wasVisible || tip.visible()) tooltip_.sync();
}

void MainWindow::onMouseMove(Window& /*window*/, DevicePoint point) {
  chooseCursor(true);
  if (state_.screenMode != kRulesScreen) hover(point);
}

void MainWindow::onMouseLeave(Window& /*window*/) {
  // Whichever way the pointer left (through a see-through part too), its tooltip goes.
  tooltip_.hide();
}

void MainWindow::onButtonDown(Window& /*window*/, MouseButton button, DevicePoint point) {
  mouse_ = point;
  if (button == MouseButton::Right) return;
  tooltip_.hide();
  press_ = point;
  pressBoard_ = windowToBoard(screen_, point.x, point.y);
}

void MainWindow::onButtonUp(Window& /*window*/, MouseButton button, DevicePoint point) {
  if (button == MouseButton::Left) {
    leftClick(point);
  } else if (state_.screenMode == kPlayingScreen) {
    rightClick();
  }
}

void MainWindow::leftClick(DevicePoint point) {
  releaseBoard_ = windowToBoard(screen_, point.x, point.y);
  struct ArrowCommand {
    const PanArrow* arrow;
    int id;
  };
  const PanArrows& arrows = layout_.arrows;
  const ArrowCommand order[] = {{&arrows.right, kIdPanRightArrow},
                                {&arrows.left, kIdPanLeftArrow},
                                {&arrows.up, kIdPanUpArrow},
                                {&arrows.down, kIdPanDownArrow}};
  bool arrowHit = false;
  for (const ArrowCommand& a : order) {
    // The command may lay the window out again; the arrows are read before it runs.
    if (a.arrow->exists && a.arrow->bounds.contains(point.x, point.y)) {
      arrowHit = true;
      if (window_) onCommand(*window_, a.id);
    }
  }
  if (arrowHit || state_.screenMode != kPlayingScreen) return;

  Grid& grid = session_.grid;
  const int cell = grid.cellAt(pressBoard_.x, pressBoard_.y);
  const int hexagon = cell == 0 ? grid.touchingHexagonAt(pressBoard_.x, pressBoard_.y) : 0;
  if (cell != 0) {
    requestRedraw();
    const PlayResult result = session_.playCell(cell);
    switch (result.outcome) {
      case PlayOutcome::kSolved:
        // The sequence runs once the paint of the last number is over.
        solvedDue_ = true;
        break;
      case PlayOutcome::kRefused:
        playSound(Sound::kRefusal);
        break;
      case PlayOutcome::kErased:
        playSound(Sound::kErase, [this](bool on) {
          eraseSounding_ = on;
          chooseCursor(false);
        });
        break;
      case PlayOutcome::kMarksCleared:
        playSound(Sound::kMarksCleared);
        break;
      case PlayOutcome::kPicked:
        selectNumber(NumberSource::kFixedCell, result.currentNumber);
        break;
      case PlayOutcome::kPlaced:
        break;
    }
    return;
  }
  if (hexagon != 0) {
    const int dx = releaseBoard_.x - pressBoard_.x;
    const int dy = releaseBoard_.y - pressBoard_.y;
    const int distance = std::abs(dx) + std::abs(dy);
    if (distance > kDragDistance) {
      panByDrag(state_.boardOffsetX, state_.boardOffsetY, dx, dy, grid.hexagonSize());
      state_.layoutValid = false;
      requestRedraw();
    } else if (distance <= kClickDistance) {
      if (hexagon == selection_.newest) {
        selection_ = {};
      } else {
        selection_ = {selection_.previous, selection_.newest, hexagon};
      }
      requestRedraw();
    }
    return;
  }
  const int digit = selectorHit(kToolbarCentreX, column_.selectorCentreY, point.x, point.y);
  if (digit >= 1) selectNumber(NumberSource::kSelector, digit);
}

void MainWindow::rightClick() {
  Grid& grid = session_.grid;
  const Point at = windowToBoard(screen_, mouse_.x, mouse_.y);
  const int cell = grid.cellAt(at.x, at.y);
  if (cell == 0) return;
  requestRedraw();
  session_.markCell(cell, grid.markAt(cell, at.x, at.y));
}

void MainWindow::hover(DevicePoint point) {
  mouse_ = point;
  Grid& grid = session_.grid;
  const Point at = windowToBoard(screen_, point.x, point.y);
  const int cell = grid.cellAt(at.x, at.y);
  const Text text = cell == 0 ? Text() : grid.cellName(cell, true, " ");
  if (text.view() != hoverText_.view()) {
    hoverText_ = text;
    if (TextField* field = controls_.field(ToolbarControl::kHover)) field->setText(text.view());
  }
  overHexagon_ = cell == 0 && grid.anyHexagonAt(at.x, at.y) != 0;
}

void MainWindow::selectNumber(NumberSource source, int n) {
  session_.selectNumber(source, n);
  chooseCursor(false);
}

void MainWindow::onKey(Window& /*window*/, Key key) {
  for (int n = 0; n <= 6; ++n) {
    if (key == digitKey(n) || key == keypadKey(n)) {
      selectNumber(NumberSource::kKeyboard, n);
      return;
    }
  }
  if (key == Key::Tab) {
    const int next = state_.selectedNumber + 1;
    selectNumber(NumberSource::kKeyboard, next == 7 ? 1 : next);
  }
}

}  // namespace qiro
