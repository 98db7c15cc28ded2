#include "game/Nym/NymMain.h"

#include "game/episode/StagedEpisodes.h"

namespace pembrin {
NymMain::NymMain(MenuModel* mainMenu, SceneTable sceneTable)
    : Controller(StagedEpisodes::Describe("nym"), mainMenu, std::move(sceneTable)) {
  AddFails();
  progress_.Number("tfc", totalFailCount);
  AddCollections();
  progress_.Stages("p_", paths).Number("r_", recentPath);
}

void NymMain::StartScene(const std::string& key) {
  const std::string target = key == "NymTimed5" ? "timed5" : key;
  if (!CanStart(target)) return Controller::StartScene(target);
  if (target == "NymJumble") ++jumblesHopped;
  DriveSub("");
  Controller::StartScene(target);
}

}  // namespace pembrin
