#pragma once

#include "game/episode/EpisodeMain.h"

namespace pembrin {

/// The airship: four paths, two endings on path c (data of its package), and a side quest that runs across three paths.
class YevMain : public Controller<YevMain> {
 public:
  // The stages of the side quest.
  static constexpr int BiggoronNotStarted = 0, BiggoronKeyGot = 1, BiggoronDaveUnlocked = 2, BiggoronFlashGot = 3,
                       BiggoronFlashUsed = 4, BiggoronCodeGot = 5, BiggoronCodeUsed = 6;

  int goronStage = BiggoronNotStarted;

  void SetBiggoronStage(int stage);
  /// Whether the path stands at exactly that stage.
  bool HasPath(const std::string& letter, int stage) const { return stage != 0 && GetPath(letter) == stage; }

  std::string ClassName() const override { return "YevMain"; }

 private:
  friend Controller;
  YevMain(MenuModel* mainMenu, SceneTable sceneTable);

  int StageReached(const std::string& letter, int stage) override;
};

}  // namespace pembrin
