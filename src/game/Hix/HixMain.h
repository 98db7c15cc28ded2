#pragma once

#include "game/episode/EpisodeMain.h"

namespace pembrin {

/// The prison: three paths and five donuts.
class HixMain : public Controller<HixMain> {
 public:
  std::set<std::string> donuts;  ///< the instance names of those collected

  void SetupDonut(Clip& donut);

  std::string ClassName() const override { return "HixMain"; }

 private:
  friend Controller;
  HixMain(MenuModel* mainMenu, SceneTable sceneTable);

  void DonutClick(Clip& donut);
};

/// Its nodes, with their fail groups.
MapPlan HixMapPlan();

}  // namespace pembrin
