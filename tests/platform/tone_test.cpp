// Tests of tones: the log, the dummy audio device, and a machine without sound.
#include "platform/tone.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace qiro {
namespace {

TEST(Tone, LogsEveryToneInOrderAndPlaysThemOnTheAudioDevice) {
  // The tests run with the dummy audio driver, which takes every tone like a device.
  clearToneLog();
  playTone(800, 5);
  playTone(1200, 5);
  playTone(250, 8);
  const std::vector<LoggedTone> expected = {{800, 5, true}, {1200, 5, true}, {250, 8, true}};
  EXPECT_EQ(toneLog(), expected);
  clearToneLog();
  EXPECT_TRUE(toneLog().empty());
}

// In a process of its own, where the audio device was never opened.
void playWithoutSound() {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  playTone(800, 5);
  playTone(1200, 5);
  const std::vector<LoggedTone> expected = {{800, 5, false}, {1200, 5, false}};
  std::exit(toneLog() == expected ? 0 : 1);
}

TEST(Tone, IsSilentWhereNoAudioDeviceOpensAndTheProgramGoesOn) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(playWithoutSound(), ::testing::ExitedWithCode(0), "");
}

// Whether the audio library is mapped into this process.
bool audioLibraryLoaded() {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    if (line.find("libSDL2") != std::string::npos) return true;
  }
  return false;
}

// In a process of its own, which has played no tone yet.
void loadAudioAtTheFirstTone() {
  const bool before = audioLibraryLoaded();
  playTone(800, 5);
  std::exit(!before && audioLibraryLoaded() && toneLog().front().played ? 0 : 1);
}

TEST(Tone, TheAudioLibraryIsLoadedOnlyAtTheFirstTone) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(loadAudioAtTheFirstTone(), ::testing::ExitedWithCode(0), "");
}

// In a process of its own: after the audio device is open, the request to end the program
// still ends it (the audio library must not take the signal for itself).
void endAfterATone(int signal) {
  playTone(800, 5);
  std::raise(signal);
  std::exit(0);  // reached only when the signal was swallowed
}

TEST(Tone, CtrlCAndTheRequestToEndStillEndTheProgramAfterATone) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const int signal : {SIGTERM, SIGINT}) {
    EXPECT_EXIT(endAfterATone(signal), ::testing::KilledBySignal(signal), "") << signal;
  }
}

}  // namespace
}  // namespace qiro
