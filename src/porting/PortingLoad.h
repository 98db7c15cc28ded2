#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "runtime/services/StageReference.h"

namespace pembrin {

class EventBroadcaster;
class NE;
class VupAne;

/// The static members of the porting layer's classes. Every load of the support movie has its own.
struct PortingLoad : std::enable_shared_from_this<PortingLoad> {
  /// The one instance of a class, made on first use.
  template <class T>
  T& Instance(std::shared_ptr<T> PortingLoad::*slot) {
    if (!(this->*slot)) this->*slot = std::make_shared<T>(*this);
    return *(this->*slot);
  }

  /// For a constructor, which must not run twice within one load.
  static void RefuseSecond(bool exists, const std::string& className) {
    if (exists) throw std::logic_error(className + " ins exists already");
  }

  StageReference stageReference;
  std::shared_ptr<EventBroadcaster> broadcaster;
  std::shared_ptr<NE> ne;
  std::shared_ptr<VupAne> bridge;
};

}  // namespace pembrin
