#include "game/Wyl/WylMain.h"

#include "game/episode/StagedEpisodes.h"

namespace pembrin {
namespace {

/// A junction node of the map, in the clip of its path, and the two paths that leave it, each from the stage at
/// which it counts as entered.
struct Junction {
  const char* path;
  const char* node;
  const char* first;
  int firstFrom;
  const char* second;
  int secondFrom;
};

constexpr Junction Junctions[] = {{"pathad", "ad1butt", "a", 2, "d", 2}, {"pathe", "e2butt", "c", 2, "e", 3}};
constexpr int BothRoutes = 2;

}  // namespace

WylMain::WylMain(MenuModel* mainMenu, SceneTable sceneTable)
    : Controller(StagedEpisodes::Describe("wyl"), mainMenu, std::move(sceneTable)) {
  AddCollections();
  AddFails();
  progress_.Number("tfc", totalFailCount).Stages("p_", paths);
}

void WylMain::StartScene(const std::string& key) {
  const std::string place = mostRecentPath;
  Controller::StartScene(key);
  mostRecentPath = place;
}

void WylMain::RefreshMap() {
  Controller::RefreshMap();
  Clip* inner = Map() ? Map()->Child("inner") : nullptr;
  for (const Junction& junction : Junctions) {
    Clip* path = inner ? inner->Child(junction.path) : nullptr;
    Clip* node = path ? path->Child(junction.node) : nullptr;
    if (node && GetPath(junction.first) >= junction.firstFrom && GetPath(junction.second) >= junction.secondFrom) {
      node->GotoAndStop(BothRoutes);
    }
  }
}

// The lines of the hallway chase that show even with the subtitles off.
Subtitles WylMain::BuiltInLines() const {
  return {{"b_acrobatics_whyboxes", "Why do we have so many boxes here anyway?"},
          {"b_acrobatics_what", "What?"},
          {"b_acrobatics_stop", "HEY STOP!"},
          {"b_item_where", "Where did he..."}};
}

}  // namespace pembrin
