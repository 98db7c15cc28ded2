#pragma once

#include <set>

#include "game/common/FaderSong.h"
#include "game/common/MenuModel.h"
#include "runtime/display/Clip.h"

namespace pembrin {

/// The menu model: it keeps the progress between episodes and the settings, and holds and drives the menu clip.
class MainScene : public MenuModel {
 public:
  using Themes = std::array<std::shared_ptr<FaderSong>, allGames.size()>;

  static inline Static<MainScene> instance;

  /// Makes it the `instance`, builds the headless controllers, and reads its files. `menuClass` is a clip class.
  static void Create(std::string menuClass, Themes themes);
  static void ClearSave();

  int fullscreen = 0;
  int targetbg = 0;  ///< the slot that the slider moves towards
  bool skipIntro = false;
  std::function<void()> clearData;

  void LoadFromDisk();
  void SaveToDisk() const;
  void LoadSettings();
  void SaveSettings() const;

  void SetMenuUnlockedFrame(int slot) override;
  int GetMenuUnlockedFrame() const override { return unlockedLabel_; }
  void UnlockYev(const std::string& code) override;
  void UnlockWyl(const std::string& code) override;
  bool IsUnlocked(const std::string& code) const override;
  void SetCurrentBg(int slot);

  // Of the current slot.
  int GetUniqueFailCount() const { return FailsOf(currentbg).found; }
  int GetTotalUniqueFailCount() const { return FailsOf(currentbg).total; }
  int GetAchCount() const;
  int GetTotalAchCount() const;
  int GetBiosCount() const;
  int GetTotalBiosCount() const;
  // Of all slots.
  int FullFailCount() const override;
  int FullTotalFailCount() const override;

  void PlayGame();
  void ToggleSubs(Clip* toggle);
  void ToggleFullScreen(Clip* toggle);

  // The menu clip; these are in MainSceneSlider.cpp.
  void Refresh() override;
  void EvalArrows();
  void SetupBg(Clip* panel) const;
  void ScrollLeft();
  void ScrollRight();
  void ScrollBackground(int slot);
  void PopBackground();
  void UpdateBorder() const;
  void UpdateButtons(int slot) const;
  int FrameDelta() const { return std::abs(targetbg - currentbg); }
  int NextFrameNum() const { return currentbg + std::clamp(targetbg - currentbg, -1, 1); }
  std::string NextFrameString() const { return std::string(allGames[NextFrameNum()]); }

  std::string ClassName() const override { return "MainScene"; }

 private:
  struct Tally {
    int found;
    int total;
  };

  Tally FailsOf(int slot) const;
  /// Counts the fails of the episodes whose descriptions come in packages of their own.
  void RecountLateFails();
  void Show();
  void ShowSkipButton(Clip* panel) const;
  Clip* MenuChild(std::string_view child) const { return myClip_ ? myClip_->Expect(child) : nullptr; }

  std::string prefab_;
  Themes songs_;
  std::shared_ptr<Clip> myClip_;
  int unlockedLabel_ = 0;
  bool seenIntro_ = false;
  int aimbg_ = 0;                 ///< the slot that the player chose last
  std::map<int, int> lateFails_;  ///< by slot, of those counted in their save files
  std::set<std::string> yevEndings_;
  std::set<std::string> wylEndings_;
};

}  // namespace pembrin
