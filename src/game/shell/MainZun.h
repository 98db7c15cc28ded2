#pragma once

#include "game/common/MenuModel.h"
#include "runtime/package/Loader.h"

namespace pembrin {

/// The root of the finale's first package. Loaded by the shell, it stays off the stage and does nothing. Started as
/// the app, it reads the second package from beside it, under the name that it has there, and plays the episode by
/// itself, standing in for the menu: the menu button opens the hub again, every hub code is open, and achievements are
/// kept but no bios.
class MainZun : public MenuModel {
 public:
  /// The name of the second package beside the first, when the first is started as the app.
  static constexpr const char* SecondPackage = "PembrinZun2";

  /// `stage` is given only when the package is started as the app.
  explicit MainZun(Stage* stage);

  void SetMenuUnlockedFrame(int) override {}
  int GetMenuUnlockedFrame() const override { return UnlockedZun; }
  void UnlockYev(const std::string&) override {}
  void UnlockWyl(const std::string&) override {}
  bool IsUnlocked(const std::string&) const override { return true; }
  int FullFailCount() const override;
  int FullTotalFailCount() const override;
  void Refresh() override;

  std::string ClassName() const override { return "MainZun"; }

 private:
  void StartZun();

  Stage* stage_ = nullptr;
  Loader second_;
};

}  // namespace pembrin
