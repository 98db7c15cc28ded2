#pragma once

#include "game/common/MenuModel.h"

namespace pembrin {

/// The root of the Cold Store's package. Loaded by the shell, it stays off the stage and does nothing. Started as the
/// app, it plays the episode by itself and stands in for the menu: there is no menu to go back to, so the menu and
/// next-game buttons start the episode again, the endings' codes are only logged, the subtitles are the few lines that
/// show in every language, and neither achievements nor bios are kept.
class MainWyl : public MenuModel {
 public:
  /// `stage` is given only when the package is started as the app.
  explicit MainWyl(Stage* stage);

  void SetMenuUnlockedFrame(int) override {}
  int GetMenuUnlockedFrame() const override { return UnlockedWyl; }
  void UnlockYev(const std::string&) override {}
  void UnlockWyl(const std::string& code) override;
  bool IsUnlocked(const std::string&) const override { return true; }
  int FullFailCount() const override;
  int FullTotalFailCount() const override;
  void Refresh() override;

  std::string ClassName() const override { return "MainWyl"; }

 private:
  void StartWyl();

  Stage* stage_ = nullptr;
};

}  // namespace pembrin
