#include "game/Nym/NymMain.h"

#include "game/episode/StagedEpisodes.h"

namespace pembrin {
NymMain::NymMain(MenuModel* mainMenu, SceneTable sceneTable)
    : Controller(StagedEpisodes::Describe("nym"), mainMenu, std::move(sceneTable)) {}

// Every scene start clears the line, and the jumble counts its hops.
void NymMain::StartScene(const std::string& key) {
  if (!CanStart(key)) return Controller::StartScene(key);
  if (key == "NymJumble") ++jumblesHopped;
  DriveSub("");
  Controller::StartScene(key);
}

}  // namespace pembrin
