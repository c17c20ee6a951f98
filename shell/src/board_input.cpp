// The mouse and the keys on the main window: clicks on the board, the pan arrows and the
// number selector, pencil marks, the hover text, and the number keys.
#include <algorithm>
#include <cstdlib>

#include "game/move_history.h"
#include "game/moves.h"
#include "platform/key.h"
#include "render/board.h"
#include "shell/main_window.h"
#include "shell/number_selector.h"
#include "shell/sounds.h"
#include "shell/window_layout.h"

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
  if (hoverCell_ != 0) {
    hoverCell_ = 0;
    requestRedraw();
  }
}

void MainWindow::onButtonDown(Window& /*window*/, MouseButton button, DevicePoint point) {
  mouse_ = point;
  if (pausedByPlayer_) resumeFromPause();
  if (button == MouseButton::Right) return;
  tooltip_.hide();
  press_ = point;
  pressBoard_ = windowToBoard(screen_, point.x, point.y);
}

void MainWindow::onButtonUp(Window& /*window*/, MouseButton button, DevicePoint point) {
  if (button == MouseButton::Left) {
    leftClick(point);
  } else if (state_.screenMode == kPlayingScreen) {
    rightClick(point);
  }
}

void MainWindow::leftClick(DevicePoint point) {
  clearClash();
  if (hint_) {
    // A click on the hint's cell places its number, on one of an elimination's cells sets
    // their marks; any other click is the player's own.
    const int at = session_.grid.cellAt(pressBoard_.x, pressBoard_.y);
    const bool ruledOut =
        std::ranges::any_of(hint_->ruledOut, [&](const RuledOut& r) { return r.cell == at; });
    if (hintWhole_ && at != 0 && (at == hint_->cell || ruledOut) &&
        state_.screenMode == kPlayingScreen) {
      playShownHint();
      return;
    }
    dismissHint();
  }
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
    playAt(cell, state_.selectedNumber);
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
  if (levelTextBox(column_).contains(point.x, point.y) && window_) {
    const LevelTextBox box = levelTextBox(column_);
    openLevelMenu(window_->clientToScreen({box.left, box.bottom + 1}));
    return;
  }
  const int digit = selectorHit(kToolbarCentreX, column_.selectorCentreY, point.x, point.y);
  if (digit >= 1) selectNumber(NumberSource::kSelector, digit);
}

bool MainWindow::refusedDuringPath() {
  if (!preview_) return false;
  playSound(Sound::kRefusal);  // the board shows a step of the path, not the game
  return true;
}

void MainWindow::playAt(int cell, int n) {
  if (refusedDuringPath()) return;
  requestRedraw();
  const PlayResult result = session_.playCell(cell, n);
  switch (result.outcome) {
    case PlayOutcome::kSolved:
      // The sequence runs once the paint of the last number is over.
      solvedDue_ = true;
      break;
    case PlayOutcome::kRefused:
      playSound(Sound::kRefusal);
      showClash(result);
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
    case PlayOutcome::kMarksSet:
      break;
  }
}

void MainWindow::rightClick(DevicePoint point) {
  clearClash();
  dismissHint();
  Grid& grid = session_.grid;
  const Point at = windowToBoard(screen_, mouse_.x, mouse_.y);
  const int cell = grid.cellAt(at.x, at.y);
  if (cell != 0) {
    markAt(cell, grid.markAt(cell, at.x, at.y));
    return;
  }
  // The column's background: where the options are.
  if (point.x < kBoardLeft && window_) openOptions(window_->clientToScreen(point));
}

void MainWindow::markAt(int cell, int mark) {
  if (refusedDuringPath()) return;
  requestRedraw();
  session_.markCell(cell, mark);
}

