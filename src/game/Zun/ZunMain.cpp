#include "game/Zun/ZunMain.h"

#include "game/episode/StagedEpisodes.h"

namespace pembrin {

ZunMain::ZunMain(MenuModel* mainMenu, SceneTable sceneTable)
    : Controller(StagedEpisodes::Describe("zun"), mainMenu, std::move(sceneTable)) {}

void ZunMain::StartScene(const std::string& key) {
  if (key != LoadRequest) return Controller::StartScene(key);
  // A copy: the scene that starts may name another moment before this returns.
  const std::string saved = savestate;
  loading_ = true;
  Controller::StartScene(saved);
  loading_ = false;
}

void ZunMain::Prepare(Clip& scene) const {
  if (loading_) scene.SetFlag(LoadedFlag, true);
}

}  // namespace pembrin
