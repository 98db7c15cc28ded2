#include "game/Zun/ZunMain.h"

#include "game/common/Helpers.h"
#include "game/common/Tallies.h"
#include "game/episode/StagedEpisodes.h"

namespace pembrin {

// Its settings count the fails of the paths still to come, so that finding those that have come wins nothing yet.
ZunMain::ZunMain(MenuModel* mainMenu, SceneTable sceneTable)
    : Controller(StagedEpisodes::Describe("zun"), mainMenu, std::move(sceneTable),
                 Tallies::Of(MenuModel::UnlockedZun).fails) {}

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

void ZunMain::RefreshMap() {
  EpisodeMain::RefreshMap();
  Clip* inner = Map() ? Map()->Child("inner") : nullptr;
  // The place's name comes with its picture, so that the map says where the player is as it opens.
  Clip* names = inner ? inner->Child(episode.map_captions) : nullptr;
  if (names && names->Model().FrameOf(mostRecentPath)) names->GotoAndStop(mostRecentPath);
  for (const auto& place : episode.places) {
    // An ending is a place on a path that starts nothing and counts no fails.
    const bool ending = place->key.empty() && place->counter.empty() && !place->position.empty();
    Clip* path = inner && ending ? inner->Child("path" + place->path) : nullptr;
    if (path && path->Child(place->node)) {
      Helpers::TryGotoAndStopInside(path, place->node, place->position == mostRecentPath ? "overselect" : "over");
    }
  }
}

}  // namespace pembrin
