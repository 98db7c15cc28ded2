/*
 * Keeps actions sorted by time but holds them weakly, so one that its maker has dropped expires
 * and is skipped.
 */
#include "runtime/base/Clock.h"

namespace pembrin {

Clock::Appointment Clock::At(double time, std::function<void()> action) {
  // Clears cancelled entries at any time, not just the earliest.
  std::erase_if(diary_, [](const auto& entry) { return entry.second.expired(); });
  auto appointment = std::make_shared<std::function<void()>>(std::move(action));
  diary_.emplace(time, appointment);
  return appointment;
}

double Clock::NextDue() {
  while (!diary_.empty() && diary_.begin()->second.expired()) diary_.erase(diary_.begin());
  return diary_.empty() ? Never : diary_.begin()->first;
}

Clock::Appointment Clock::TakeDue() {
  if (NextDue() > now_) return nullptr;
  // NextDue has just removed expired entries from the front, so the first one is live.
  return diary_.extract(diary_.begin()).mapped().lock();
}

}  // namespace pembrin
