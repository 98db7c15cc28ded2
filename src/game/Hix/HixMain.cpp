/*
 * Hands the shared Controller the description staged under "hix", with menu and scenes.
 */
#include "game/Hix/HixMain.h"

#include "game/episode/StagedEpisodes.h"

namespace pembrin {
HixMain::HixMain(MenuModel* mainMenu, SceneTable sceneTable)
    : Controller(StagedEpisodes::Describe("hix"), mainMenu, std::move(sceneTable)) {}

}  // namespace pembrin
