/*
 * Hands the shared Controller the description staged under "kez", with menu and scenes.
 */
#include "game/Kez/KezMain.h"
#include "game/episode/StagedEpisodes.h"

namespace pembrin {

KezMain::KezMain(MenuModel* mainMenu, SceneTable sceneTable)
    : Controller(StagedEpisodes::Describe("kez"), mainMenu, std::move(sceneTable)) {}

}  // namespace pembrin
