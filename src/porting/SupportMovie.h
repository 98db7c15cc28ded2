#pragma once

#include "porting/mobile/VupAne.h"
#include "runtime/package/Loader.h"

namespace pembrin {

/// One holder's own load of the support movie "classes", and so its own bridge.
class SupportMovie {
 public:
  static constexpr const char* PackageName = "classes";

  /// The code of that package.
  static PackageCode Code();

  void Load(Loader::Listener listener = {}) { loader_.Load(PackageName, std::move(listener)); }

  // Null until the load has completed.
  VupAne* Bridge() const;
  StageReference* GetStageReference() const;
  std::unique_ptr<AssetPack> NewAssetPack() const;

 private:
  Loader loader_;
};

}  // namespace pembrin
