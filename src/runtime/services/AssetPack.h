#pragma once

#include "runtime/storage/Directory.h"

namespace pembrin {

/// The packages that are installed with the application: the folder "assets" of the application directory.
class AssetPack {
 public:
  /// An open asset; dropping it closes it.
  class Asset {
   public:
    explicit Asset(Contents contents) : contents_(std::move(contents)) {}
    size_t BytesAvailable() const { return contents_.View().size(); }
    Contents ReadAll() { return std::move(contents_); }

   private:
    Contents contents_;
  };

  /// Whether the pack is there. Nothing opens before this call.
  bool Initialise();
  std::optional<Asset> Open(const std::string& name) const;

 private:
  std::optional<Directory> folder_;
};

}  // namespace pembrin
