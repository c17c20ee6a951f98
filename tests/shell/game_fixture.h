// A started game on its own preferences file, driven offscreen as a person would, with every
// message box answered from a queue.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "content/grid_collection.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/test_driver.h"
#include "platform/tone.h"
#include "shell/game_session.h"
#include "shell/startup.h"
#include "sys/whole_file.h"
#include "temp_folder.h"
#include "toolkit/stopwatch.h"

namespace qiro {

// The locale variables of the process, set for one test and put back as they were after it.
class LocaleVariables {
 public:
  LocaleVariables() {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
      const char* value = std::getenv(kNames[i]);
      if (value != nullptr) saved_[i] = value;
    }
  }
  ~LocaleVariables() {
    for (std::size_t i = 0; i < kNames.size(); ++i)
      put(kNames[i], saved_[i] ? saved_[i]->c_str() : nullptr);
  }
  LocaleVariables(const LocaleVariables&) = delete;
  LocaleVariables& operator=(const LocaleVariables&) = delete;

  // Null leaves a variable unset.
  void set(const char* lcAll, const char* lcMessages, const char* lang) {
    put("LC_ALL", lcAll);
    put("LC_MESSAGES", lcMessages);
    put("LANG", lang);
  }

 private:
  static void put(const char* name, const char* value) {
    if (value == nullptr) {
      unsetenv(name);
    } else {
      setenv(name, value, 1);
    }
  }
  static constexpr std::array<const char*, 3> kNames = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::array<std::optional<std::string>, 3> saved_;
};

class GameFixture : public TempFolder {
 protected:
  void SetUp() override {
    TempFolder::SetUp();
    clearToneLog();
    // A first start speaks French, whatever the machine's locale, unless a test says otherwise.
    locale.set(nullptr, nullptr, "fr_FR.UTF-8");
  }
  void TearDown() override {
    setReadFaultForTesting({});
    game.reset();
    testing::processEvents();
    TempFolder::TearDown();
  }

  void start(const std::string& preferences = kPreferences) {
    StartOptions options;
    options.preferencesPath = pathOf(preferences);
    options.canonicalName = false;
    options.quit = [this](int code) { exitCode = code; };
    game = startGame(session, options);
    settle();
  }
  static void settle() { testing::processEvents(); }

  Window& window() { return *game->window(); }
  ShellState& state() { return session.state; }
  Grid& grid() { return session.grid; }
  const Layer& frame() { return testing::lastPaint(window()); }

  DevicePoint cellPoint(int c) { return game->boardToClient(grid().cellX(c), grid().cellY(c)); }
  void click(DevicePoint p, MouseButton button = MouseButton::Left) {
    testing::clickMouse(window(), button, p);
    settle();
  }
  void command(int id) {
    testing::sendCommand(window(), id);
    settle();
  }
  void key(Key k, KeyModifiers held = {}) {
    testing::pressKey(window(), k, held);
    settle();
  }

  // The first cell that is neither given nor filled.
  int emptyCell(int after = 0) {
    for (int c = after + 1; c <= grid().cellCount(); ++c) {
      if (!grid().isGiven(c) && grid().cellIsEmpty(c)) return c;
    }
    return 0;
  }
  int solutionOf(int c) { return grid().cellRecord(c)->solution; }

  // How many pixels of a colour lie within r pixels of a point of the last paint.
  int pixelsNear(DevicePoint p, unsigned colour, int r = 12) {
    int count = 0;
    for (int y = p.y - r; y <= p.y + r; ++y) {
      for (int x = p.x - r; x <= p.x + r; ++x)
        count += frame().pixel(x, y) == colour ? 1 : 0;
    }
    return count;
  }

  // The texts of the boxes shown since the last call.
  std::vector<ShownBox> takeBoxes() {
    std::vector<ShownBox> boxes(answers.shown().begin() + static_cast<long>(seen_),
                                answers.shown().end());
    seen_ = answers.shown().size();
    return boxes;
  }

  static constexpr const char* kPreferences = "Q-I-RO-119.TXT";
  // Time moves only when a test moves it.
  ManualTicks ticks{1000};
  LocaleVariables locale;
  MessageBoxAnswers answers;
  // A game of the test's own; the window refers to it, so it outlives the window.
  GameSession session;
  std::unique_ptr<MainWindow> game;
  std::optional<int> exitCode;

 private:
  std::size_t seen_ = 0;
};

}  // namespace qiro
