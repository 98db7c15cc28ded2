#pragma once

#include <array>

#include "runtime/base/Static.h"
#include "runtime/display/Clip.h"

namespace pembrin {

/// The character bios collected in all episodes, kept in "bios.sav", with their unlockers, pop-ups and screen.
class BiosMain {
 public:
  static inline Static<BiosMain> instance;

  static constexpr const char* FirstBio = "kez_pembrin";

  /// The states of a card: not collected, collected, collected and opened.
  static constexpr int Locked = 0, Unlocked = 1, Viewed = 2;

  /// Makes the store the `instance`. Both arguments are clip classes.
  static void Create(std::string screen, const std::string& popup);
  static void ClearSave();

  void LoadFromDisk();
  void SaveToDisk() const;
  int GetCountForGame(std::string_view code) const;
  int CardState(const std::string& id) const;

  /// The first tap on the clip collects the bio.
  void SetupUnlocker(Clip& clip, const std::string& id);
  /// Collects a bio with a pop-up at the pointer.
  void Unlock(const Container* container, const std::string& id);
  void SilentUnlock(const std::string& id);

  // The screen; these are in BiosMainScreen.cpp.
  /// Opens it in the container, or closes it when it is open.
  void Toggle(Container* container);
  void View(const std::string& id);
  void SetupHeader(Clip* tab) const;
  void GotoGamePage(const std::string& code);
  void GotoSubPage(const std::string& label);
  void SetButtonState(Clip& box);

  // NOLINTNEXTLINE(readability-identifier-naming): its name in the menu's calls
  bool SeenInfo = false;
  std::string lastViewed = FirstBio;
  std::string lastPage = "kez1";

 private:
  /// Gives false for a bio that had been collected before.
  bool Collect(const std::string& id);
  void CheckTotal(const std::string& id) const;

  std::shared_ptr<Clip> showable_;
  std::string prefab_;
  size_t popupIndex_ = 0;
  std::map<std::string, int> bios_;
  std::array<std::shared_ptr<Clip>, 10> popupPool_;
};

}  // namespace pembrin
