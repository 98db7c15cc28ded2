/*
 * Finds installed packages by name in a folder that Initialise must have set first.
 */
#include "runtime/services/AssetPack.h"

#include "format/Envelope.h"
#include "runtime/Player.h"

namespace pembrin {

bool AssetPack::Initialise() {
  const auto path = Player::Get().device.applicationDirectory / "assets";
  folder_.emplace(path);
  std::error_code error;
  // The overload with an error code gives false on failure instead of throwing.
  return std::filesystem::is_directory(path, error);
}

std::optional<AssetPack::Asset> AssetPack::Open(const std::string& name) const {
  auto contents = folder_ ? folder_->Map(name + format::PackageExtension) : std::nullopt;
  if (!contents) return std::nullopt;
  return Asset(std::move(*contents));
}

}  // namespace pembrin
