#pragma once

#include "drive/Driver.h"
#include "game/episode/EpisodeMain.h"

namespace pembrin {

/// What is on the stage at one moment. It is stale after the next tap or frame.
struct View {
  explicit View(Player& player);

  /// The scene and its frame, with the fail if one is on show.
  std::string Place() const;

  EpisodeMain* controller = nullptr;  ///< null outside the episodes, like `scene`
  Clip* scene = nullptr;
  std::vector<const Clip*> failScreens;
  bool covered = false;  ///< by the map, the achievements or the bios
};

/// Something that listens for a tap.
struct Control {
  std::string name;  ///< a target for the driver, though not always a unique one
  DisplayObject* object;
};

/// Whether a press, a click or a release over it does something: what a finger can use.
bool TakesPresses(const DisplayObject& object);
/// The visible controls, whether or not something lies over them.
std::vector<Control> ControlsOn(Stage& stage);

}  // namespace pembrin
