#pragma once

#include "game/episode/EpisodeMain.h"

namespace pembrin {

/// The prison: three paths and five donuts. All that is its own is data of its package.
class HixMain : public Controller<HixMain> {
 public:
  std::string ClassName() const override { return "HixMain"; }

 private:
  friend Controller;
  HixMain(MenuModel* mainMenu, SceneTable sceneTable);
};

}  // namespace pembrin
