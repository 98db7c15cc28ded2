/*
 * Builds the controller in two steps: `Open` runs only once a shared pointer owns the object and
 * `instance` points at it, so code it calls can use both.
 */
#include "game/episode/StagedMain.h"

#include "game/episode/StagedEpisodes.h"

namespace pembrin {

StagedMain::StagedMain(std::string_view code, MenuModel* mainMenu, SceneTable sceneTable)
    : EpisodeMain(StagedEpisodes::Describe(code), mainMenu, std::move(sceneTable)) {}

std::shared_ptr<StagedMain> StagedMain::Create(std::string_view code, MenuModel* mainMenu, SceneTable sceneTable) {
  std::shared_ptr<StagedMain> made(new StagedMain(code, mainMenu, std::move(sceneTable)));
  instance = made;
  made->Open();
  return made;
}

}  // namespace pembrin
