#include "game/Hix/HixMain.h"

#include "game/episode/StagedEpisodes.h"

namespace pembrin {
HixMain::HixMain(MenuModel* mainMenu, SceneTable sceneTable)
    : Controller(StagedEpisodes::Describe("hix"), mainMenu, std::move(sceneTable)) {
  AddFails();
  progress_.Number("tfc", totalFailCount).Stages("p_", paths);
  AddCollections();
  progress_.Number("r_", recentPath);
}

}  // namespace pembrin
