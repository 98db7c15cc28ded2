#pragma once

#include <string>

namespace pembrin {

/// The system's web browser.
class Browser {
 public:
  virtual ~Browser() = default;
  virtual void Open(const std::string& address) = 0;
};

}  // namespace pembrin
