#pragma once

#include <map>
#include <string>

namespace pembrin {

/// What cmake/Settings.cmake fixes when the game is built.
struct BuildSettings {
  /// Those of this build, unless the device provides others as a service.
  static const BuildSettings& Get();

  /// Empty for a name that has none.
  std::string Address(const std::string& name) const;

  std::string advertKey;
  std::map<std::string, std::string> addresses;
};

/// Opens a web address in the system browser. An empty one opens nothing.
void OpenAddress(const std::string& address);

}  // namespace pembrin
