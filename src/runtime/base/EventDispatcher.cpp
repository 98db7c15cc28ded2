/*
 * Keeps listeners as shared records and calls the live ones whose type matches an event.
 * Dispatching walks a copy of the list, which still points to records taken out meanwhile, so
 * taking one out also flags it.
 */
#include "runtime/base/EventDispatcher.h"

#include <algorithm>

namespace pembrin {

void EventDispatcher::On(std::string_view type, std::string_view key, Handler handler) {
  Add({std::string(type), std::string(key), std::move(handler)});
}

void EventDispatcher::On(std::string_view type, std::string_view key, std::weak_ptr<const void> owner,
                         Handler handler) {
  Add({std::string(type), std::string(key), std::move(handler), std::move(owner)});
}

void EventDispatcher::Add(Listener listener) {
  std::erase_if(listeners_, [](const auto& old) { return !old->Live(); });
  auto added = std::make_shared<Listener>(std::move(listener));
  for (auto& old : listeners_) {
    if (old->type != added->type || old->key != added->key) continue;
    // The flag stops a dispatch already under way from calling the old listener. The new one takes
    // its place in the order, but waits for the next dispatch.
    old->removed = true;
    old = std::move(added);
    return;
  }
  listeners_.push_back(std::move(added));
}

void EventDispatcher::Off(std::string_view type, std::string_view key) {
  for (const auto& listener : listeners_) {
    if (listener->type == type && listener->key == key) listener->removed = true;
  }
  std::erase_if(listeners_, [](const auto& listener) { return listener->removed; });
}

bool EventDispatcher::HasListener(std::string_view type) const {
  return std::ranges::any_of(listeners_, [&](const auto& l) { return l->type == type && l->Live(); });
}

void EventDispatcher::Dispatch(Event& event) {
  // An event passed on to further dispatchers keeps the first one as its target.
  if (!event.target) event.target = this;
  const auto listeners = listeners_;  // a handler may add and remove listeners, its own included
  for (const auto& listener : listeners) {
    if (listener->type == event.type && listener->Live()) listener->handler(event);
  }
}

}  // namespace pembrin
