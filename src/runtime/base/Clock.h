#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>

namespace pembrin {

/// The time in milliseconds, as handed in by the host, and what is to happen when.
class Clock {
 public:
  static constexpr double Never = std::numeric_limits<double>::infinity();

  /// Dropping the last copy of an appointment cancels it.
  using Appointment = std::shared_ptr<std::function<void()>>;

  double Now() const { return now_; }
  void SetNow(double now) { now_ = std::max(now_, now); }

  [[nodiscard]] Appointment At(double time, std::function<void()> action);
  double NextDue();
  /// Takes the earliest appointment that is due; those of one moment come in the order made.
  Appointment TakeDue();

 private:
  double now_ = 0;
  std::multimap<double, std::weak_ptr<std::function<void()>>> diary_;
};

}  // namespace pembrin
