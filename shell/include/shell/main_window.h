// The main window: its events, the paint through the board buffers, the left panel and the
// rules pages, the mouse and keys on the board, and the command table.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "content/rules_pages.h"
#include "game/hints.h"
#include "game/moves.h"
#include "platform/accessible.h"
#include "platform/canvas.h"
#include "platform/window.h"
#include "render/board.h"
#include "render/board_painter.h"
#include "shell/board_buffers.h"
#include "shell/cell_cursor.h"
#include "shell/chrono_field.h"
#include "shell/cursors.h"
#include "shell/dialogs.h"
#include "shell/game_session.h"
#include "shell/generated_games.h"
#include "shell/shell_state.h"
#include "shell/splash_window.h"
#include "shell/toolbar.h"
#include "shell/window_layout.h"
#include "shell/window_parts.h"
#include "text/text.h"
#include "text/text_list.h"
#include "toolkit/drawing_context.h"

namespace qiro {

// Pan arrow commands.
constexpr int kIdPanLeftArrow = 2;  // the left-pointing arrow: the board moves right
constexpr int kIdPanRightArrow = 3;
constexpr int kIdPanUpArrow = 4;
constexpr int kIdPanDownArrow = 5;

// The screen's resolution as the drawing contexts take it.
constexpr int kScreenDotsPerInch = 96;

// A step of the solution path on the board: the position it is found in, drawn as a hint
// is, while the game in play stays as it was (and is what any save writes).
struct PathPreview {
  PathPreview(const Grid& game, const PathStep& step, int cellSize);
  Grid grid;
  Board board{grid};
  Hint hint;
};

class MainWindow : public WindowEvents {
 public:
  // quit is called with the exit code once the window is destroyed.
  MainWindow(GameSession& session, Text preferencesPath, std::function<void(int)> quit);
  ~MainWindow() override;
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Start-up, in the order the program calls them.
  SplashWindow& splash() { return splash_; }
  // Reads the preferences file into the state; a file that could not be read is told about
  // once the board first shows.
  void readPreferences();
  // Hidden, at (windowLeft, windowTop) and 980 x 820.
  void create();
  void registerTooltipTexts();
  void createCursors();
  void placeMainWindow();
  // Loads grid n, after a question when ask; answers whether it was loaded.
  bool loadGridCommand(int n, bool ask);
  // The window takes the size of the grid's layout while still hidden, so that its first
  // paint is at that size rather than at the size before the first layout.
  void sizeForFirstLayout();
  // Nothing of the window shows until the first paint has laid it out.
  void applyEmptyRegion();
  void buildToolbar();

  // The window, or null once it is destroyed.
  Window* window() { return window_.get(); }
  const WindowLayout& layout() const { return layout_; }
  const ToolbarColumn& column() const { return column_; }
  const ColumnControls& controls() const { return controls_; }
  const TooltipPopup& tooltip() const { return tooltip_; }
  // The hint on show, and its sentence's popup.
  const std::optional<Hint>& shownHint() const { return hint_; }
  const HintBubble& hintBubble() const { return hintBubble_; }
  const HexagonSelection& hexagonSelection() const { return selection_; }
  // The step of the solution path the board shows instead of the game, while its list is open.
  const PathPreview* pathPreview() const { return preview_.get(); }
  // The keyboard's cell, 0 before the first arrow.
  int cursorCell() const { return cursorCell_; }
  // The cursor's cell as the board shows it: none while the mouse has taken over.
  int shownCursorCell() const { return cursorHidden_ ? 0 : cursorCell_; }
  int cursorId() const { return cursorChoice_.lastId(); }
  const DrawingContext& screenContext() const { return screen_; }
  // Client coordinates of a board point, through the last layout.
  DevicePoint boardToClient(int x, int y) const;
  // What a screen reader reads of the window's drawing (board_description.cpp).
  AccessibleView accessibleView() const;

  // Events.
  void onCreated(Window& window) override;
  void onPaint(Window& window, Canvas& canvas) override;
  void onCloseAsked(Window& window) override;
  void onMoved(Window& window, DevicePoint topLeft) override;
  void onMinimised(Window& window) override;
  void onRestored(Window& window) override;
  void onSetCursor(Window& window, DevicePoint point) override;
  void onMouseMove(Window& window, DevicePoint point) override;
  void onMouseLeave(Window& window) override;
  void onCaptionMenu(Window& window, DevicePoint screen) override;
  void onButtonDown(Window& window, MouseButton button, DevicePoint point) override;
  void onButtonUp(Window& window, MouseButton button, DevicePoint point) override;
  void onTimer(Window& window, int id) override;
  void onCommand(Window& window, int id) override;
  using WindowEvents::onKey;
  void onKey(Window& window, Key key, KeyModifiers held) override;
  void onDesktopColoursChanged(Window& window) override;
  void afterEvent(Window& window) override;
  // The theme the state chooses, on the board, the column and the frame.
  void applyTheme();

 private:
  // Painting.
  // What the layout needs of the window, the screen and the state.
  LayoutInput layoutInput() const;
  void layoutWindow();
  void paintBoard(Canvas& canvas, int width, int height);
  void paintRulesPage(Surface& canvas);
  void applyRegion();
  void refreshToolbarState();
  void showToolbar(bool show);
  void afterPaintDialogs();

  // State changes.
  void requestRedraw() { state_.redrawRequested = true; }
  void setScreenMode(int mode);
  void refreshChronoDisplay();
  void chooseCursor(bool force);
  void selectNumber(NumberSource source, int n);
  void dropAllBuffers();

