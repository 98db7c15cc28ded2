/*
 * Drives the player with hand-picked times to pin down how frames and timers treat a late host and
 * a nearly stopped frame rate.
 */
#include "runtime/RuntimeTest.h"
#include "runtime/base/Timer.h"

namespace pembrin {
namespace {

using Time = RuntimeTest;

TEST_F(Time, TheRateHoldsOnALateHostButMissedFramesAreNotCaughtUp) {
  for (int now = 0; now <= 10'010; now += 7) player.Update(now);
  EXPECT_EQ(player.FrameCount(), 240);
  // Five calls at the same time, almost 50 seconds late, add one frame between them.
  for (int i = 0; i < 5; ++i) player.Update(60'000);
  EXPECT_EQ(player.FrameCount(), 241);
}

TEST_F(Time, TimersRunWhileTheFramesAreFrozenAndFramesResumeAtOnce) {
  std::vector<double> ticks;
  Timer timer(30'000, 3, [&] { ticks.push_back(player.clock.Now()); });
  timer.Start();
  stage.frameRate = 1e-7;
  RunUntil(3'600'000);
  EXPECT_EQ(ticks, (std::vector<double>{30'000, 60'000, 90'000}));
  EXPECT_EQ(player.FrameCount(), 0);
  EXPECT_GT(player.NextDue(), 1e9) << "the host may sleep";

  stage.frameRate = 30;
  // One frame comes at once and 29 more follow every 33.3 ms, the last near 967 ms.
  RunUntil(3'600'990);
  EXPECT_EQ(player.FrameCount(), 30);
}

TEST_F(Time, ATimerSkipsMissedTicksAndEndsWhenItsOwnTickDestroysIt) {
  int ticks = 0;
  std::optional<Timer> timer;
  timer.emplace(100, Timer::Endless, [&] {
    if (++ticks == 3) timer.reset();
  });
  timer->Start();
  // Ten ticks were due by 1000 ms, yet one runs.
  player.Update(1000);
  EXPECT_EQ(ticks, 1);
  RunUntil(5000);
  EXPECT_EQ(ticks, 3);
}

}  // namespace
}  // namespace pembrin
