#pragma once

#include "game/episode/EpisodeMain.h"

namespace pembrin {

/// The prison: three paths and five donuts. It saves the donuts between the paths and the recent path.
class HixMain : public Controller<HixMain> {
 public:
  std::string ClassName() const override { return "HixMain"; }

 private:
  friend Controller;
  HixMain(MenuModel* mainMenu, SceneTable sceneTable);
};

}  // namespace pembrin
