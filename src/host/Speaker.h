#pragma once

#include <memory>

#include "runtime/sound/Mixer.h"

namespace pembrin {

/// The sound device, if the machine has one.
class Speaker {
 public:
  Speaker();
  Speaker(const Speaker&) = delete;
  ~Speaker();

  /// Null without a device.
  std::shared_ptr<Mixer> GetMixer() const { return device_ ? mixer_ : nullptr; }

 private:
  std::shared_ptr<Mixer> mixer_ = std::make_shared<Mixer>();
  uint32_t device_ = 0;
};

}  // namespace pembrin
