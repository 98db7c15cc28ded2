#pragma once

#include "game/episode/EpisodeMain.h"

namespace pembrin {

/// The museum: three paths and thirty paintings.
class NymMain : public Controller<NymMain> {
 public:
  // These two begin again at every launch.
  int jumblesHopped = 0;
  int popsClosed = 0;

  void StartScene(const std::string& key) override;

  std::string ClassName() const override { return "NymMain"; }

 private:
  friend Controller;
  NymMain(MenuModel* mainMenu, SceneTable sceneTable);
};

}  // namespace pembrin
