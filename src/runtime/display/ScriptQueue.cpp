#include "runtime/display/ScriptQueue.h"

#include <utility>

namespace pembrin {

void ScriptQueue::Settle() {
  while (!pending_.empty() || !deferred_.empty()) {
    for (const auto& action : std::exchange(deferred_, {})) action();
    RunPending();
  }
  onSettled_();
  std::exchange(kept_, {});
}

void ScriptQueue::RunPending() {
  std::multimap<int, std::shared_ptr<Clip>> parentsFirst;
  for (const auto& entry : std::exchange(pending_, {})) {
    auto clip = entry.lock();
    if (!clip) continue;
    int depth = 0;
    for (const DisplayObject* above = clip->Parent(); above; above = above->Parent()) ++depth;
    parentsFirst.emplace(depth, std::move(clip));
  }
  for (const auto& [depth, clip] : parentsFirst) {
    const DisplayObject* top = clip.get();
    while (top->Parent()) top = top->Parent();
    top->removed_ ? clip->DropPendingScript() : clip->RunPendingScript();
  }
}

}  // namespace pembrin
