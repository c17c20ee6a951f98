// The real program on a private X server: started in an empty folder, it shows a window in
// the board's shape, takes a click on a cell, asks over its window with the keyboard, and
// ends when closed with "X" and Yes. Two of
// them in one folder save in turn and keep each other's grids, and keep both moves when they
// save at the same moment. Started with its standard
// error closed, it still shows its window. Without a display it says so and fails.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "content/grid_collection.h"
#include "cursor_path.h"
#include "game/hints.h"
#include "game/moves.h"
#include "platform/geometry.h"
#include "render/board.h"
#include "render/palette.h"
#include "shell/cell_cursor.h"
#include "shell/game_session.h"
#include "shell/left_panel.h"
#include "shell/shell_figures.h"
#include "shell/toolbar.h"
#include "shell/window_layout.h"
#include "temp_folder.h"

// After the project's headers: Xlib's macros would clash with their names.
#include <X11/keysym.h>

#include "x_server.h"

namespace qiro {
namespace {

// The program's window on a screen of the private server, when no preferences say otherwise.
constexpr int kLeft = kDefaultWindowLeft;
constexpr int kTop = kDefaultWindowTop;
constexpr int kScreenWidth = 1024;  // as tests/with-xvfb.sh makes it
constexpr int kScreenHeight = 768;
// The platform's window: border and caption strip.
constexpr int kDx = 3;
constexpr int kDy = 23;
constexpr unsigned long kRootBlack = 0x000000;
// Where the program keeps its preferences and saved games, in its current folder.
constexpr const char* kPreferencesFile = "Q-I-RO-119.TXT";

// X reads colours back as 0xRRGGBB; the program's are 0xBBGGRR.
unsigned long onScreen(Colour colour) {
  return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

bool within(std::chrono::seconds limit, const std::function<bool()>& condition) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

// Where the program's standard error goes: the test's own, unless told otherwise.
struct StandardError {
  std::filesystem::path file;  // into this file, when set
  bool close = false;          // no descriptor 2 at all

  static StandardError intoFile(std::filesystem::path path) {
    StandardError errors;
    errors.file = std::move(path);
    return errors;
  }
  static StandardError closed() {
    StandardError errors;
    errors.close = true;
    return errors;
  }
};

// The program, started in a folder with an environment of its own.
class Program {
 public:
  Program(const std::filesystem::path& folder, const std::vector<std::string>& environment,
          const StandardError& errors = {}) {
    std::vector<std::string> strings = environment;
    std::vector<char*> env;
    env.reserve(strings.size() + 1);
    for (std::string& s : strings)
      env.push_back(s.data());
    env.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    if (errors.close) {
      posix_spawn_file_actions_addclose(&actions, 2);
    } else if (!errors.file.empty()) {
      posix_spawn_file_actions_addopen(&actions, 2, errors.file.c_str(),
                                       O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    std::string path = QIRO_GAME_PROGRAM;
    char* argv[] = {path.data(), nullptr};
    if (posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv, env.data()) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~Program() {
    if (pid_ != 0 && !status_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  bool started() const { return pid_ != 0; }
  pid_t pid() const { return pid_; }
  // The exit status once the program has ended within the limit.
  std::optional<int> exitStatus(std::chrono::seconds limit) {
    within(limit, [&] {
      int status = 0;
      if (!status_ && waitpid(pid_, &status, WNOHANG) == pid_) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      return status_.has_value();
    });
    return status_;
  }

 private:
  pid_t pid_ = 0;
  std::optional<int> status_;
};

std::vector<std::string> environmentWithout(const std::vector<std::string>& names) {
  std::vector<std::string> kept;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry(*e);
    bool drop = false;
    for (const std::string& name : names)
      drop = drop || entry.rfind(name + "=", 0) == 0;
    if (!drop) kept.push_back(entry);
  }
  return kept;
}

// The test's environment in a French locale, whatever the machine's: a first start speaks
// French, and Yes is "Oui".
std::vector<std::string> frenchEnvironment() {
  std::vector<std::string> env = environmentWithout({"LC_ALL", "LC_MESSAGES", "LANG"});
  env.emplace_back("LANG=fr_FR.UTF-8");
  return env;
}

// Where the program shows grid n at its first paint, its window's top left corner at
// (left, top): laid out as the program lays it out.
struct Board {
  int left = 0;
  int top = 0;
  ToolbarColumn column;
  WindowLayout layout;
  WindowPlacement window;  // on the screen
  // The screen point of an empty cell where number 1 may go.
  std::optional<DevicePoint> cellForOne;
  // The arrows from the board's middle, where the first arrow puts the cursor, to that cell.
  std::vector<Key> arrowsToOne;
  // An empty cell and a number a peer of it holds, with that peer's screen point.
  std::optional<DevicePoint> refusedCell;
  int refusedNumber = 0;
  DevicePoint blockingPeer;
  // Every empty cell and its solution's number.
  std::vector<std::pair<DevicePoint, int>> toPlay;
  // The first hint: its cell on the screen and its number.
  DevicePoint hintCell;
  int hintNumber = 0;

  // A point of the column, in the panel's colour once the window shows.
  DevicePoint panel() const { return {left + kDx + 35, top + kDy + 120}; }
  DevicePoint centreOf(ToolbarControl which) const {
    const ControlSpec* control = column.find(which);
    if (control == nullptr) return {-1, -1};
    return {left + kDx + control->x + control->width / 2,
            top + kDy + control->y + control->height / 2};
  }
};

Board boardOf(int n, int left, int top, int level = 0) {
  Board board;
  board.left = left;
  board.top = top;
  board.column = toolbarColumn(true, kBuiltinGridCount);
  GameSession session;
  GridCollection& collection = session.collection;
  collection.fillCatalogue();
  if (!collection.loadBuiltinGrid(session.board, collection.catalogueKey(n), level)) return board;
  session.board.setCellSizePx(kMinCellSize);
  Grid& grid = session.grid;
  grid.prepareForPlay();
  const LayoutInput in{kDx, kDy, kScreenWidth, kScreenHeight, left, top, board.column.height};
  float offsetX = 0;
  float offsetY = 0;
  board.layout = computeWindowLayout(grid, in, offsetX, offsetY);
  if (!board.layout.placed) return board;
  board.window = mainWindowPlacement(&board.layout, false, in);
  recomputeAllowed(grid);
  const auto screenOf = [&](int c) {
    return DevicePoint{left + kDx + board.layout.originX + grid.cellX(c),
                       top + kDy + board.layout.originY - grid.cellY(c)};
  };
  for (int c = 1; c <= grid.cellCount(); ++c) {
    if (grid.cellIsEmpty(c)) board.toPlay.emplace_back(screenOf(c), grid.cellRecord(c)->solution);
  }
  const Hint hint = nextHint(grid);
  if (hint.kind == HintKind::kStep) {
    board.hintCell = screenOf(hint.cell);
    board.hintNumber = hint.number;
  }
  for (int c = 1; c <= grid.cellCount() && !board.cellForOne; ++c) {
    if (grid.cellIsEmpty(c) && isAllowed(grid, c, 1)) {
      board.cellForOne = screenOf(c);
      board.arrowsToOne = arrowsBetween(grid, centralCell(grid), c);
    }
  }
  for (int c = 1; c <= grid.cellCount() && !board.refusedCell; ++c) {
    if (!grid.cellIsEmpty(c)) continue;
    for (int k = 0; k < kMaxPeers && grid.peer(c, k) != 0; ++k) {
      const int peer = grid.peer(c, k);
      if (grid.cellValue(peer) == 0) continue;
      board.refusedCell = screenOf(c);
      board.refusedNumber = grid.cellValue(peer);
      board.blockingPeer = screenOf(peer);
      break;
    }
  }
  return board;
}

// The column and the board's cell for 1, in their colours.
bool shows(const testing::XServer& x, const Board& board) {
  const DevicePoint panel = board.panel();
  const DevicePoint cell = *board.cellForOne;
  return x.pixel(panel.x, panel.y) == onScreen(kPanelColour) &&
         x.pixel(cell.x, cell.y) == onScreen(displayPalette().cellFill);
}

// The pixels in the colour of the player's numbers round a cell.
int playersPixels(const testing::XServer& x, DevicePoint cell) {
  return x.pixelsNear(cell.x, cell.y, onScreen(displayPalette().player), 12);
}

// A window may be gone between two requests about it: that is no fault of the test.
int ignoreError(Display* /*display*/, XErrorEvent* /*error*/) {
  return 0;
}

// The 32-bit items of a property of window w; none when it has no such property.
std::vector<unsigned long> property(const testing::XServer& x, ::Window w, const char* name,
                                    Atom type) {
  std::vector<unsigned long> items;
  const Atom atom = XInternAtom(x.display, name, True);
  if (atom == None) return items;
  Atom actualType = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(x.display, w, atom, 0, 16, False, type, &actualType, &format, &count,
                         &after, &data) == Success &&
      data != nullptr) {
    // Xlib hands 32-bit items back as longs.
    const auto* values = reinterpret_cast<const unsigned long*>(data);
    if (format == 32) items.assign(values, values + count);
    XFree(data);
  }
  return items;
}

enum class Holder { kNone, kBox, kOtherWindow };

// Which window of process pid has the keyboard, and where it is: its windows tell the server
// which process made them and what kind of window each is.
Holder keyboardHolder(const testing::XServer& x, pid_t pid, Rect* where = nullptr) {
  XSetErrorHandler(ignoreError);
  ::Window focus = None;
  int revertTo = 0;
  XGetInputFocus(x.display, &focus, &revertTo);
  if (focus == None || focus == PointerRoot) return Holder::kNone;
  const std::vector<unsigned long> owner = property(x, focus, "_NET_WM_PID", XA_CARDINAL);
  if (owner.size() != 1 || owner[0] != static_cast<unsigned long>(pid)) return Holder::kNone;
  XWindowAttributes attributes;
  ::Window child = 0;
  if (where != nullptr && XGetWindowAttributes(x.display, focus, &attributes) != 0) {
    *where = {0, 0, attributes.width, attributes.height};
    XTranslateCoordinates(x.display, focus, x.root(), 0, 0, &where->x, &where->y, &child);
  }
  const Atom dialog = XInternAtom(x.display, "_NET_WM_WINDOW_TYPE_DIALOG", True);
  const std::vector<unsigned long> kinds = property(x, focus, "_NET_WM_WINDOW_TYPE", XA_ATOM);
  return dialog != None && std::ranges::find(kinds, dialog) != kinds.end() ? Holder::kBox
                                                                           : Holder::kOtherWindow;
}

bool boxHasKeyboard(const testing::XServer& x, pid_t pid) {
  return keyboardHolder(x, pid) == Holder::kBox;
}

// The box of process pid that has the keyboard, or None.
::Window boxWithKeyboard(const testing::XServer& x, pid_t pid) {
  ::Window focus = None;
  int revertTo = 0;
  XGetInputFocus(x.display, &focus, &revertTo);
  return keyboardHolder(x, pid) == Holder::kBox ? focus : None;
}

// A key in the question the program has just asked, typed once its box has the keyboard:
// typed sooner, the key would reach whichever window had it before, maybe another program's.
// True once the box has gone, so that it hides nothing the test clicks next.
bool answer(const testing::XServer& x, const Program& program, KeySym key) {
  const auto boxOpen = [&] { return boxHasKeyboard(x, program.pid()); };
  if (!within(std::chrono::seconds(10), boxOpen)) return false;
  x.typeKey(key);
  return within(std::chrono::seconds(10), [&] { return !boxOpen(); });
}

// Oui, by its key: the game speaks French until told otherwise.
bool answerYes(const testing::XServer& x, const Program& program) {
  return answer(x, program, XK_o);
}

// "X", then Yes in the quit question: the exit status once the program has ended.
std::optional<int> endWithXAndYes(const testing::XServer& x, const Board& board, Program& program) {
  const DevicePoint exit = board.centreOf(ToolbarControl::kExit);
  x.clickAt(exit.x, exit.y);
  if (!answerYes(x, program)) return std::nullopt;
  return program.exitStatus(std::chrono::seconds(10));
}

// The lines of grid n's saved game in the file's bytes, "gvN:A=" and the pieces after it.
std::vector<std::string> stateLines(const std::string& bytes, int n) {
  const std::string key = "gv" + std::to_string(n) + ":";
  std::vector<std::string> lines;
  std::istringstream in(bytes);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind(key, 0) == 0) lines.push_back(line);
  }
  return lines;
}

class GameOnX : public TempFolder {
 public:
  // For the helpers that play a whole scene.
  std::filesystem::path folder() const { return native(""); }
  std::string bytesOf(const std::string& name) const { return readBytes(name); }
};

TEST_F(GameOnX, ShowsTheBoardShapeTakesAClickAndEndsOnXAndYes) {
  const testing::XServer x;
  ASSERT_NE(x.display, nullptr) << "no X server: this test runs under tests/with-xvfb.sh";
  const Board board = boardOf(1, kLeft, kTop);
  ASSERT_TRUE(board.layout.placed);
  ASSERT_TRUE(board.cellForOne);
  const DevicePoint cell = *board.cellForOne;

  Program program(native(""), frenchEnvironment());
  ASSERT_TRUE(program.started());
  ASSERT_TRUE(within(std::chrono::seconds(20), [&] { return shows(x, board); }))
      << "the column and the board";

  // Given once the first board is on the screen.
  EXPECT_TRUE(within(std::chrono::seconds(10), [&] { return x.firstIconWidth() > 0; }))
      << "the program's icon, for the window manager";

  // The board's shape: what lies outside the hexagons, the stub and the column is the root's.
  const int right = kLeft + board.layout.windowWidth;
  EXPECT_EQ(x.pixel(right - 2, kTop + 5), kRootBlack) << "the caption strip beyond its stub";
  EXPECT_NE(x.pixel(kLeft + kDx + 40, kTop + 10), kRootBlack) << "the caption's stub";
  EXPECT_EQ(x.pixel(kLeft + kDx + kBoardLeft + 2, kTop + kDy + 2), kRootBlack)
      << "the board's corner, outside every hexagon";
  EXPECT_EQ(x.pixel(kLeft + kDx + 10, kTop + kDy + 100), kRootBlack) << "left of the column";
  EXPECT_EQ(playersPixels(x, cell), 0);

  // Number 1 is selected at the start.
  x.clickAt(cell.x, cell.y);
  EXPECT_TRUE(within(std::chrono::seconds(10), [&] { return playersPixels(x, cell) > 10; }))
      << "a magenta 1 in the cell";

  // The quit question opens over the board with the keyboard, though no window manager runs;
  // Enter answers its default, No, and the keyboard goes back to the game.
  const DevicePoint exit = board.centreOf(ToolbarControl::kExit);
  x.clickAt(exit.x, exit.y);
  Rect box;
  ASSERT_TRUE(within(std::chrono::seconds(10),
                     [&] { return keyboardHolder(x, program.pid(), &box) == Holder::kBox; }));
  const WindowPlacement& w = board.window;
  const DevicePoint centre{box.x + box.width / 2, box.y + box.height / 2};
  EXPECT_TRUE(centre.x >= w.x && centre.x < w.x + w.width && centre.y >= w.y &&
              centre.y < w.y + w.height)
      << "the box's centre " << centre.x << "," << centre.y;
  x.typeKey(XK_Return);
  EXPECT_TRUE(within(std::chrono::seconds(10), [&] {
    return keyboardHolder(x, program.pid()) == Holder::kOtherWindow;
  })) << "the game's window has the keyboard back";
  EXPECT_FALSE(program.exitStatus(std::chrono::seconds(0))) << "No keeps the game";

  EXPECT_EQ(endWithXAndYes(x, board, program), 0);
  EXPECT_EQ(entryCount(), 0) << "nothing is written at exit";
}

// The keyboard: the first arrow puts the cursor in the board's middle, the arrows take it
// to a cell and Space places the current number, 1. A refused number changes the board: the
// number that blocks it is shown.
TEST_F(GameOnX, ArrowsAndSpacePlaceANumberAndARefusedClickShowsWhatBlocksIt) {
  const testing::XServer x;
  ASSERT_NE(x.display, nullptr) << "no X server: this test runs under tests/with-xvfb.sh";
  const Board board = boardOf(1, kLeft, kTop);
  ASSERT_TRUE(board.layout.placed && board.cellForOne && board.refusedCell);
  Program program(native(""), frenchEnvironment());
  ASSERT_TRUE(program.started());
  ASSERT_TRUE(within(std::chrono::seconds(20), [&] { return shows(x, board); }));
  // The pointer off the board, so that the cursor starts in its middle.
  x.pointerTo(kScreenWidth - 5, kScreenHeight - 5);

  const std::map<Key, KeySym> symbols{
      {Key::Left, XK_Left}, {Key::Right, XK_Right}, {Key::Up, XK_Up}, {Key::Down, XK_Down}};
  x.typeKey(XK_Left);
  for (const Key k : board.arrowsToOne)
    x.typeKey(symbols.at(k));
  x.typeKey(XK_space);
  const DevicePoint one = *board.cellForOne;
  EXPECT_TRUE(within(std::chrono::seconds(10), [&] { return playersPixels(x, one) > 10; }))
      << "a magenta 1 placed from the keyboard";

  const DevicePoint peer = board.blockingPeer;
  const auto around = [&] {
    std::vector<unsigned long> pixels;
    for (int dy = -14; dy <= 14; ++dy) {
      for (int dx = -14; dx <= 14; ++dx)
        pixels.push_back(x.pixel(peer.x + dx, peer.y + dy));
    }
    return pixels;
  };
  x.typeKey(XK_0 + board.refusedNumber);
  // The pointer on the cell first: its hexagons' tint is part of what the board shows then.
  x.pointerTo(board.refusedCell->x, board.refusedCell->y);
  std::vector<unsigned long> before;
  within(std::chrono::seconds(2), [&] {
    const std::vector<unsigned long> now = around();
    const bool still = now == before;
    before = now;
    return still;
  });
  x.clickAt(board.refusedCell->x, board.refusedCell->y);
  EXPECT_TRUE(within(std::chrono::seconds(5), [&] { return around() != before; }))
      << "the blocking number is shown";
  EXPECT_TRUE(within(std::chrono::seconds(10), [&] { return around() == before; }))
      << "for a moment only";
}

// Over a button its tooltip shows beside the pointer; the pointer going on into the part the
// window's shape leaves out is a leave of the window, and the tooltip goes with it.
TEST_F(GameOnX, ATooltipGoesWhenThePointerLeavesThroughTheSeeThroughPart) {
  const testing::XServer x;
  ASSERT_NE(x.display, nullptr) << "no X server: this test runs under tests/with-xvfb.sh";
  const Board board = boardOf(1, kLeft, kTop);
  ASSERT_TRUE(board.layout.placed && board.cellForOne);
  Program program(native(""), frenchEnvironment());
  ASSERT_TRUE(program.started());
  ASSERT_TRUE(within(std::chrono::seconds(20), [&] { return shows(x, board); }));

  // A point inside the tooltip, right of the pointer, and what lies there without it.
  const DevicePoint button = board.centreOf(ToolbarControl::kGrid2);
  const DevicePoint tip{button.x + kTooltipOffsetX + 6, button.y + kTooltipOffsetY + 10};
  const unsigned long beneath = x.pixel(tip.x, tip.y);
  x.pointerTo(button.x, button.y);
  x.pointerTo(button.x + 1, button.y);
  ASSERT_TRUE(within(std::chrono::seconds(10), [&] { return x.pixel(tip.x, tip.y) != beneath; }))
      << "the tooltip beside the pointer";

  // Left of the column the window's shape leaves the root window showing.
  x.pointerTo(kLeft + kDx + 10, button.y);
  EXPECT_TRUE(within(std::chrono::seconds(5), [&] { return x.pixel(tip.x, tip.y) == beneath; }))
      << "the tooltip is gone";
}

// Two games in one folder, side by side so that neither window hides what the test clicks
// in the other: the first on grid 1, the second on grid 2 to its right. Each starts from a
// file that places it, the second from one written once the first has read its own, with
// the lines secondLines after its placing.
class TwoGamesOnX : public TempFolder {
 protected:
  static constexpr int kSecondLeft = 500;
  const Board first = boardOf(1, kLeft, kTop);
  const Board second = boardOf(2, kSecondLeft, kTop);
  std::unique_ptr<Program> one;
  std::unique_ptr<Program> two;

  void startBoth(const testing::XServer& x, const std::string& secondLines = {}) {
    ASSERT_TRUE(first.layout.placed && second.layout.placed);
    ASSERT_TRUE(first.cellForOne && second.cellForOne);
    ASSERT_LE(first.window.x + first.window.width, second.window.x);
    ASSERT_LE(second.window.x + second.window.width, kScreenWidth);
    writeBytes(kPreferencesFile, placing(1, kLeft));
    one = std::make_unique<Program>(native(""), frenchEnvironment());
    ASSERT_TRUE(one->started());
    ASSERT_TRUE(within(std::chrono::seconds(20), [&] { return shows(x, first); }))
        << "the first game's window";
    writeBytes(kPreferencesFile, placing(2, kSecondLeft) + secondLines);
    two = std::make_unique<Program>(native(""), frenchEnvironment());
    ASSERT_TRUE(two->started());
    ASSERT_TRUE(within(std::chrono::seconds(20), [&] { return shows(x, second); }))
        << "the second game's window";
  }

 private:
  static std::string placing(int grid, int left) {
    return "gri=" + std::to_string(grid) + "\r\nleft=" + std::to_string(left) +
           "\r\ntop=" + std::to_string(kTop) + "\r\n";
  }
};

TEST_F(TwoGamesOnX, SaveInTurnAndKeepEachOthersGrids) {
  const testing::XServer x;
  ASSERT_NE(x.display, nullptr) << "no X server: this test runs under tests/with-xvfb.sh";
  // The first game has read the file: the second starts from another one, which the first
  // finds in its place when it saves.
  startBoth(x, "usr=the player's own\r\n");
  if (HasFatalFailure()) return;
  Program& one = *this->one;
  Program& two = *this->two;
  const DevicePoint firstCell = *first.cellForOne;
  const DevicePoint secondCell = *second.cellForOne;
  const auto savedGrid = [&](int n) { return stateLines(readBytes(kPreferencesFile), n); };
  const auto saveWithYes = [&](const Board& board, const Program& program) {
    const DevicePoint save = board.centreOf(ToolbarControl::kSave);
    x.clickAt(save.x, save.y);
    EXPECT_TRUE(answerYes(x, program)) << "the question before saving";
  };

  // Number 1 is selected at the start of each.
  x.clickAt(firstCell.x, firstCell.y);
  EXPECT_TRUE(within(std::chrono::seconds(10), [&] { return playersPixels(x, firstCell) > 10; }))
      << "a magenta 1 in the first game's cell";
  saveWithYes(first, one);
  ASSERT_TRUE(within(std::chrono::seconds(10), [&] { return !savedGrid(1).empty(); }))
      << "grid 1 saved by the first game:\n"
      << readBytes(kPreferencesFile);
  const std::vector<std::string> firstGrid = savedGrid(1);
  EXPECT_TRUE(savedGrid(2).empty()) << readBytes(kPreferencesFile);

  x.clickAt(secondCell.x, secondCell.y);
  EXPECT_TRUE(within(std::chrono::seconds(10), [&] { return playersPixels(x, secondCell) > 10; }))
      << "a magenta 1 in the second game's cell";
  saveWithYes(second, two);
  ASSERT_TRUE(within(std::chrono::seconds(10), [&] { return !savedGrid(2).empty(); }))
      << "grid 2 saved by the second game:\n"
      << readBytes(kPreferencesFile);
  const std::vector<std::string> secondGrid = savedGrid(2);
  EXPECT_EQ(savedGrid(1), firstGrid) << "the first game's grid, kept by the second";

  // The first game takes its 1 back and saves again, over a file it did not write last.
  x.clickAt(firstCell.x, firstCell.y);
  EXPECT_TRUE(within(std::chrono::seconds(10), [&] { return playersPixels(x, firstCell) == 0; }))
      << "the first game's 1 erased";
  saveWithYes(first, one);
  ASSERT_TRUE(within(std::chrono::seconds(10),
                     [&] {
                       const std::vector<std::string> grid = savedGrid(1);
                       return !grid.empty() && grid != firstGrid;
                     }))
      << "the first game's erasure, saved:\n"
      << readBytes(kPreferencesFile);
  const std::string last = readBytes(kPreferencesFile);
  EXPECT_EQ(stateLines(last, 2), secondGrid) << "the second game's grid, kept by the first";
  EXPECT_NE(last.find("\r\nusr=the player's own\r\n"), std::string::npos) << last;

  EXPECT_EQ(endWithXAndYes(x, first, one), 0);
  EXPECT_EQ(endWithXAndYes(x, second, two), 0);
  EXPECT_EQ(entryCount(), 2) << "the file and its lock file, nothing left of the saves";
}

// Two real games side by side, each with a move on its own grid, answer their save questions
// while the test holds the folder's lock, so that both saves wait and then run at the same
// moment; round after round, the file keeps both moves.
TEST_F(TwoGamesOnX, SavingAtTheSameMomentKeepBothMoves) {
  const testing::XServer x;
  ASSERT_NE(x.display, nullptr) << "no X server: this test runs under tests/with-xvfb.sh";
  startBoth(x);
  if (HasFatalFailure()) return;
  Program& one = *this->one;
  Program& two = *this->two;

  const auto savedGrid = [&](int n) { return stateLines(readBytes(kPreferencesFile), n); };
  const auto boxOf = [&](const Program& program) {
    return within(std::chrono::seconds(10),
                  [&] { return keyboardHolder(x, program.pid()) == Holder::kBox; });
  };
  // Each grid's saved lines with the 1 placed (index 0) and taken back (index 1).
  std::vector<std::string> withOne[2];
  std::vector<std::string> withoutOne[2];
  for (int round = 0; round < 20; ++round) {
    const bool placed = round % 2 == 0;
    for (const Board* board : {&first, &second}) {
      const DevicePoint cell = *board->cellForOne;
      x.clickAt(cell.x, cell.y);
      ASSERT_TRUE(
          within(std::chrono::seconds(10), [&] { return (playersPixels(x, cell) > 10) == placed; }))
          << "round " << round;
    }
    // The first game answers its question and waits for the lock; the second asks and
    // answers in turn; both go on together when the lock is let go.
    const int lock = ::open(native(std::string(kPreferencesFile) + ".lock").c_str(),
                            O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);
    bool asked = true;
    for (const auto& [board, program] : {std::pair{&first, &one}, std::pair{&second, &two}}) {
      const DevicePoint save = board->centreOf(ToolbarControl::kSave);
      x.clickAt(save.x, save.y);
      asked = asked && boxOf(*program);
      if (asked) x.typeKey(XK_o);
    }
    ::close(lock);
    ASSERT_TRUE(asked) << "round " << round << ": both questions";
    const int index = placed ? 0 : 1;
    ASSERT_TRUE(within(std::chrono::seconds(10),
                       [&] {
                         for (int n = 1; n <= 2; ++n) {
                           const std::vector<std::string> lines = savedGrid(n);
                           std::vector<std::string>& expected =
                               placed ? withOne[n - 1] : withoutOne[n - 1];
                           const std::vector<std::string>& other =
                               placed ? withoutOne[n - 1] : withOne[n - 1];
                           if (lines.empty() || lines == other) return false;
                           if (expected.empty()) expected = lines;
                           if (lines != expected) return false;
                         }
                         return keyboardHolder(x, one.pid()) != Holder::kBox &&
                                keyboardHolder(x, two.pid()) != Holder::kBox;
                       }))
        << "round " << round << " (" << index << "): both moves in the file\n"
        << readBytes(kPreferencesFile);
  }
  EXPECT_EQ(endWithXAndYes(x, first, one), 0);
  EXPECT_EQ(endWithXAndYes(x, second, two), 0);
}

// A player's first hour: grid 1 at level 4 from the level text's menu, played to the end, its
// congratulation and the offer to save taken; the file keeps the level and the best time.
TEST_F(GameOnX, GridOneAtAnotherLevelPlayedToTheEndKeepsItsBestTime) {
  const testing::XServer x;
  ASSERT_NE(x.display, nullptr) << "no X server: this test runs under tests/with-xvfb.sh";
  const Board own = boardOf(1, kLeft, kTop);
  const Board atFour = boardOf(1, kLeft, kTop, 4);
  ASSERT_TRUE(own.layout.placed && atFour.layout.placed);
  ASSERT_GT(atFour.toPlay.size(), own.toPlay.size()) << "level 4 gives fewer numbers";
  writeBytes(kPreferencesFile, "usr=the player's own\r\n");
  Program program(native(""), frenchEnvironment());
  ASSERT_TRUE(program.started());
  ASSERT_TRUE(within(std::chrono::seconds(20), [&] { return shows(x, own); }));

  // The menu opens under the level text; the fourth item is level 4.
  const DevicePoint level{kLeft + kDx + kToolbarCentreX, kTop + kDy + own.column.levelTextY};
  const DevicePoint inMenu{level.x + 40, level.y + 25};
  const unsigned long before = x.pixel(inMenu.x, inMenu.y);
  x.clickAt(level.x, level.y);
  ASSERT_TRUE(within(std::chrono::seconds(10), [&] {
    return x.pixel(inMenu.x, inMenu.y) != before;
  })) << "the level menu";
  for (int i = 0; i < 4; ++i)
    x.typeKey(XK_Down);
  x.typeKey(XK_Return);
  // A number given at the grid's own level is no longer there.
  const auto givenOnlyAtOwn = std::ranges::find_if(atFour.toPlay, [&](const auto& cell) {
    return std::ranges::find(own.toPlay, cell) == own.toPlay.end();
  });
  ASSERT_NE(givenOnlyAtOwn, atFour.toPlay.end());
  const DevicePoint emptied = givenOnlyAtOwn->first;
  EXPECT_TRUE(within(std::chrono::seconds(10), [&] {
    return x.pixelsNear(emptied.x, emptied.y, onScreen(displayPalette().given), 8) == 0;
  })) << "the grid at level 4";

  for (const auto& [cell, number] : atFour.toPlay) {
    x.typeKey(XK_0 + number);
    x.clickAt(cell.x, cell.y);
    ASSERT_TRUE(within(std::chrono::seconds(10), [&] { return playersPixels(x, cell) > 10; }))
        << "the player's " << number << " at " << cell.x << "," << cell.y;
  }
  // The offer to save opens as the congratulation closes: the box with the keyboard changes.
  ::Window congratulation = None;
  ASSERT_TRUE(within(std::chrono::seconds(10), [&] {
    congratulation = boxWithKeyboard(x, program.pid());
    return congratulation != None;
  })) << "the congratulation";
  x.typeKey(XK_Return);
  ASSERT_TRUE(within(std::chrono::seconds(10), [&] {
    const ::Window box = boxWithKeyboard(x, program.pid());
    return box != None && box != congratulation;
  })) << "the offer to save the solved grid";
  EXPECT_TRUE(answerYes(x, program));
  ASSERT_TRUE(within(std::chrono::seconds(10), [&] {
    return readBytes(kPreferencesFile).find("\r\nbest1:4=") != std::string::npos;
  })) << readBytes(kPreferencesFile);
  const std::string saved = readBytes(kPreferencesFile);
  EXPECT_NE(saved.find("\r\nlvl1=4\r\n"), std::string::npos) << saved;
  const std::size_t best = saved.find("\r\nbest1:4=") + 10;
  const std::size_t end = saved.find("\r\n", best);
  const std::string seconds = saved.substr(best, end - best);
  EXPECT_FALSE(seconds.empty());
  EXPECT_TRUE(std::ranges::all_of(seconds, [](char c) { return c >= '0' && c <= '9'; })) << saved;
  EXPECT_LT(saved.find("\r\ngv1:A="), best) << "after the saved games";
  EXPECT_EQ(saved.substr(end), "\r\nusr=the player's own\r\n") << "before the user lines";

  EXPECT_EQ(endWithXAndYes(x, own, program), 0);
}

// "H" shows where to look without the cell; a second "H" outlines the hint's cell and shows
// its sentence beside the board; a third places the number, and "<" takes it back.
TEST_F(GameOnX, HShowsAHintASecondHPlacesItAndUndoTakesItBack) {
  const testing::XServer x;
  ASSERT_NE(x.display, nullptr) << "no X server: this test runs under tests/with-xvfb.sh";
  const Board board = boardOf(1, kLeft, kTop);
  ASSERT_TRUE(board.layout.placed);
  ASSERT_NE(board.hintNumber, 0);
  // Not a first start: no line of welcome in the sentence's place.
  writeBytes(kPreferencesFile, "gri=1\r\n");
  Program program(native(""), frenchEnvironment());
  ASSERT_TRUE(program.started());
  ASSERT_TRUE(within(std::chrono::seconds(20), [&] { return shows(x, board); }));
  x.pointerTo(kScreenWidth - 5, kScreenHeight - 5);

  const DevicePoint cell = board.hintCell;
  const unsigned long green = onScreen(kHintColour);
  // The sentence's frame at the cell's height, on the side of the board nearer the cell:
  // right of the board, or left of the window.
  const int boardLeft = kLeft + kDx + board.layout.originX - board.layout.extentLeft;
  const int boardRight = kLeft + kDx + board.layout.originX + board.layout.extentRight;
  const bool leftSide = cell.x - boardLeft < boardRight - cell.x;
  const auto bubbleShows = [&] {
    for (int dx = 0; dx < 40; ++dx) {
      if (x.pixel(leftSide ? kLeft - 1 - dx : boardRight + dx, cell.y) == green) return true;
    }
    return false;
  };
  EXPECT_FALSE(bubbleShows());
  x.typeKey(XK_h);
  // Where to look first, its sentence level with the board's middle and right of it.
  const int middle = kTop + kDy + board.layout.originY;
  EXPECT_TRUE(within(std::chrono::seconds(10), [&] {
    return x.pixelsNear(boardRight + 40, middle, green, 40) > 20;
  })) << "where to look, beside the board";
  EXPECT_LT(x.pixelsNear(cell.x, cell.y, green, 14), 5) << "no cell yet";
  x.typeKey(XK_h);
  EXPECT_TRUE(within(std::chrono::seconds(10), [&] {
    return x.pixelsNear(cell.x, cell.y, green, 14) > 20;
  })) << "the hint's cell outlined";
  EXPECT_TRUE(within(std::chrono::seconds(10), bubbleShows)) << "the sentence beside the board";
  x.typeKey(XK_h);
  EXPECT_TRUE(within(std::chrono::seconds(10), [&] { return playersPixels(x, cell) > 10; }))
      << "the number placed";
  EXPECT_TRUE(within(std::chrono::seconds(10), [&] { return !bubbleShows(); }));
  const DevicePoint undo = board.centreOf(ToolbarControl::kUndo);
  x.clickAt(undo.x, undo.y);
  EXPECT_TRUE(within(std::chrono::seconds(10), [&] { return playersPixels(x, cell) == 0; }))
      << "undo takes it back";

  EXPECT_EQ(endWithXAndYes(x, board, program), 0);
}

TEST_F(GameOnX, WithStandardErrorClosedItStillShowsItsWindow) {
  const testing::XServer x;
  ASSERT_NE(x.display, nullptr) << "no X server: this test runs under tests/with-xvfb.sh";
  const Board board = boardOf(1, kLeft, kTop);
  ASSERT_TRUE(board.cellForOne);

  // Had the display connection taken descriptor 2, the program's warnings would garble what
  // it sends to the server, and no window would ever show.
  Program program(native(""), frenchEnvironment(), StandardError::closed());
  ASSERT_TRUE(program.started());
  ASSERT_TRUE(within(std::chrono::seconds(20), [&] { return shows(x, board); }))
      << "the column and the board";
  EXPECT_EQ(endWithXAndYes(x, board, program), 0);
}

TEST_F(GameOnX, WithoutADisplayItSaysSoAndFails) {
  const std::filesystem::path errors = native("errors.txt");
  Program program(native(""), environmentWithout({"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}),
                  StandardError::intoFile(errors));
  ASSERT_TRUE(program.started());
  EXPECT_EQ(program.exitStatus(std::chrono::seconds(10)), 1);
  std::ifstream in(errors);
  std::string line;
  std::vector<std::string> lines;
  while (std::getline(in, line))
    lines.push_back(line);
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_NE(lines[0].find("display"), std::string::npos) << lines[0];
}

// A window manager of the test's own on its private server, stopped with the test.
class WindowManager {
 public:
  explicit WindowManager(const testing::XServer& x) {
    std::string program = "openbox";
    std::string option = "--sm-disable";
    char* argv[] = {program.data(), option.data(), nullptr};
    if (posix_spawnp(&pid_, program.c_str(), nullptr, nullptr, argv, environ) != 0) pid_ = 0;
    running_ = pid_ != 0 && within(std::chrono::seconds(20), [&] {
                 return !property(x, x.root(), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).empty();
               });
  }
  ~WindowManager() {
    if (pid_ == 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;
  bool running() const { return running_; }

 private:
  pid_t pid_ = 0;
  bool running_ = false;
};

// The program's main window: the top-level window of process pid named after the game.
::Window mainWindowOf(const testing::XServer& x, pid_t pid) {
  XSetErrorHandler(ignoreError);
  ::Window rootWindow = 0;
  ::Window parent = 0;
  ::Window* children = nullptr;
  unsigned int count = 0;
  ::Window found = None;
  std::vector<::Window> pending{x.root()};
  while (!pending.empty() && found == None) {
    const ::Window w = pending.back();
    pending.pop_back();
    const std::vector<unsigned long> owner = property(x, w, "_NET_WM_PID", XA_CARDINAL);
    char* name = nullptr;
    if (owner.size() == 1 && owner[0] == static_cast<unsigned long>(pid) &&
        XFetchName(x.display, w, &name) != 0 && name != nullptr) {
      if (std::string(name) == "Q-I-RO-119") found = w;
      XFree(name);
    }
    if (XQueryTree(x.display, w, &rootWindow, &parent, &children, &count) != 0) {
      for (unsigned int i = 0; i < count; ++i)
        pending.push_back(children[i]);
      if (children != nullptr) XFree(children);
    }
  }
  return found;
}

// Whether the window manager keeps window w iconic.
bool iconic(const testing::XServer& x, ::Window w) {
  const Atom state = XInternAtom(x.display, "WM_STATE", True);
  if (state == None) return false;
  const std::vector<unsigned long> items = property(x, w, "WM_STATE", state);
  return !items.empty() && items[0] == IconicState;
}

// Asks the window manager to show window w again, as a task bar would.
void activate(const testing::XServer& x, ::Window w) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = w;
  event.xclient.message_type = XInternAtom(x.display, "_NET_ACTIVE_WINDOW", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = 2;  // from a pager
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(x.display, x.root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XSync(x.display, False);
}

// The seconds grid 1's chronometer had when the game saved, from the file.
std::optional<int> savedSeconds(const std::string& bytes) {
  const std::size_t at = bytes.find("\r\ntps1=");
  if (at == std::string::npos) return std::nullopt;
  return std::stoi(bytes.substr(at + 7));
}

// "P" and Yes, a wait of six seconds, then the window shown again: under a window manager
// the window was iconic and is restored through it; without one, the player clicks it. The
// saves before and after tell the chronometer's seconds: the wait is not among them.
void pauseAndComeBack(GameOnX& test, const testing::XServer& x, bool windowManager) {
  const Board board = boardOf(1, kLeft, kTop);
  Program program(test.folder(), frenchEnvironment());
  ASSERT_TRUE(program.started());
  ASSERT_TRUE(within(std::chrono::seconds(20), [&] { return shows(x, board); }));
  const ::Window window = mainWindowOf(x, program.pid());
  ASSERT_NE(window, None);
  const auto click = [&](ToolbarControl which) {
    const DevicePoint at = board.centreOf(which);
    x.clickAt(at.x, at.y);
  };
  // Each save renames a new file into place: its inode tells that it was written.
  const auto inode = [&] {
    struct stat info {};
    return ::stat((test.folder() / kPreferencesFile).c_str(), &info) == 0 ? info.st_ino : 0;
  };
  const auto save = [&] {
    const ino_t before = inode();
    click(ToolbarControl::kSave);
    EXPECT_TRUE(answerYes(x, program)) << "the save question";
    std::optional<int> seconds;
    EXPECT_TRUE(within(std::chrono::seconds(10), [&] {
      seconds = savedSeconds(test.bytesOf(kPreferencesFile));
      return inode() != before && seconds.has_value();
    })) << test.bytesOf(kPreferencesFile);
    return seconds.value_or(-100);
  };
  // A second or two on the chronometer, so that the file has a time line.
  std::this_thread::sleep_for(std::chrono::seconds(2));
  const int first = save();

  click(ToolbarControl::kPause);
  ASSERT_TRUE(answerYes(x, program)) << "the pause question";
  if (windowManager) {
    EXPECT_TRUE(within(std::chrono::seconds(10), [&] { return iconic(x, window); }))
        << "minimised by the window manager";
  }
  std::this_thread::sleep_for(std::chrono::seconds(6));
  if (windowManager) {
    activate(x, window);
    ASSERT_TRUE(within(std::chrono::seconds(10), [&] { return !iconic(x, window); }));
    ASSERT_TRUE(within(std::chrono::seconds(10), [&] { return shows(x, board); }));
  } else {
    const DevicePoint panel = board.panel();
    x.clickAt(panel.x, panel.y);
  }
  const int second = save();
  EXPECT_LT(second - first, 6) << "the six seconds of the pause were not counted";

  // Shown again, the time runs on.
  std::this_thread::sleep_for(std::chrono::seconds(2));
  EXPECT_GT(save(), second);
  EXPECT_EQ(endWithXAndYes(x, board, program), 0);
}

TEST_F(GameOnX, PauseStopsTheChronometerUntilTheWindowIsBackWithoutAWindowManager) {
  const testing::XServer x;
  ASSERT_NE(x.display, nullptr) << "no X server: this test runs under tests/with-xvfb.sh";
  pauseAndComeBack(*this, x, false);
}

TEST_F(GameOnX, PauseMinimisesAndStopsTheChronometerUnderAWindowManager) {
  const testing::XServer x;
  ASSERT_NE(x.display, nullptr) << "no X server: this test runs under tests/with-xvfb.sh";
  const WindowManager manager(x);
  ASSERT_TRUE(manager.running()) << "openbox on the private server";
  pauseAndComeBack(*this, x, true);
}

// A whole grid from the keyboard alone: the digits choose, the arrows move the cursor and
// Space places; the congratulation opens beside the board with the keyboard and Return
// answers it, then the offer to save. On the way, Ctrl+Z takes a number back, and F1 and
// Escape go to the rules and back.
void playByKeyboardAlone(GameOnX& test, const testing::XServer& x) {
  const Board board = boardOf(1, kLeft, kTop);
  Program program(test.folder(), frenchEnvironment());
  ASSERT_TRUE(program.started());
  ASSERT_TRUE(within(std::chrono::seconds(20), [&] { return shows(x, board); }));
  // The pointer off the window, so that the first arrow starts from the board's middle.
  x.pointerTo(kScreenWidth - 2, kScreenHeight - 2);
  ASSERT_TRUE(within(std::chrono::seconds(10), [&] {
    return keyboardHolder(x, program.pid()) == Holder::kOtherWindow;
  })) << "the game's window has the keyboard";

  GameSession session;
  session.collection.fillCatalogue();
  ASSERT_EQ(session.loadGrid(1), GridLoad::kLoaded);
  session.board.setCellSizePx(kMinCellSize);
  Grid& grid = session.grid;
  grid.prepareForPlay();
  const auto typeKey = [&](Key key) {
    const std::map<Key, KeySym> symbols = {
        {Key::Left, XK_Left}, {Key::Right, XK_Right}, {Key::Up, XK_Up}, {Key::Down, XK_Down}};
    x.typeKey(symbols.at(key));
  };
  x.typeKey(XK_Left);
  int at = centralCell(grid);
  bool triedUndo = false;
  for (const auto& [cell, number] : board.toPlay) {
    const int c = grid.cellAt(cell.x - kLeft - kDx - board.layout.originX,
                              kTop + kDy + board.layout.originY - cell.y);
    ASSERT_NE(c, 0);
    for (const Key key : arrowsBetween(grid, at, c))
      typeKey(key);
    at = c;
    x.typeKey(XK_0 + number);
    x.typeKey(XK_space);
    ASSERT_TRUE(within(std::chrono::seconds(10), [&] { return playersPixels(x, cell) > 10; }))
        << "the " << number << " placed by Space";
    if (triedUndo) continue;
    triedUndo = true;
    XTestFakeKeyEvent(x.display, XKeysymToKeycode(x.display, XK_Control_L), True, CurrentTime);
    x.typeKey(XK_z);
    XTestFakeKeyEvent(x.display, XKeysymToKeycode(x.display, XK_Control_L), False, CurrentTime);
    XSync(x.display, False);
    ASSERT_TRUE(within(std::chrono::seconds(10), [&] { return playersPixels(x, cell) == 0; }))
        << "Ctrl+Z takes it back";
    x.typeKey(XK_F1);
    ASSERT_TRUE(within(std::chrono::seconds(10), [&] { return !shows(x, board); }))
        << "F1: the rules pages";
    x.typeKey(XK_Escape);
    ASSERT_TRUE(within(std::chrono::seconds(10), [&] { return shows(x, board); }))
        << "Escape: the board again";
    // The grid was loaded again: the cursor starts afresh from the board's middle.
    x.typeKey(XK_Left);
    for (const Key key : arrowsBetween(grid, centralCell(grid), c))
      typeKey(key);
    x.typeKey(XK_space);
    ASSERT_TRUE(within(std::chrono::seconds(10), [&] { return playersPixels(x, cell) > 10; }));
  }
  ::Window congratulation = None;
  ASSERT_TRUE(within(std::chrono::seconds(10), [&] {
    congratulation = boxWithKeyboard(x, program.pid());
    return congratulation != None;
  })) << "the congratulation has the keyboard";
  Rect box;
  keyboardHolder(x, program.pid(), &box);
  EXPECT_GE(box.x, board.window.x + board.window.width) << "beside the board, not over it";
  x.typeKey(XK_Return);
  ASSERT_TRUE(within(std::chrono::seconds(10), [&] {
    const ::Window box = boxWithKeyboard(x, program.pid());
    return box != None && box != congratulation;
  })) << "Return answered it: the offer to save";
  x.typeKey(XK_n);
  EXPECT_TRUE(within(std::chrono::seconds(10), [&] {
    return boxWithKeyboard(x, program.pid()) == None;
  })) << "No: no box left";
  const DevicePoint exit = board.centreOf(ToolbarControl::kExit);
  x.clickAt(exit.x, exit.y);
  EXPECT_TRUE(within(std::chrono::seconds(10), [&] {
    return boxWithKeyboard(x, program.pid()) != None;
  })) << "the quit question";
  EXPECT_TRUE(answerYes(x, program)) << "answered";
  EXPECT_EQ(program.exitStatus(std::chrono::seconds(10)), 0);
}

TEST_F(GameOnX, AGridPlayedByTheKeyboardAloneToItsCongratulation) {
  const testing::XServer x;
  ASSERT_NE(x.display, nullptr) << "no X server: this test runs under tests/with-xvfb.sh";
  playByKeyboardAlone(*this, x);
}

TEST_F(GameOnX, AGridPlayedByTheKeyboardAloneUnderAWindowManager) {
  const testing::XServer x;
  ASSERT_NE(x.display, nullptr) << "no X server: this test runs under tests/with-xvfb.sh";
  const WindowManager manager(x);
  ASSERT_TRUE(manager.running()) << "openbox on the private server";
  playByKeyboardAlone(*this, x);
}

// A line of the file's bytes that starts with prefix, without its line end; empty if none.
std::string lineStarting(const std::string& bytes, const std::string& prefix) {
  std::istringstream in(bytes);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind(prefix, 0) == 0) return line;
  }
  return {};
}

// Ctrl+N on the real program, its dialog answered with the keyboard: a new board, a move, a
// save; the program again: the same generated grid with its move is the one in play.
TEST_F(GameOnX, ANewGridByTheKeyboardIsPlayedSavedAndBackAfterARestart) {
  const testing::XServer x;
  ASSERT_NE(x.display, nullptr) << "no X server: this test runs under tests/with-xvfb.sh";
  const Board board = boardOf(1, kLeft, kTop);
  ASSERT_TRUE(board.layout.placed);
  writeBytes(kPreferencesFile, "gri=1\r\n");
  const DevicePoint panel = board.panel();
  // Keys go to the game's window only once it has the keyboard; where it stands then.
  const auto windowHasKeyboard = [&x](const Program& program, Rect* where = nullptr) {
    return keyboardHolder(x, program.pid(), where) == Holder::kOtherWindow;
  };
  const auto save = [&](Program& program) {
    XTestFakeKeyEvent(x.display, XKeysymToKeycode(x.display, XK_Control_L), True, CurrentTime);
    x.typeKey(XK_s);
    XTestFakeKeyEvent(x.display, XKeysymToKeycode(x.display, XK_Control_L), False, CurrentTime);
    XSync(x.display, False);
    return answerYes(x, program);
  };
  std::string played;
  Rect gridOne;  // grid 1's window
  {
    Program program(native(""), frenchEnvironment());
    ASSERT_TRUE(program.started());
    ASSERT_TRUE(within(std::chrono::seconds(20), [&] { return shows(x, board); }));
    ASSERT_TRUE(
        within(std::chrono::seconds(10), [&] { return windowHasKeyboard(program, &gridOne); }));
    XTestFakeKeyEvent(x.display, XKeysymToKeycode(x.display, XK_Control_L), True, CurrentTime);
    x.typeKey(XK_n);
    XTestFakeKeyEvent(x.display, XKeysymToKeycode(x.display, XK_Control_L), False, CurrentTime);
    XSync(x.display, False);
    ASSERT_TRUE(within(std::chrono::seconds(10), [&] { return boxHasKeyboard(x, program.pid()); }))
        << "the new grid's dialog";
    x.typeKey(XK_Down);  // the shape: a triangle
    x.typeKey(XK_Tab);   // its size, 8: far larger than grid 1
    x.typeKey(XK_8);
    x.typeKey(XK_Tab);  // "By" is only for a parallelogram
    x.typeKey(XK_Up);   // easy
    x.typeKey(XK_Return);
    // The new board in the window, which grows to its size, and the keyboard back (no
    // other window of the game, the splash or a box, is that wide).
    ASSERT_TRUE(within(std::chrono::seconds(20), [&] {
      Rect now;
      return windowHasKeyboard(program, &now) && now.width > gridOne.width + 150 &&
             now.height >= gridOne.height;
    })) << "the new board";
    // A move: the hint's number, placed by its third "H".
    x.typeKey(XK_h);
    x.typeKey(XK_h);
    x.typeKey(XK_h);
    ASSERT_TRUE(save(program));
    // The file is written once the question has gone.
    EXPECT_TRUE(within(std::chrono::seconds(10), [&] {
      return lineStarting(bytesOf(kPreferencesFile), "genp=") == "genp=1";
    }));
    played = lineStarting(bytesOf(kPreferencesFile), "gen1=");
    EXPECT_NE(played.find(";triangle 8;0;"), std::string::npos) << played;
    EXPECT_EQ(lineStarting(bytesOf(kPreferencesFile), "genp="), "genp=1");
    EXPECT_EQ(endWithXAndYes(x, board, program), 0);
  }
  ASSERT_FALSE(played.empty());
  Program again(native(""), frenchEnvironment());
  ASSERT_TRUE(again.started());
  // The generated board again, in a window of its size.
  ASSERT_TRUE(within(std::chrono::seconds(20), [&] {
    Rect now;
    return windowHasKeyboard(again, &now) && now.width > gridOne.width + 150 &&
           x.pixel(panel.x, panel.y) == onScreen(kPanelColour);
  }));
  // Saved afresh as it stands: the generated grid in play, with its move.
  std::filesystem::remove(native(kPreferencesFile));
  ASSERT_TRUE(save(again));
  EXPECT_TRUE(within(std::chrono::seconds(10),
                     [&] { return lineStarting(bytesOf(kPreferencesFile), "gen1=") == played; }));
  EXPECT_EQ(lineStarting(bytesOf(kPreferencesFile), "genp="), "genp=1");
  EXPECT_EQ(endWithXAndYes(x, board, again), 0);
}

}  // namespace
}  // namespace qiro
