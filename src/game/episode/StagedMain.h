#pragma once

#include "game/episode/EpisodeMain.h"

namespace pembrin {

/// The controller of an episode that has no rule of its own, all of which is data of its packages. Only one episode
/// plays at a time, so one class serves all such episodes, and its `instance` is the one launched last.
class StagedMain : public EpisodeMain {
 public:
  static inline Static<StagedMain> instance;

  static std::shared_ptr<StagedMain> Create(std::string_view code, MenuModel* mainMenu, SceneTable sceneTable);
  static void ClearSave() {
    if (instance) instance->progress_.Delete();
  }

  std::string ClassName() const override { return "StagedMain"; }

 private:
  StagedMain(std::string_view code, MenuModel* mainMenu, SceneTable sceneTable);
};

}  // namespace pembrin
