#pragma once

#include <set>

#include "runtime/base/Static.h"
#include "runtime/display/Clip.h"

namespace pembrin {

/// An outside service that is told of each new achievement.
class AchievementReporter {
 public:
  virtual ~AchievementReporter() = default;
  // NOLINTNEXTLINE(readability-identifier-naming): as the device names it
  virtual void setAchievement(const std::string& id) = 0;
};

/// The achievements won in all episodes, kept in "ach.sav", with their pop-up and their screen.
class AchMain {
 public:
  static inline Static<AchMain> instance;

  /// Makes the store the `instance`. The first two arguments are clip classes.
  static void Create(std::string screen, std::string popup, std::shared_ptr<AchievementReporter> reporter = nullptr);
  static void ClearSave();

  /// Does nothing unless the container is on the stage, or for an id that has been won before.
  void Unlock(const Container* container, const std::string& id);
  int GetCountForGame(std::string_view code) const;
  void LoadFromDisk();
  void SaveToDisk() const;

  /// Opens the screen, unless it is open.
  void Toggle(Container* container);
  void Close();
  // For the screen's own scripts.
  void SetupHeader(Clip& screen);
  void SetupHeaderButton(Clip& screen, const std::string& code);
  void ChangeGame(const std::string& code);
  void SetButtonState(Clip& ticket) const;

 private:
  std::set<std::string> achievements_;
  std::string prefab_;
  std::string popup_;
  std::shared_ptr<Clip> showable_;
  std::shared_ptr<AchievementReporter> steamworks_;
};

}  // namespace pembrin
