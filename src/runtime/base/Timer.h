#pragma once

#include "runtime/base/Clock.h"

namespace pembrin {

/// Ticks on the player's clock, apart from the frame rate. It stops when it is destroyed, which its own tick may do.
class Timer {
 public:
  static constexpr int Endless = 0;

  Timer(double periodMs, int repeatCount, std::function<void()> tick);
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  void Start();
  void Stop() { next_.reset(); }
  bool Running() const { return next_ != nullptr; }

 private:
  void Schedule(double time);

  double period_;
  int repeatCount_;
  int count_ = 0;
  std::function<void()> tick_;
  Clock::Appointment next_;
};

}  // namespace pembrin
