#pragma once

#include "game/episode/EpisodeMain.h"

namespace pembrin {

/// What the shell and the menu do with an episode's controller class, whatever the episode.
struct EpisodeClass {
  std::string_view code;
  /// Without a menu and a table, a headless one.
  std::shared_ptr<EpisodeMain> (*create)(std::string_view code, MenuModel* mainMenu, SceneTable sceneTable);
  /// The one built last, or null.
  EpisodeMain* (*instance)();
  void (*clearSave)();
};

/// The controller classes of the episodes, in the order of their menu slots.
const std::vector<EpisodeClass>& EpisodeClasses();
/// The plain controller of StagedMain.h for an episode that has no class of its own but has been told of; null for one
/// that no package has told of either.
const EpisodeClass* EpisodeClassOf(std::string_view code);

}  // namespace pembrin