void MainWindow::hover(DevicePoint point) {
  mouse_ = point;
  Grid& grid = session_.grid;
  const Point at = windowToBoard(screen_, point.x, point.y);
  const int cell = grid.cellAt(at.x, at.y);
  showRowAndColumn(cell);
  overHexagon_ = cell == 0 && grid.anyHexagonAt(at.x, at.y) != 0;
  if (cell != hoverCell_) {
    hoverCell_ = cell;
    if (state_.tintHexagons) requestRedraw();
    // The mouse has taken over: the outlines of cursor, hint and clash do not pile up.
    if (cell != 0 && cursorCell_ != 0 && !cursorHidden_) {
      cursorHidden_ = true;
      requestRedraw();
    }
  }
}

void MainWindow::showRowAndColumn(int cell) {
  Text text = cell == 0 ? Text() : session_.grid.cellName(cell, true, " ");
  // "L" is the French row (ligne); English says "R".
  if (state_.englishUi && text.view().starts_with('L')) text.assign("R", text.view().substr(1));
  if (text.view() == hoverText_.view()) return;
  hoverText_ = text;
  if (TextField* field = controls_.field(ToolbarControl::kHover)) field->setText(text.view());
}

void MainWindow::selectNumber(NumberSource source, int n) {
  session_.selectNumber(source, n);
  chooseCursor(false);
}

bool MainWindow::commandKey(Window& window, Key key, KeyModifiers held) {
  int id = 0;
  if (state_.screenMode == kRulesScreen) {
    if (key == Key::Home || key == Key::End) {
      turnToPage(key == Key::Home ? kFirstRulesPage : kLastRulesPage);
      return true;
    }
    if (key == Key::Right || key == Key::PageDown) id = kIdNextPage;
    if (key == Key::Left || key == Key::PageUp) id = kIdPreviousPage;
    if (key == Key::Escape) id = kIdReturn;
  } else if (state_.screenMode == kPlayingScreen) {
    if (held.control && key == Key::Z) id = held.shift ? kIdRedo : kIdUndo;
    if (held.control && key == Key::Y) id = kIdRedo;
    if (held.control && key == Key::S) id = kIdSave;
    if (!held.control && key == Key::Plus) id = kIdBigger;
    if (!held.control && key == Key::Minus) id = kIdSmaller;
    if (key == Key::F1) id = kIdRules;
  }
  if (held.control && key == Key::Q) id = kIdExit;
  if (held.control && key == Key::N && state_.screenMode != kRulesScreen) {
    asCommand([this] { newGridDialog(); });
    return true;
  }
  if (id == 0) return false;
  onCommand(window, id);
  return true;
}

void MainWindow::onKey(Window& window, Key key, KeyModifiers held) {
  if (pausedByPlayer_) resumeFromPause();
  clearClash();  // any key is the player's next action
  if (key == Key::H && !held.control) {
    hintKey();
    return;
  }
  dismissHint();
  if (commandKey(window, key, held) || key == Key::Escape) return;
  for (int n = 0; n <= 6; ++n) {
    // Shift and a digit of the main keyboard: that pencil mark, on the cursor's cell or the
    // one under the pointer.
    if (key == digitKey(n) && held.shift) {
      const int cell = cursorCell_ != 0 && !cursorHidden_ ? cursorCell_ : hoverCell_;
      if (n >= 1 && cell != 0 && state_.screenMode == kPlayingScreen) {
        requestRedraw();
        session_.toggleMark(cell, n);
      }
      return;
    }
    if (key == digitKey(n) || key == keypadKey(n)) {
      selectNumber(NumberSource::kKeyboard, n);
      return;
    }
  }
  if (key == Key::Tab) {
    const int next = state_.selectedNumber + 1;
    selectNumber(NumberSource::kKeyboard, next == 7 ? 1 : next);
    return;
  }
  if (key == Key::Menu || key == Key::F10) {
    // Beside the pointer when it is over the window, else at the column's top.
    if (window_)
      openOptions(window_->clientToScreen(hoverCell_ != 0 ? mouse_ : DevicePoint{30, 30}));
    return;
  }
  if (state_.screenMode != kPlayingScreen) return;
  const bool cursorKey = key == Key::Left || key == Key::Right || key == Key::Up ||
                         key == Key::Down || key == Key::Space || key == Key::Enter ||
                         key == Key::Delete || key == Key::Backspace || key == Key::M;
  if (cursorKey && cursorHidden_ && cursorCell_ != 0) {
    // Back where it was, before it acts: the cell a key plays on is always the one shown.
    cursorHidden_ = false;
    hoverCell_ = 0;
    showRowAndColumn(cursorCell_);
    requestRedraw();
    return;
  }
  switch (key) {
    case Key::Left:
      moveCursor(CursorMove::kLeft);
      break;
    case Key::Right:
      moveCursor(CursorMove::kRight);
      break;
    case Key::Up:
      moveCursor(CursorMove::kUp);
      break;
    case Key::Down:
      moveCursor(CursorMove::kDown);
      break;
    case Key::Space:
    case Key::Enter:
      if (cursorCell_ != 0) playAt(cursorCell_, state_.selectedNumber);
      break;
    case Key::Delete:
    case Key::Backspace:
      eraseAtCursor();
      break;
    case Key::M:
      if (cursorCell_ != 0) markAt(cursorCell_, 0);
      break;
    default:
      break;
  }
}

