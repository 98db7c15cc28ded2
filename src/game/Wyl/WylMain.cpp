/*
 * Starts scenes without moving the map's place.
 */
#include "game/Wyl/WylMain.h"

#include "game/episode/StagedEpisodes.h"

namespace pembrin {
WylMain::WylMain(MenuModel* mainMenu, SceneTable sceneTable)
    : Controller(StagedEpisodes::Describe("wyl"), mainMenu, std::move(sceneTable)) {}

void WylMain::StartScene(const std::string& key) {
  // A copy, because the base start resets the member for an intro label.
  const std::string place = mostRecentPath;
  Controller::StartScene(key);
  mostRecentPath = place;
}

}  // namespace pembrin
