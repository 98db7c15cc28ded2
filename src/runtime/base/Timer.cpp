/*
 * Books its ticks one at a time on the player's clock.
 */
#include "runtime/base/Timer.h"

#include "runtime/Player.h"

namespace pembrin {

Timer::Timer(double periodMs, int repeatCount, std::function<void()> tick)
    : period_(std::max(periodMs, 1.0)), repeatCount_(repeatCount), tick_(std::move(tick)) {}

void Timer::Start() {
  if (Running()) return;
  count_ = 0;
  Schedule(Player::Get().clock.Now() + period_);
}

void Timer::Schedule(double time) {
  next_ = Player::Get().clock.At(time, [this, time, tick = tick_] {
    const double now = Player::Get().clock.Now();
    if (repeatCount_ != Endless && ++count_ >= repeatCount_) {
      Stop();
    } else {
      // With a period of 100, a tick due at 1000 but run at 1030 is followed by one at 1100; run
      // at 1250, by one at 1350.
      Schedule(time + period_ > now ? time + period_ : now + period_);  // missed ticks are not caught up
    }
    // The closure's own copy runs last, since the tick may destroy the timer.
    tick();
  });
}

}  // namespace pembrin
