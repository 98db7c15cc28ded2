#pragma once

#include <utility>

#include "runtime/base/EventDispatcher.h"

namespace pembrin {

/// The running program: it receives the activate, deactivate, key and exiting events.
class Application : public EventDispatcher {
 public:
  /// The first request is announced by an exiting event, which a listener may cancel. A later one is final.
  void Exit() {
    Event exiting(Event::Exiting, false, true);
    if (!std::exchange(announced_, true)) Dispatch(exiting);
    if (!exiting.cancelled && !exitCode_) exitCode_ = 0;
  }

  /// Ends the program because it cannot go on. The host shows the reason.
  void Fail(std::string reason) {
    failure_ = std::move(reason);
    exitCode_ = 1;
  }

  /// Set once the program is to end.
  std::optional<int> ExitCode() const { return exitCode_; }
  const std::string& Failure() const { return failure_; }

 private:
  bool announced_ = false;
  std::optional<int> exitCode_;
  std::string failure_;
};

}  // namespace pembrin
