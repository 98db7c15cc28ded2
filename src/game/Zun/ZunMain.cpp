#include "game/Zun/ZunMain.h"

#include "game/episode/StagedEpisodes.h"

namespace pembrin {

ZunMain::ZunMain(MenuModel* mainMenu, SceneTable sceneTable)
    : Controller(StagedEpisodes::Describe("zun"), mainMenu, std::move(sceneTable)) {}

}  // namespace pembrin
