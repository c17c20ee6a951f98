// Tests for the stopwatch, the per-grid stopwatches, the duration text and the chronometer
// update.
#include "toolkit/stopwatch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/clock.h"

namespace qiro {
namespace {

// Each 2.9 s interval books only its 2 whole seconds, so two give 4, not the 5 whole seconds of
// 5.8 s.
TEST(StopwatchTest, EachIntervalBooksItsWholeSecondsOnly) {
  ManualTicks ticks(1000);
  Stopwatch sw;
  for (int i = 0; i < 2; ++i) {
    sw.start();
    ticks.advance(2900);
    sw.stop();
  }
  EXPECT_EQ(sw.elapsedSeconds(), 4);
  EXPECT_FALSE(sw.running());
}

// A second start closes the open interval and opens a new one at the same tick.
TEST(StopwatchTest, StartWhileRunningBooksTheOpenInterval) {
  ManualTicks ticks;
  Stopwatch sw;
  sw.start();
  ticks.advance(1500);
  sw.start();
  EXPECT_TRUE(sw.running());
  ticks.advance(1500);
  sw.stop();
  // One interval of 3 s would give 3; two booked intervals of 1.5 s give 2.
  EXPECT_EQ(sw.elapsedSeconds(), 2);
}

// A read while running adds the open interval's whole seconds without closing it: 2.5 s reads 2,
// then 3.1 s reads 3.
TEST(StopwatchTest, RunningReadDoesNotBook) {
  ManualTicks ticks;
  Stopwatch sw;
  sw.start();
  ticks.advance(2500);
  EXPECT_EQ(sw.elapsedSeconds(), 2);
  ticks.advance(600);
  // Booking at the read would have dropped its half second and given 2 here.
  EXPECT_EQ(sw.elapsedSeconds(), 3);
  EXPECT_TRUE(sw.running());
  sw.stop();
  EXPECT_EQ(sw.elapsedSeconds(), 3);
}

// Starting at UINT32_MAX - 499, 3000 ticks wrap the counter to 2500; the elapsed count still comes
// out as 3000 ticks, so 3 s, then 4 s after 1000 more.
TEST(StopwatchTest, TickCounterWrapInsideAnInterval) {
  ManualTicks ticks(UINT32_MAX - 499);
  Stopwatch sw;
  sw.start();
  ticks.advance(3000);
  ASSERT_LT(ticks.ticks(), 3000U);
  EXPECT_EQ(sw.elapsedSeconds(), 3);
  ticks.advance(1000);
  sw.stop();
  EXPECT_EQ(sw.elapsedSeconds(), 4);
}

// Stopping an idle stopwatch books nothing; reset drops both the added seconds and the open
// interval and leaves it stopped.
TEST(StopwatchTest, StopWhenStoppedAndResetChangeAsExpected) {
  ManualTicks ticks;
  Stopwatch sw;
  sw.stop();
  ticks.advance(5000);
  EXPECT_EQ(sw.elapsedSeconds(), 0);

  sw.addSeconds(10);
  sw.start();
  ticks.advance(5000);
  sw.reset();
  EXPECT_FALSE(sw.running());
  ticks.advance(5000);
  EXPECT_EQ(sw.elapsedSeconds(), 0);
}

// Negative and zero additions are ignored; a huge one is held at kMaxSeconds, and running time
// past that cap still reads the cap.
TEST(StopwatchTest, AddSecondsIgnoresNonPositiveAndCapsTheTotal) {
  ManualTicks ticks;
  Stopwatch sw;
  sw.addSeconds(90);
  sw.addSeconds(-50);
  sw.addSeconds(0);
  EXPECT_EQ(sw.elapsedSeconds(), 90);

  sw.addSeconds(INT64_MAX);
  EXPECT_EQ(sw.elapsedSeconds(), Stopwatch::kMaxSeconds);
  sw.start();
  ticks.advance(10000);
  EXPECT_EQ(sw.elapsedSeconds(), Stopwatch::kMaxSeconds);
  sw.stop();
  EXPECT_EQ(sw.elapsedSeconds(), Stopwatch::kMaxSeconds);
}

TEST(StopwatchTest, SplitIncludesTheOpenInterval) {
  ManualTicks ticks;
  Stopwatch sw;
  // 3600 + 3540 + 58 = 7198 s, one hour 59 minutes 58 seconds; 2 running seconds bring it to
  // exactly 2 h.
  sw.addSeconds(3600 + 59 * 60 + 58);
  sw.start();
  ticks.advance(2000);
  const DurationParts parts = sw.split();
  EXPECT_EQ(parts.hours, 2);
  EXPECT_EQ(parts.minutes, 0);
  EXPECT_EQ(parts.seconds, 0);
}

// Under a minute, only seconds show; from 60 s, minutes and two-digit seconds; from 3600 s, hours
// and two-digit minutes, with the seconds dropped, so 3930 s reads "1h 05mn".
TEST(DurationTextTest, Table) {
  struct Case {
    std::int64_t seconds;
    const char* text;
  };
  // INT32_MAX is 2147483647 s: 596523 h take 2147482800 s, and the 847 s left are 14 whole
  // minutes.
  const Case cases[] = {
      {0, "0s"},
      {7, "7s"},
      {45, " 45s"},
      {60, "1mn 00s"},
      {65, "1mn 05s"},
      {307, "5mn 07s"},
      {600, "10mn 00s"},
      {3599, "59mn 59s"},
      {3600, "1h 00mn"},
      {3600 + 5 * 60 + 30, "1h 05mn"},
      {27LL * 3600, "27h 00mn"},
      // Hours past 16 bits are not cut.
      {40000LL * 3600, "40000h 00mn"},
      {INT32_MAX, "596523h 14mn"},
  };
  for (const Case& c : cases) {
    Stopwatch sw;
    sw.addSeconds(c.seconds);
    EXPECT_EQ(std::string(sw.durationText().view()), c.text) << c.seconds;
    // English says "m" where French says "mn", and nothing else changes.
    std::string english = c.text;
    // Erasing the one character after "m" turns "mn" into "m"; each text holds at most one "mn".
    if (const std::size_t at = english.find("mn"); at != std::string::npos)
      english.erase(at + 1, 1);
    EXPECT_EQ(std::string(sw.englishDurationText().view()), english) << c.seconds;
  }
}

class ChronometerTest : public ::testing::Test {
 protected:
  GridStopwatches stopwatches;

