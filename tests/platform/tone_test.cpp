// Tests of tones: the log, the dummy audio device, and a machine without sound.
#include "platform/tone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace qiro {
namespace {

TEST(Tone, LogsEveryToneInOrderAndPlaysThemOnTheAudioDevice) {
  // The tests run with the dummy audio driver, which takes every tone like a device.
  clearToneLog();
  playTone(800, 5);
  playTone(1200, 5);
  playTone(250, 8);
  const std::vector<Tone> expected = {{800, 5, true}, {1200, 5, true}, {250, 8, true}};
  EXPECT_EQ(toneLog(), expected);
  clearToneLog();
  EXPECT_TRUE(toneLog().empty());
}

// In a process of its own, where the audio device was never opened.
void playWithoutSound() {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  playTone(800, 5);
  playTone(1200, 5);
  const std::vector<Tone> expected = {{800, 5, false}, {1200, 5, false}};
  std::exit(toneLog() == expected ? 0 : 1);
}

TEST(Tone, IsSilentWhereNoAudioDeviceOpensAndTheProgramGoesOn) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(playWithoutSound(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace qiro
