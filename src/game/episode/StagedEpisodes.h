#pragma once

#include "game/episode/Episode.h"
#include "runtime/base/Static.h"

namespace pembrin {

class Package;

/// What the packages tell of the episodes whose scenes they hold, gathered as each package joins the class domain.
struct StagedEpisode {
  Episode description;
  SceneTable scenes;
  std::map<std::string, std::string, std::less<>> labels;  ///< choice label to the scene key of the clip that holds it
  bool told = false;                                       ///< by a package; until then only the code is known
};

class StagedEpisodes {
 public:
  /// The first package to tell of an episode gives its description, as the first definition of a class wins; the
  /// scenes of every package of the episode join its table as the package joins the class domain.
  static void Read(const Package& package);
  /// Null for an episode that no package has told of.
  static const StagedEpisode* Find(std::string_view code);
  /// Its description; one of nothing but the code for an episode that no package has told of yet, which the package
  /// that tells of it later fills in. It lasts as long as the player.
  static const Episode& Describe(std::string_view code);

 private:
  static inline Static<std::map<std::string, StagedEpisode, std::less<>>> all_;
};

}  // namespace pembrin
