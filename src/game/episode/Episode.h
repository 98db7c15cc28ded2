#pragma once

#include <map>
#include <string>

#include "package_generated.h"

namespace pembrin {

/// Scene key to clip class.
using SceneTable = std::map<std::string, std::string, std::less<>>;

/// What one episode's controller does differently from the others, as far as it can be said in data: the description
/// that its packages hold (see package.fbs), read as it was packed, so that a field is named once from the staging to
/// the controller. StagedEpisodes.h keeps them.
using Episode = format::EpisodeT;
using MapPlace = format::MapPlaceT;
using CollectionPlan = format::CollectionT;

/// The role of each standard button, by its name; empty for none.
std::string ButtonOf(const Episode& episode, std::string_view role);

}  // namespace pembrin
