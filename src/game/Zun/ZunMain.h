#pragma once

#include "game/episode/EpisodeMain.h"

namespace pembrin {

/// The finale: one controller for the scenes of both its packages, which reach it through `instance`. Its hub, its
/// hidden figures' bar and its endings are data of its packages; what is its own is here: the replay of a saved moment.
class ZunMain : public Controller<ZunMain> {
 public:
  /// The key that plays again whatever `savestate` names, with the scene told that it is a reload.
  static constexpr const char* LoadRequest = "ZunLoad";
  /// The flag that a reloaded scene carries from its first frame, for the marks that show it.
  static constexpr const char* LoadedFlag = "loaded";

  /// What the load request plays: the yell's moment on path G, until path L's save-state scene has been seen in this
  /// launch and put its own key here.
  std::string savestate = "stateloaddefault";

  void StartScene(const std::string& key) override;

  std::string ClassName() const override { return "ZunMain"; }

 protected:
  bool ForgivesStrayLines() const override { return true; }
  void Prepare(Clip& scene) const override;
  /// An ending of the map starts nothing, but shows, as every other place does, whether the player was last there;
  /// and the map opens on the name of the player's place as well as its picture.
  void RefreshMap() override;

 private:
  friend Controller;
  ZunMain(MenuModel* mainMenu, SceneTable sceneTable);

  bool loading_ = false;  ///< while a load request starts its scene
};

}  // namespace pembrin
