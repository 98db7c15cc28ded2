#pragma once

#include "runtime/display/Clip.h"

namespace pembrin {

/// What has to wait until the outermost script or handler has returned: pending frame scripts, and freeing the
/// objects that were removed meanwhile.
class ScriptQueue {
 public:
  /// Marks a stretch of game code. When the outermost one ends, everything that waits is done.
  class Scope {
   public:
    explicit Scope(ScriptQueue& queue, std::shared_ptr<DisplayObject> subject = nullptr)
        : queue_(queue), subject_(std::move(subject)) {
      ++queue_.depth_;
    }
    Scope(const Scope&) = delete;
    ~Scope() {
      if (queue_.depth_ == 1) queue_.Settle();
      --queue_.depth_;
    }

   private:
    ScriptQueue& queue_;
    std::shared_ptr<DisplayObject> subject_;
  };

  explicit ScriptQueue(std::function<void()> onSettled) : onSettled_(std::move(onSettled)) {}

  void AddPending(std::weak_ptr<Clip> clip) { pending_.push_back(std::move(clip)); }
  void Defer(std::function<void()> action) { deferred_.push_back(std::move(action)); }
  void KeepUntilSettled(std::shared_ptr<DisplayObject> object) { kept_.push_back(std::move(object)); }

 private:
  void Settle();
  void RunPending();

  std::function<void()> onSettled_;
  std::vector<std::weak_ptr<Clip>> pending_;
  std::vector<std::function<void()>> deferred_;
  std::vector<std::shared_ptr<DisplayObject>> kept_;
  int depth_ = 0;
};

}  // namespace pembrin