  // Inputs in which every condition lets the given grid's stopwatch run.
  static ChronoInputs runnable(int grid) {
    ChronoInputs in;
    in.chronoEnabled = true;
    in.runPermitted = true;
    in.dialogPause = false;
    in.currentGridNumber = grid;
    in.gridFilled = false;
    return in;
  }
  // Scans grids 1 to kGridStopwatchCount and answers the running one, or 0 when none runs; a
  // second running grid fails the check.
  int runningGrid() {
    int found = 0;
    for (int i = 1; i <= kGridStopwatchCount; ++i) {
      if (stopwatches.of(i).running()) {
        EXPECT_EQ(found, 0) << "two stopwatches run";
        found = i;
      }
    }
    return found;
  }

  ManualTicks ticks_;
};

TEST_F(ChronometerTest, OnlyTheGridInPlayRunsWhenEverythingAllows) {
  struct Case {
    const char* name;
    void (*change)(ChronoInputs&);
    int expected;
  };
  const Case cases[] = {
      {"all allow", [](ChronoInputs&) {}, 3},
      {"chronometer off", [](ChronoInputs& in) { in.chronoEnabled = false; }, 0},
      {"run not permitted", [](ChronoInputs& in) { in.runPermitted = false; }, 0},
      {"dialog pause", [](ChronoInputs& in) { in.dialogPause = true; }, 0},
      {"grid filled", [](ChronoInputs& in) { in.gridFilled = true; }, 0},
      {"grid 0", [](ChronoInputs& in) { in.currentGridNumber = 0; }, 0},
      {"grid 6", [](ChronoInputs& in) { in.currentGridNumber = 6; }, 0},
      {"grid -1", [](ChronoInputs& in) { in.currentGridNumber = -1; }, 0},
  };
  for (const Case& c : cases) {
    // Start from grid 3 running, so every case also shows that a pause stops it.
    updateChronometers(stopwatches, runnable(3));
    ChronoInputs in = runnable(3);
    c.change(in);
    updateChronometers(stopwatches, in);
    EXPECT_EQ(runningGrid(), c.expected) << c.name;
  }
}

// Moving from grid 2 to grid 5 stops grid 2 and books its 4.2 s as 4, while grid 5 gathers 1 s.
TEST_F(ChronometerTest, SwitchingGridsBooksTheOldOne) {
  updateChronometers(stopwatches, runnable(2));
  ticks_.advance(4200);
  updateChronometers(stopwatches, runnable(5));
  ticks_.advance(1000);
  EXPECT_FALSE(stopwatches.of(2).running());
  EXPECT_EQ(stopwatches.of(2).elapsedSeconds(), 4);
  EXPECT_EQ(stopwatches.of(5).elapsedSeconds(), 1);
}

// The second update for the same grid leaves its interval open: restarting would book 1.5 s twice
// as 1 + 1 = 2, not 3.
TEST_F(ChronometerTest, RepeatedUpdateLosesNoTime) {
  updateChronometers(stopwatches, runnable(1));
  ticks_.advance(1500);
  updateChronometers(stopwatches, runnable(1));
  ticks_.advance(1500);
  stopwatches.of(1).stop();
  EXPECT_EQ(stopwatches.of(1).elapsedSeconds(), 3);
}

// Numbers outside 1 to kGridStopwatchCount hand back a spare that reads zero and is stopped,
// whatever was done with an earlier spare, and that is never a grid's own stopwatch.
TEST_F(ChronometerTest, NumbersOutsideTheGridsGiveAFreshSpare) {
  Stopwatch& spare = stopwatches.of(0);
  spare.addSeconds(50);
  spare.start();
  EXPECT_EQ(stopwatches.of(6).elapsedSeconds(), 0);
  EXPECT_FALSE(stopwatches.of(-3).running());
  for (int i = 1; i <= kGridStopwatchCount; ++i) {
    EXPECT_NE(&stopwatches.of(i), &spare);
    EXPECT_EQ(stopwatches.of(i).elapsedSeconds(), 0);
  }
}

}  // namespace
}  // namespace qiro
