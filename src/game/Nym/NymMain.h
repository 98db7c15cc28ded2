#pragma once

#include "game/episode/EpisodeMain.h"

namespace pembrin {

/// The museum: three paths and thirty paintings.
class NymMain : public Controller<NymMain> {
 public:
  std::set<std::string> paintings;  ///< the instance names of those collected
  // These two begin again at every launch.
  int jumblesHopped = 0;
  int popsClosed = 0;

  void StartScene(const std::string& key) override;
  void SetupPainting(Clip& painting);
  void UnlockPainting(const std::string& paintingName);

  std::string ClassName() const override { return "NymMain"; }

 private:
  friend Controller;
  NymMain(MenuModel* mainMenu, SceneTable sceneTable);

  std::shared_ptr<Clip> punlocker_;
};

/// Its nodes, with their fail groups.
MapPlan NymMapPlan();

}  // namespace pembrin
