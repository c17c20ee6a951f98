// The main window's life, paint and after-event steps.
#include "shell/main_window.h"

#include <memory>
#include <string>
#include <utility>

#include "content/grid_collection.h"
#include "content/rules_pages.h"
#include "content/start_names.h"
#include "game/game_state.h"
#include "game/levels.h"
#include "game/move_history.h"
#include "platform/list_dialog.h"
#include "platform/menu.h"
#include "render/board.h"
#include "render/palette.h"
#include "shell/board_description.h"
#include "shell/cell_size.h"
#include "shell/dialogs.h"
#include "shell/hint_text.h"
#include "shell/left_panel.h"
#include "shell/options_menu.h"
#include "shell/preferences.h"
#include "shell/sounds.h"
#include "sys/startup_facts.h"
#include "text/expects.h"
#include "toolkit/stopwatch.h"

namespace qiro {

namespace {

// What the painter shows of a hint: the proof, an elimination's numbers crossed out, a
// chain's links and its break.
PaintState::Hint paintedHint(const Hint& hint) {
  const bool wrong = hint.kind == HintKind::kWrong || hint.kind == HintKind::kWrongMarks;
  // The hexagon the sentence calls "this hexagon", outlined: a corner's, or the one whose
  // number shared corners or a hidden pair confine.
  const bool thisHexagon =
      hint.kind == HintKind::kElimination &&
      (hint.technique == Technique::kSharedCorners || hint.technique == Technique::kHiddenPair);
  const bool corner =
      (thisHexagon || (hint.kind == HintKind::kStep && hint.placement == Placement::kCorner)) &&
      !hint.hexagons.empty();
  PaintState::Hint painted{.cell = wrong ? 0 : hint.cell,
                           .cornerHexagon = corner ? hint.hexagons.front() : 0,
                           .hexagons = hint.hexagons,
                           .ringed = wrong ? hint.wrong : hint.ruling,
                           .wrongNumbers = wrong};
  for (const RuledOut& r : hint.ruledOut)
    painted.crossed.emplace_back(r.cell, r.numbers);
  if (hint.chain.size() >= 2) {
    for (std::size_t i = 1; i + 1 < hint.chain.size(); ++i)
      painted.links.emplace_back(hint.chain[i].cell, hint.chain[i].number);
    const ChainLink end = hint.chain.back();
    painted.brokenCell = end.cell;
    if (end.cell == 0 && !hint.hexagons.empty()) painted.brokenHexagon = hint.hexagons.back();
  }
  return painted;
}

// A zero-period timer that runs the questions of a paint once the paint is over (a box's
// own event loop must not run inside a paint), and gives the window its icon once the
// first board is on the screen, so nothing waits for the icon before it.
constexpr int kAfterPaintTimerId = 2;

bool anyArrow(const PanArrows& a) {
  return a.right.exists || a.left.exists || a.up.exists || a.down.exists;
}

}  // namespace

MainWindow::MainWindow(GameSession& session, Text preferencesPath, std::function<void(int)> quit)
    : session_(session),
      state_(session.state),
      preferencesPath_(std::move(preferencesPath)),
      quit_(std::move(quit)),
      boxes_(
          state_, [this] { return window_.get(); }, [this] { tooltip_.hide(); }) {
  tooltip_.state().setOffset(kTooltipOffsetX, kTooltipOffsetY);
  hintBubble_.setOnClick([this] { explainHint(); });
}

MainWindow::~MainWindow() {
  // The splash and the tooltip are kept above the window: they go first.
  splash_.destroy();
  window_.reset();
}

void MainWindow::create() {
  column_ = toolbarColumn(state_.chronoEnabled, session_.collection.builtinGridCount());
  creating_ = true;
  window_ = std::make_unique<Window>(
      *this, windowTitle().view(),
      Rect{state_.windowLeft, state_.windowTop, kInitialWindowWidth, kInitialWindowHeight});
  setAccessibleView(*window_, [this] { return accessibleView(); });
}

void MainWindow::onCreated(Window& window) {
  if (!creating_) return;
  creating_ = false;
  firstPaint_ = true;
  if (state_.chronoEnabled) window.startTimer(kChronoTimerId, kChronoTimerPeriodMs);
}

void MainWindow::applyTheme() {
  const ThemeKind kind = themeFor(state_.theme, desktopIsDark());
  if (themeApplied_ && kind == state_.shownTheme) return;
  // The classic frame is the desktop's own: nothing to set before another theme was shown.
  const bool frameAsItIs = !themeApplied_ && kind == ThemeKind::kClassic;
  themeApplied_ = true;
  state_.shownTheme = kind;
  const Theme& theme = themeOf(kind);
  if (window_ && !frameAsItIs) window_->setWidgetColours(theme.widgets);
  buffers_.setGround(theme.column.blankFill, theme.column.blankOutline);
  requestRedraw();
}

void MainWindow::onDesktopColoursChanged(Window& /*window*/) {
  if (state_.theme == ThemeSetting::kDesktop) applyTheme();
}

void MainWindow::registerTooltipTexts() {
  tooltip_.state().registerTexts(state_.screenMode == kRulesScreen, state_.englishUi);
  // A generated grid in play: its board and grade where the level shows.
  if (state_.screenMode != kRulesScreen && session_.playingGenerated()) {
    const bool english = state_.englishUi;
    tooltip_.state().addText(
        kTipLevel, Text((english ? "Generated grid: "
                                 : "Grille g\xE9n\xE9r\xE9"
                                   "e : ") +
                        generatedGameTitle(state_.generatedGames.front(), english) +
                        (english ? ". Level of this grid: click to choose another"
                                 : ". Niveau de cette grille : cliquer pour en choisir un autre")));
  }
  if (state_.screenMode == kRulesScreen && state_.rulesPage == kFirstRulesPage)
    tooltip_.state().forget(kIdPreviousPage);
  if (state_.screenMode == kRulesScreen && state_.rulesPage == kLastRulesPage)
    tooltip_.state().forget(kIdNextPage);
  tooltip_.sync();
}

void MainWindow::createCursors() {
  cursors_.create();
}

void MainWindow::placeMainWindow() {
  if (!window_) return;
  ++placing_;
  const WindowPlacement p =
      mainWindowPlacement(&layout_, state_.screenMode == kRulesScreen, layoutInput());
  window_->place({p.x, p.y, p.width, p.height});
  if (!state_.showAllowed) {
    window_->hide();
  } else if (!window_->isVisible() && !window_->isMinimised()) {
    window_->show();
  }
  --placing_;
}

void MainWindow::sizeForFirstLayout() {
  if (!window_) return;
  layoutWindow();
  state_.redrawRequested = false;
}

void MainWindow::applyEmptyRegion() {
  if (window_) window_->setShape(Region());
}

void MainWindow::buildToolbar() {
  if (!state_.childWindowsAllowed || !window_ || controls_.built()) return;
  controls_.build(*window_, column_);
  registerHotRects(tooltip_.state(), column_);
  if (!state_.showAllowed) return;
  showToolbar(true);
  refreshToolbarState();
}

void MainWindow::showToolbar(bool show) {
  controls_.apply(showToolbarChanges(column_, show));
}

void MainWindow::refreshToolbarState() {
  const ToolbarInputs in{
      .screenMode = state_.screenMode,
      .rulesPage = state_.rulesPage,
      .cellSize = state_.cellSize,
      .largerFits = fitsWithCellSize(layout_, state_.cellSize, state_.cellSize + kCellSizeStep),
      .chronoEnabled = state_.chronoEnabled,
      .canUndo = session_.history.canUndo(),
      .canRedo = session_.history.canRedo()};
  controls_.apply(toolbarRefresh_.refresh(column_, in));
}

DevicePoint MainWindow::boardToClient(int x, int y) const {
  return {layout_.originX + x, layout_.originY - y};
}

LayoutInput MainWindow::layoutInput() const {
  const DevicePoint offset = window_->clientOffset();
  return {.clientDx = offset.x,
          .clientDy = offset.y,
          .screenWidth = startupFacts().screenWidth,
          .screenHeight = startupFacts().screenHeight,
          .windowLeft = state_.windowLeft,
          .windowTop = state_.windowTop,
          .columnHeight = column_.height};
}

void MainWindow::layoutWindow() {
  dropAllBuffers();
  layout_ =
      computeWindowLayout(session_.grid, layoutInput(), state_.boardOffsetX, state_.boardOffsetY);
  // Past the usual steps the zoom lasts only while the window fits: a saved one on a smaller
  // screen, or a window moved aside, comes back down as far as it must.
  while (state_.cellSize > kMaxCellSize && (layout_.overflowX > 0 || layout_.overflowY > 0)) {
    state_.cellSize -= kCellSizeStep;
    applyCellSize(session_, state_.cellSize);
    toolbarRefresh_.force();
    layout_ =
        computeWindowLayout(session_.grid, layoutInput(), state_.boardOffsetX, state_.boardOffsetY);
  }
  state_.layoutValid = true;
  regionDirty_ = true;
  // The help notice comes once, with the first board too large for its window.
  if (helpArmed_ && anyArrow(layout_.arrows)) {
    helpArmed_ = false;
    helpDue_ = true;
  }
  placeMainWindow();
  // The canvas of this paint has the old size: the next paint draws at the new one.
  requestRedraw();
}

void MainWindow::onPaint(Window& window, Canvas& canvas) {
  if (busyBegin(state_.busyDepth)) chooseCursor(false);
  // The window's first paint is the first time its frame is known: the layout is made again
  // with it. Every later change of the layout's inputs is laid out after its event.
  if (firstPaint_) {
    firstPaint_ = false;
    state_.layoutValid = false;
  }
  if (!state_.layoutValid && state_.screenMode != kRulesScreen) layoutWindow();
  const Rect client = window.clientRect();
  buffers_.fitTo(client.width, client.height);
  if (state_.windowReady) paintBoard(canvas, client.width, client.height);
  refreshToolbarState();
  if (state_.screenMode == kRulesScreen) paintRulesPage(canvas);
  if (state_.screenMode == kPlayingScreen) {
    const Grid& grid = session_.grid;
    LeftPanelValues panel{.currentGridNumber = state_.currentGridNumber,
                          .shownLevel = grid.levels().shownLevel,
                          .selectedNumber = state_.selectedNumber,
                          .english = state_.englishUi,
                          .colours = &themeOf(state_.shownTheme).column};
    for (int n = 1; n <= kBuiltinGridCount; ++n)
      panel.solved[n - 1] = session_.solvedAtLevel(n);
    drawLeftPanel(canvas, column_, panel);
  }
  if (busyEnd(state_.busyDepth)) chooseCursor(false);
  if (helpDue_ || solvedDue_ || welcomeDue_ || !iconShown_ || !notices_.empty())
    window.startTimer(kAfterPaintTimerId, 0);
}

void MainWindow::paintBoard(Canvas& canvas, int width, int height) {
  Board& board = preview_ ? preview_->board : session_.board;
  if (board.cellSizePx() != session_.board.cellSizePx())
    board.setCellSizePx(session_.board.cellSizePx());
  board.setLargeMarks(state_.largeMarks);
  screen_.setZoom(1.0F);
  screen_.setUpScreenPage(kScreenDotsPerInch, width, height, layout_.originX, layout_.originY,
                          &canvas);
  board.setBoardContext(&screen_);
  PaintState paint{.theme = state_.shownTheme,
                   .linkDisplay = state_.linkDisplay,
                   .rulesScreen = state_.screenMode == kRulesScreen,
                   .arrows = layout_.arrows,
                   .outlines = state_.screenMode == kPlayingScreen && !preview_
                                   ? selectionOutlines(selection_)
                                   : std::vector<OutlinedHexagon>{}};
  if (preview_) {
    // A step of the path, whole, on its own position: nothing of the game's own marking.
    paint.hint = paintedHint(preview_->hint);
  } else if (state_.screenMode == kPlayingScreen) {
    // The cell the player points at with the mouse, else the cursor's.
    const int cursor = shownCursorCell();
    const int tinted = hoverCell_ != 0 ? hoverCell_ : cursor;
    paint.tintedCell = state_.tintHexagons ? tinted : 0;
    paint.clashCell = clashCell_;
    paint.clashHexagon = clashHexagon_;
    paint.cursorCell = cursor;
    if (hint_) {
      paint.hint = hintWhole_ ? paintedHint(*hint_) : PaintState::Hint{.hexagons = hint_->hexagons};
    }
    paint.revealed = session_.revealedCells;
  }
  // The content goes on the window's own image, over the copy of the background; the region
  // is applied first so that the window shows its new shape with the new picture.
  if (state_.screenMode == kPlayingScreen) applyRegion();
  buffers_.paintFrame(
      canvas,
      [&](Surface& layer) {
        screen_.setDevice(&layer);
        paintBoardBackground(board, screen_, paint);
      },
      [&](Surface& frame) {
        screen_.setDevice(&frame);
        if (state_.screenMode != kRulesScreen) paintBoardContent(board, screen_, paint);
        screen_.setOriginMm(0, 0);
      });
  splash_.hide();
  if (!window_->isVisible() && !window_->isMinimised()) window_->show();
}

void MainWindow::applyRegion() {
  if (!regionDirty_) return;
  regionDirty_ = false;
  window_->setShape(regionOf(layout_.region));
}

void MainWindow::paintRulesPage(Surface& canvas) {
  screen_.setZoom(1.0F);
  screen_.setUpScreenPage(100, kRulesPageWidth, kRulesPageHeight, kRulesPageWidth / 2,
                          kRulesPageHeight / 2, &canvas);
  // Every page leaves the same face and colour for the next, so the screen draws each page
  // from that state, and the paint changes nothing.
  PageTextState text = stateAfterAPage();
  drawRulesPage(screen_, text, state_.rulesPage,
                state_.englishUi ? Language::kEnglish : Language::kFrench);
}

void MainWindow::onTimer(Window& window, int id) {
  if (id == kChronoTimerId) {
    refreshChronoDisplay();
  } else if (id == kClashTimerId) {
    clearClash();
  } else if (id == kMinimiseTimerId) {
    window.stopTimer(kMinimiseTimerId);
    if (pausedByPlayer_) window.minimise();
  } else if (id == kAfterPaintTimerId) {
    window.stopTimer(kAfterPaintTimerId);
    if (!iconShown_) {
      iconShown_ = true;  // asked once, whether the resources hold an icon or not
      window.showProgramIcon();
    }
    afterPaintDialogs();
  }
}

void MainWindow::readPreferences() {
  const PreferencesLoad loaded = session_.readPreferences(preferencesPath_);
  if (loaded.unreadable()) notices_.push_back(unreadableFileText(state_.englishUi, loaded));
  welcomeDue_ = loaded.failure == ReadFailure::kMissing;
}

void MainWindow::afterPaintDialogs() {
  // Why the game starts on its defaults comes before anything else.
  if (!notices_.empty()) {
    const std::vector<Text> notices = std::move(notices_);
    notices_.clear();
    session_.pauseForDialog();
    for (const Text& notice : notices)
      boxes_.tell(notice);
    session_.resumeAfterDialog();
  }
  if (helpDue_) {
    helpDue_ = false;
    session_.pauseForDialog();
    boxes_.tell(messageOf(state_, MessageKind::kHelpNotice));
    session_.resumeAfterDialog();
  }
  if (solvedDue_) {
    solvedDue_ = false;
    boxes_.setBesideWindow(true);
    session_.finishSolved(boxes_);
    boxes_.setBesideWindow(false);
  }
  if (welcomeDue_ && state_.screenMode == kPlayingScreen && !hint_) {
    welcomeDue_ = false;
    noteShown_ = true;
    showBubble(state_.englishUi ? "H gives a hint, F10 opens the options."
                                : "H donne un indice, F10 ouvre les options.",
               0);
  }
}

void MainWindow::afterEvent(Window& window) {
  // Whatever the event changed, the grid and the layout are ready before anything paints
  // them.
  session_.grid.prepareForPlay();
  if (state_.windowReady && !state_.layoutValid && state_.screenMode != kRulesScreen && window_)
    layoutWindow();
  if (state_.redrawRequested && placing_ == 0) {
    state_.redrawRequested = false;
    if (state_.showAllowed) window.invalidate();
  }
  // Screen readers are told what the event changed: a move, the cursor, the language.
  describeControls(controls_, column_, state_.englishUi);
  refreshAccessibleView(window);
  // The player's pause holds even where no minimise happened (no window manager, or one
  // that ignores it) or where the window manager restored the window on its own.
  const bool paused = window.isMinimised() || pausedByPlayer_;
  if (paused != state_.minimizedPause) {
    state_.minimizedPause = paused;
    session_.updateChronometer();
  }
}

void MainWindow::onMoved(Window& /*window*/, DevicePoint topLeft) {
  state_.windowLeft = topLeft.x;
  state_.windowTop = topLeft.y;
  // A tooltip belongs beside the pointer over its control, not where the window was; a
  // hint's sentence beside the board.
  tooltip_.hide();
  dismissHint();
}

void MainWindow::onMinimised(Window& /*window*/) {
  tooltip_.hide();
  dismissHint();
  state_.minimizedPause = true;
  session_.updateChronometer();
}

void MainWindow::onRestored(Window& /*window*/) {
  resumeFromPause();
}

void MainWindow::resumeFromPause() {
  pausedByPlayer_ = false;
  // The player clicked or typed in it, or it was restored: it shows. A minimise that no
  // window manager carried out is taken back, so that the toolkit agrees and the next one
  // is a change again.
  if (window_ && window_->isMinimised()) window_->restore();
  state_.minimizedPause = false;
  session_.updateChronometer();
}

void MainWindow::onCloseAsked(Window& /*window*/) {
  askToQuit();
}

void MainWindow::askToQuit() {
  dismissHint();
  session_.pauseForDialog();
  if (boxes_.ask(Question::kQuit, messageOf(state_, MessageKind::kQuitQuestion))) {
    destroyWindow();
    return;
  }
  session_.resumeAfterDialog();
}

void MainWindow::destroyWindow() {
  if (!window_) return;
  window_->stopTimer(kChronoTimerId);
  cursors_.destroy();
  tooltip_.hide();
  splash_.destroy();
  window_.reset();
  if (quit_) quit_(0);
}

void MainWindow::setScreenMode(int mode) {
  state_.screenMode = mode;
  screen_.setZoom(1.0F);
}

void MainWindow::refreshChronoDisplay() {
  if (!state_.windowReady) {
    chronoShown_ = {};
    return;
  }
  if (!state_.chronoEnabled) return;
  TextField* field = controls_.field(ToolbarControl::kChrono);
  if (field == nullptr) return;
  Stopwatch& stopwatch = session_.stopwatches.of(state_.currentGridNumber);
  const Text duration =
      state_.englishUi ? stopwatch.englishDurationText() : stopwatch.durationText();
  // Measured in the field's own font, which the system chooses: the text is made to fit
  // rather than cut at the field's edge.
  ChronoFieldText shown = fitChronoText(
      duration, stopwatch.split().hours, field->innerWidth(),
      [field](std::string_view text, int percent) { return field->textWidth(text, percent); });
  if (shown == chronoShown_) return;
  chronoShown_ = std::move(shown);
  field->setFontPercent(chronoShown_.fontPercent);
  field->setText(chronoShown_.text.view());
}

void MainWindow::chooseCursor(bool force) {
  const CursorInputs in{.busyDepth = state_.busyDepth,
                        .rulesScreen = state_.screenMode == kRulesScreen,
                        .overHexagon = overHexagon_,
                        .eraseSounding = eraseSounding_,
                        .selectedNumber = state_.selectedNumber};
  const std::optional<int> id = cursorChoice_.choose(in, force);
  if (!id || !window_) return;
  if (const Cursor* cursor = cursors_.get(*id)) window_->setCursor(*cursor);
}

void MainWindow::showClash(const PlayResult& result) {
  if (!state_.showClash || result.blockingCell == 0 || !window_) return;
  clashCell_ = result.blockingCell;
  clashHexagon_ = result.sharedHexagon;
  window_->startTimer(kClashTimerId, kClashShownMs);
  requestRedraw();
}

void MainWindow::clearClash() {
  if (clashCell_ == 0 && clashHexagon_ == 0) return;
  clashCell_ = 0;
  clashHexagon_ = 0;
  if (window_) window_->stopTimer(kClashTimerId);
  requestRedraw();
}

void MainWindow::hintKey() {
  if (state_.commandDepth >= 1) {
    // The question of a command is open: the grid may change under a hint.
    playSound(Sound::kRefusal);
    return;
  }
  if (!hint_) {
    showHint();
    return;
  }
  if (!hintWhole_) {
    showWholeHint();
    return;
  }
  if (hint_->kind == HintKind::kStep || hint_->kind == HintKind::kReveal ||
      hint_->kind == HintKind::kElimination) {
    playShownHint();
  } else {
    dismissHint();
  }
}

void MainWindow::showHint() {
  if (state_.screenMode != kPlayingScreen || state_.currentGridNumber < 1 || !window_) return;
  clearClash();
  tooltip_.hide();
  noteShown_ = false;
  hint_ = session_.hint();
  // A step comes a little at a time: first where to look and what to look for.
  const bool step = hint_->kind == HintKind::kStep || hint_->kind == HintKind::kElimination;
  if (step && !state_.wholeHint) {
    hintWhole_ = false;
    showBubble(hintOutline(*hint_, state_.englishUi), 0);
    requestRedraw();
    return;
  }
  showWholeHint();
}

void MainWindow::showWholeHint() {
  if (!hint_) return;
  hintWhole_ = true;
  const int cell = hint_->cell != 0           ? hint_->cell
                   : !hint_->wrong.empty()    ? hint_->wrong.front()
                   : !hint_->ruledOut.empty() ? hint_->ruledOut.front().cell
                                              : 0;
  showBubble(hintSentence(*hint_, state_.englishUi), cell);
  requestRedraw();
}

void MainWindow::showBubble(TextView text, int cell) {
  if (!window_) return;
  // Beside the board, level with the cell the text is about (or the board's middle), on
  // the side of the board nearer the cell: the window's left, or the board's right.
  const Grid& grid = session_.grid;
  const DevicePoint at = cell != 0 ? boardToClient(grid.cellX(cell), grid.cellY(cell))
                                   : DevicePoint{layout_.originX, layout_.originY};
  const int boardLeft = layout_.originX - layout_.extentLeft;
  const int boardRight = layout_.originX + layout_.extentRight;
  const bool leftFirst = cell != 0 && at.x - boardLeft < boardRight - at.x;
  const DevicePoint right = window_->clientToScreen({boardRight, at.y});
  const DevicePoint left = window_->clientToScreen({0, 0});
  const LayoutInput screen = layoutInput();
  hintBubble_.show(text, right.x, right.y, left.x, screen.screenWidth, screen.screenHeight,
                   leftFirst);
}

void MainWindow::playShownHint() {
  if (!hint_) return;
  const Hint hint = *hint_;
  dismissHint();
  if (hint.kind == HintKind::kElimination) {
    session_.playHint(hint);
    requestRedraw();
    return;
  }
  // As a click with the hint's number would, the selected number left as it is.
  if (hint.kind == HintKind::kReveal) {
    requestRedraw();
    if (session_.playHint(hint).outcome == PlayOutcome::kSolved) solvedDue_ = true;
    return;
  }
  playAt(hint.cell, hint.number);
}

void MainWindow::explainHint() {
  if (!hint_ || (hint_->kind != HintKind::kStep && hint_->kind != HintKind::kElimination)) return;
  if (state_.commandDepth >= 1) return;  // a question is open: one box at a time
  // As a command's question, but the hint stays: the box speaks of it.
  ++state_.commandDepth;
  session_.pauseForDialog();
  boxes_.tell(techniqueExplanation(hint_->technique, state_.englishUi));
  session_.resumeAfterDialog();
  --state_.commandDepth;
}

void MainWindow::dismissHint() {
  if (!hint_ && !noteShown_) return;
  noteShown_ = false;
  hint_.reset();
  hintBubble_.hide();
  requestRedraw();
}

void MainWindow::openOptions(DevicePoint screen) {
  clearClash();
  dismissHint();
  tooltip_.hide();
  session_.pauseForDialog();
  const int chosen = popUpMenu(optionsMenu(state_), screen);
  if (toggleOption(state_, chosen)) {
    applyTheme();
    // Where a click finds a mark moves with them at once.
    session_.board.setLargeMarks(state_.largeMarks);
    requestRedraw();
  }
  session_.resumeAfterDialog();
  if (chosen == kOptionLevel) openLevelMenu(screen);
  if (chosen == kOptionHint) showHint();
  if (chosen == kOptionPath) showSolutionPath();
  // Each a command of its own: no other starts while their boxes are open.
  if (chosen == kOptionNewGrid) asCommand([this] { newGridDialog(); });
  if (chosen == kOptionGridOfTheDay) asCommand([this] { playGridOfTheDay(); });
  if (chosen == kOptionEnterGridId) asCommand([this] { enterGridId(); });
  if (chosen == kOptionCopyGridId) copyGridId();
  if (chosen == kOptionRecentGrids) asCommand([&] { openRecentGrids(screen); });
  if (chosen == kOptionKeys) {
    session_.pauseForDialog();
    boxes_.tell(keysText(state_.englishUi));
    session_.resumeAfterDialog();
  }
}

PathPreview::PathPreview(const Grid& game, const PathStep& step, int cellSize)
    : grid(game), hint(step.hint) {
  grid.position() = step.before;
  board.setCellSizePx(cellSize);
}

void MainWindow::showSolutionPath() {
  if (state_.screenMode != kPlayingScreen || state_.currentGridNumber < 1) return;
  // A command of its own: nothing changes the game while its path is on show.
  asCommand([&] {
    tooltip_.hide();
    if (busyBegin(state_.busyDepth)) chooseCursor(false);
    const SolutionPath path = session_.solutionPath();
    if (busyEnd(state_.busyDepth)) chooseCursor(false);
    PathTexts texts = pathTexts(session_.grid, path, state_.englishUi);
    ListDialog dialog{
        .caption = state_.englishUi ? "Solution path" : "Chemin de solution",
        .heading = std::move(texts.heading),
        .lines = std::move(texts.lines),
        .footer = std::move(texts.footer),
    };
    session_.pauseForDialog();
    boxes_.list(std::move(dialog), [&](int line) {
      const PathStep& step = path.steps.at(static_cast<std::size_t>(line));
      preview_ = std::make_unique<PathPreview>(session_.grid, step, session_.board.cellSizePx());
      if (window_) window_->invalidate();
      return std::string(hintSentence(step.hint, state_.englishUi).view());
    });
    session_.resumeAfterDialog();
    preview_.reset();
    requestRedraw();
  });
}

void MainWindow::openLevelMenu(DevicePoint screen) {
  const int n = state_.currentGridNumber;
  if (state_.screenMode != kPlayingScreen || n < 1) return;
  // A command of its own, so that no other runs while its question is open.
  asCommand([&] {
    tooltip_.hide();
    session_.pauseForDialog();
    const int chosen =
        popUpMenu(levelMenu(playableLevels(session_.grid), session_.collection.catalogueLevel(n),
                            session_.levelOf(n), state_.englishUi, session_.levelGrades()),
                  screen);
    session_.resumeAfterDialog();
    if (chosen == 0) return;
    if (busyBegin(state_.busyDepth)) chooseCursor(false);
    if (session_.changeLevel(boxes_, chosen)) {
      dropAllBuffers();
      forgetCellsOfGrid();
      session_.board.setCellStyle(session_.collection.nextCellStyle());
    }
    if (busyEnd(state_.busyDepth)) chooseCursor(false);
  });
}

void MainWindow::forgetCellsOfGrid() {
  dismissHint();
  refreshChronoDisplay();
  selection_ = {};
  hoverCell_ = 0;
  cursorCell_ = 0;
  cursorHidden_ = false;
  clearClash();
}

void MainWindow::onCaptionMenu(Window& /*window*/, DevicePoint screen) {
  openOptions(screen);
}

void MainWindow::dropAllBuffers() {
  buffers_.dropAll();
}

}  // namespace qiro