  // Commands.
  // Runs body as a command: refused (false) while the question of another is open, and no
  // other runs while its own are.
  bool asCommand(const std::function<void()>& body);
  void runCommand(int id);
  void informationPages();
  void pause();
  void switchLanguage();
  void resize(int size);
  void pan(float dx, float dy);
  // The rules page given, within the first and the last.
  void turnToPage(int page);
  void openRules();
  void returnFromRules();
  void askToQuit();
  void destroyWindow();

  // The board under the mouse.
  void leftClick(DevicePoint point);
  void rightClick(DevicePoint point);
  void hover(DevicePoint point);
  // What a left click on the cell does with number n, from the mouse or the keyboard.
  void playAt(int cell, int n);
  // While a step of the solution path shows, a move is refused with its tone: true then.
  bool refusedDuringPath();
  // What a right click on a cell does, mark 0 meaning away from every mark's place.
  void markAt(int cell, int mark);
  // The keyboard's cell cursor.
  void moveCursor(CursorMove move);
  void eraseAtCursor();
  // The window is back in the player's hands: the pause of "P" ends.
  void resumeFromPause();
  // The hint's bubble with text, beside the board level with cell (0: the board's middle).
  void showBubble(TextView text, int cell);
  // The keys that stand for a command of the column or the rules screen (Ctrl+Z, F1, Page
  // Down...); answers whether the key was one.
  bool commandKey(Window& window, Key key, KeyModifiers held);
  // Pans until the cursor's cell shows in the window.
  void keepCursorInView();
  void showRowAndColumn(int cell);
  // A refused number's blocking peer is shown for a moment, until the next action.
  void showClash(const PlayResult& result);
  void clearClash();
  // The options menu at a screen point.
  void openOptions(DevicePoint screen);
  // "H": the next step's technique and hexagons shown; a second "H" shows the whole step
  // (at once with the option), and the next one plays it: its number placed, or its
  // eliminations set as marks.
  void hintKey();
  void showHint();
  void showWholeHint();
  // A click on the hint's bubble: what its technique is, in a box.
  void explainHint();
  void playShownHint();
  // Any other action takes the hint away.
  void dismissHint();
  // Every step from the position in play, in a list; the line chosen shows on the board.
  void showSolutionPath();
  // New grids: the dialog of shape, size and difficulty, the grid of the day, an ID typed in,
  // the ID of the grid in play copied, and the generated grids played before.
  void newGridDialog();
  void playGridOfTheDay();
  void enterGridId();
  void copyGridId();
  void openRecentGrids(DevicePoint screen);
  // Makes the grid asked for off the window's thread, in a box that can cancel it, and plays
  // it, once the player agrees to lose the moves not saved.
  void generateAndPlay(const GenerateRequest& request);
  void playGenerated(GeneratedGame game);
  // Whether the grid in play may give way to another: yes, or the player agrees to lose the
  // moves not saved.
  bool mayLeaveGridInPlay();
  // The levels of the grid in play at a screen point, and the change to the one chosen.
  void openLevelMenu(DevicePoint screen);
  // What the window forgets of a grid that is loaded anew: the cells it pointed at.
  void forgetCellsOfGrid();

  GameSession& session_;
  ShellState& state_;  // the session's
  Text preferencesPath_;
  std::function<void(int)> quit_;
  // In the language of the moment, over the window, the tooltip taken away first.
  MessageBoxes boxes_;
  std::unique_ptr<Window> window_;
  SplashWindow splash_;
  ColumnControls controls_;
  TooltipPopup tooltip_;
  CursorSet cursors_;
  CursorChoice cursorChoice_;
  ToolbarColumn column_;
  ToolbarRefresh toolbarRefresh_;
  DrawingContext screen_;
  BoardBuffers buffers_;
  WindowLayout layout_;

  bool creating_ = false;      // the creation event is expected
  bool firstPaint_ = false;    // armed by the creation event
  bool themeApplied_ = false;  // once: the frame keeps the desktop's colours until a theme
  int placing_ = 0;            // window placements in progress
  // Where the player left the window before the rules pages, which may push it to fit.
  DevicePoint placeBeforeRules_;
  bool regionDirty_ = false;
  bool helpArmed_ = true;
  bool helpDue_ = false;
  // A first start (no preferences file): the line that tells of H and F10 is due, or shows
  // in the hint's bubble until the first key or click.
  bool welcomeDue_ = false;
  // "P" answered Yes: the game stays paused, whatever the window manager makes of the
  // minimise, until the window is restored or the player clicks or types in it.
  bool pausedByPlayer_ = false;
  // A note (the welcome, an ID copied) shows in the hint's bubble until the next key or click.
  bool noteShown_ = false;
  // What the player must know of the files (one that could not be read, a saved game that
  // does not fit), until shown.
  std::vector<Text> notices_;
  bool solvedDue_ = false;
  bool overHexagon_ = false;
  bool eraseSounding_ = false;
  bool iconShown_ = false;

  DevicePoint mouse_;
  DevicePoint press_;
  Point pressBoard_;
  Point releaseBoard_;
  Text hoverText_;
  ChronoFieldText chronoShown_;
  HexagonSelection selection_;
  int hoverCell_ = 0;   // the cell under the pointer
  int cursorCell_ = 0;  // the keyboard's cell, once an arrow has been pressed
  // The pointer moved on the board since: the cursor's outline hides until the next key of
  // the cursor, which brings it back where it was.
  bool cursorHidden_ = false;
  int clashCell_ = 0;
  int clashHexagon_ = 0;
  std::optional<Hint> hint_;
  // The hint shows its cell, numbers and proof; else only its technique and hexagons.
  bool hintWhole_ = false;
  HintBubble hintBubble_;
  std::unique_ptr<PathPreview> preview_;
  // New grids asked for in this run: part of each one's seed.
  std::uint64_t newGrids_ = 0;
};

}  // namespace qiro
