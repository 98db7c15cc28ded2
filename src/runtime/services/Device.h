#pragma once

#include <functional>
#include <string>

#include "runtime/services/Services.h"
#include "runtime/storage/FileLayer.h"

namespace pembrin {

class Mixer;

/// What a host hands to the player.
struct Device {
  std::filesystem::path applicationDirectory;
  std::filesystem::path storageDirectory;
  std::function<void(std::string_view line)> trace;
  std::shared_ptr<FileLayer> files = std::make_shared<FileLayer>();
  std::shared_ptr<Mixer> mixer;  ///< null without a sound device
  std::string operatingSystem = "Linux";
  std::string language = "en";
  Services services;
};

/// The folder "app" beside the running program, where the build puts the packages and subtitle files.
inline std::filesystem::path ApplicationDirectoryOfThisProgram() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "app";
}

}  // namespace pembrin
