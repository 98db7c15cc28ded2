#pragma once

#include <array>

#include "runtime/base/Static.h"
#include "runtime/display/Container.h"

namespace pembrin {

/// What the stores and the episodes know of the menu model, MainScene, which stands on a floor above them.
class MenuModel : public Container {
 public:
  static inline Static<MenuModel> instance;

  // The menu slots.
  static constexpr int UnlockedKez = 0, UnlockedHix = 1, UnlockedNym = 2, UnlockedYev = 3, UnlockedWyl = 4,
                       UnlockedZun = 5;
  static constexpr std::array<std::string_view, 6> allGames{"kez", "hix", "nym", "yev", "wyl", "zun"};

  /// The slot of an episode code, or the number of slots for any other text.
  static int SlotOf(std::string_view code) { return int(std::ranges::find(allGames, code) - allGames.begin()); }

  std::string subs = "english";
  int currentbg = 0;

  /// The shell's launch of the episode of a slot; the flag skips the intro.
  std::function<void(int slot, bool skip)> startEpisode;

  void StartSlot(int slot, bool skip) {
    if (slot >= UnlockedKez && slot <= UnlockedZun && startEpisode) startEpisode(slot, skip);
  }
  std::string CurrentFrameString() const { return std::string(allGames[currentbg]); }

  /// Raises the highest unlocked slot; it never goes down.
  virtual void SetMenuUnlockedFrame(int slot) = 0;
  virtual int GetMenuUnlockedFrame() const = 0;
  virtual void UnlockYev(const std::string& code) = 0;
  virtual void UnlockWyl(const std::string& code) = 0;
  /// Keeps the code of an ending for the episodes that read it, and opens the next slot. Only the airship's and the
  /// complex episode's endings have codes.
  void RecordEnding(std::string_view episode, const std::string& code) {
    if (episode == allGames[UnlockedYev]) UnlockYev(code);
    if (episode == allGames[UnlockedWyl]) UnlockWyl(code);
  }
  virtual bool IsUnlocked(const std::string& code) const = 0;
  virtual int FullFailCount() const = 0;
  virtual int FullTotalFailCount() const = 0;
  /// Builds the menu anew for the current slot.
  virtual void Refresh() = 0;
};

}  // namespace pembrin
