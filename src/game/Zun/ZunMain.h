#pragma once

#include "game/episode/EpisodeMain.h"

namespace pembrin {

/// The finale: one controller for the scenes of both its packages, which reach it through `instance`. Its hub, its
/// hidden figures' bar and its endings are data of its packages; what is its own is here.
class ZunMain : public Controller<ZunMain> {
 public:
  std::string ClassName() const override { return "ZunMain"; }

 protected:
  bool ForgivesStrayLines() const override { return true; }

 private:
  friend Controller;
  ZunMain(MenuModel* mainMenu, SceneTable sceneTable);
};

}  // namespace pembrin
