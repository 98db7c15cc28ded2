#pragma once

#include "porting/PortingLoad.h"
#include "porting/event/GlobalEvent.h"
#include "runtime/base/EventDispatcher.h"

namespace pembrin {

// NOLINTBEGIN(readability-identifier-naming): the bridge keeps the names of the device side, which speaks them too.

/// The one dispatcher through which the notifications of a load travel.
class EventBroadcaster : public EventDispatcher {
 public:
  static EventBroadcaster& getIns(PortingLoad& load) { return load.Instance(&PortingLoad::broadcaster); }
  explicit EventBroadcaster(PortingLoad& load) {
    PortingLoad::RefuseSecond(bool(load.broadcaster), "EventBroadcaster");
  }

  void Broadcast(GlobalEvent::Name name) {
    GlobalEvent event(name);
    Dispatch(event);
  }
};

// NOLINTEND(readability-identifier-naming)

}  // namespace pembrin
