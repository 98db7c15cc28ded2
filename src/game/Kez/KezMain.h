#pragma once

#include "game/episode/EpisodeMain.h"

namespace pembrin {

/// The bank: one choice, five fails and a win. It has no paths and no map, and all that is its own is data of its
/// package.
class KezMain : public Controller<KezMain> {
 public:
  std::string ClassName() const override { return "KezMain"; }

 private:
  friend Controller;
  KezMain(MenuModel* mainMenu, SceneTable sceneTable);
};

}  // namespace pembrin