void MainWindow::moveCursor(CursorMove move) {
  const Grid& grid = session_.grid;
  // The first arrow puts the cursor on the cell under the pointer, or the board's middle.
  const int from = cursorCell_ != 0 ? cursorCell_ : hoverCell_;
  const int to = from == 0          ? centralCell(grid)
                 : cursorCell_ == 0 ? from
                                    : cellBeside(grid, from, move);
  if (to == 0) return;
  cursorCell_ = to;
  // The keyboard's cell is the one shown now, whatever the pointer rests on.
  hoverCell_ = 0;
  showRowAndColumn(to);
  keepCursorInView();
  requestRedraw();
}

void MainWindow::eraseAtCursor() {
  const Grid& grid = session_.grid;
  if (cursorCell_ == 0 || grid.isGiven(cursorCell_) || grid.cellIsEmpty(cursorCell_)) return;
  // As the eraser would, without changing the number the player has chosen.
  playAt(cursorCell_, 0);
}

void MainWindow::keepCursorInView() {
  if (!layout_.placed || !window_) return;
  Grid& grid = session_.grid;
  const int x = grid.cellX(cursorCell_);
  const int y = grid.cellY(cursorCell_);
  const LayoutInput in = layoutInput();
  const int margin = grid.hexagonSize() / 2;
  float offsetX = state_.boardOffsetX;
  float offsetY = state_.boardOffsetY;
  // The board moves a hexagon at a time, as its arrows move it, until the cell shows or the
  // board can move no further.
  for (int step = 0; step < 64; ++step) {
    const WindowLayout layout = computeWindowLayout(grid, in, offsetX, offsetY);
    const RegionRect& clip = layout.region.board.clip;
    const int wx = in.clientDx + layout.originX + x;
    const int wy = in.clientDy + layout.originY - y;
    float nextX = offsetX;
    float nextY = offsetY;
    if (wx - margin < clip.x) nextX += 1;
    if (wx + margin >= clip.x + clip.width) nextX -= 1;
    if (wy - margin < clip.y) nextY -= 1;
    if (wy + margin >= clip.y + clip.height) nextY += 1;
    // The layout keeps the board from moving past its edge.
    computeWindowLayout(grid, in, nextX, nextY);
    if (nextX == offsetX && nextY == offsetY) break;
    offsetX = nextX;
    offsetY = nextY;
  }
  if (offsetX == state_.boardOffsetX && offsetY == state_.boardOffsetY) return;
  state_.boardOffsetX = offsetX;
  state_.boardOffsetY = offsetY;
  state_.layoutValid = false;
}

}  // namespace qiro
