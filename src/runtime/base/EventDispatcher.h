#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/base/Event.h"

namespace pembrin {

/// A listener's function. It takes the event, or nothing.
struct Handler : std::function<void(Event&)> {
  template <std::invocable<Event&> F>
  Handler(F f) : std::function<void(Event&)>(std::move(f)) {}
  template <std::invocable<> F>
  Handler(F f) : std::function<void(Event&)>([f = std::move(f)](Event&) { f(); }) {}
};

/// Keeps listeners by event type and key. A handler may hold a plain reference to the object that it listens on, and
/// to that object's owners, but never a shared pointer: that would keep the object alive for ever.
class EventDispatcher {
 public:
  EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;
  virtual ~EventDispatcher() = default;

  /// Replaces the listener of the same type and key; listeners of different keys run in the order added.
  void On(std::string_view type, std::string_view key, Handler handler);
  /// The same for a listener that ends when `owner` is freed, such as one that a clip puts on the stage.
  void On(std::string_view type, std::string_view key, std::weak_ptr<const void> owner, Handler handler);
  void Off(std::string_view type, std::string_view key);
  bool HasListener(std::string_view type) const;

  /// Calls this object's own listeners.
  void Dispatch(Event& event);

 private:
  struct Listener {
    std::string type;
    std::string key;
    Handler handler;
    std::optional<std::weak_ptr<const void>> owner;
    bool removed = false;

    bool Live() const { return !removed && !(owner && owner->expired()); }
  };

  void Add(Listener listener);

  std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace pembrin
