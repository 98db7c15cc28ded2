#pragma once

#include "game/episode/EpisodeMain.h"

namespace pembrin {

/// The Cold Store: five paths, the junction of two of them, and the telephone that offers what the airship's endings
/// allow. Its landings, gags and figures are collections of its package, and its junctions and the lines that show
/// without subtitles are data of it too.
class WylMain : public Controller<WylMain> {
 public:
  /// The map's place changes only with a path stage, also when the intro's choice is started again.
  void StartScene(const std::string& key) override;

  std::string ClassName() const override { return "WylMain"; }

 protected:
  bool ForgivesStrayLines() const override { return true; }

 private:
  friend Controller;
  WylMain(MenuModel* mainMenu, SceneTable sceneTable);
};

}  // namespace pembrin
