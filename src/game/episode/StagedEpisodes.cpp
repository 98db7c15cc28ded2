#include "game/episode/StagedEpisodes.h"

#include <utility>

#include "game/common/SaveFile.h"
#include "runtime/package/Package.h"

namespace pembrin {

void StagedEpisodes::Read(const Package& package) {
  auto& all = all_.Ensure();
  for (const EpisodeModel& model : package.Episodes()) {
    StagedEpisode& staged = all[std::string(model.code)];
    if (std::exchange(staged.told, true)) continue;
    for (const auto& [key, clip] : model.scenes) staged.scenes.emplace(key, clip);
    for (const auto& [label, key] : model.labels) staged.labels.emplace(label, key);

    Episode& description = staged.description;
    description.code = model.code;
    description.frameRate = model.rate;
    description.unlocksNextOnLeaving = model.unlocksOnLeaving;
    description.retrySilences = model.retrySilences;
    description.totalUniqueFails = int(model.fails.size());
    description.scale = model.scale;
    description.subtitleWidth = model.subtitleWidth;
    description.subtitleHeight = model.subtitleHeight;
    description.introKey = model.intro;
    description.firstChoice = model.first;
    description.failScreenKey = model.failScreen;
    description.logsScenes = model.logsScenes;
    description.firstPosition = model.firstPlace;
    description.map.key = model.map;
    description.map.name = model.mapName;
    description.map.background = model.mapBackground;
    description.map.captions = model.mapCaptions;
    description.map.followsPosition = model.mapFollows;
    for (const MapPlaceModel& place : model.places) {
      description.map.places.push_back({std::string(place.path),
                                        std::string(place.id),
                                        std::string(place.node),
                                        std::string(place.counter),
                                        std::string(place.position),
                                        std::string(place.id),
                                        std::string(place.key),
                                        {place.failwords.begin(), place.failwords.end()}});
    }
    for (const auto& [letter, stage] : model.endings)
      description.endingStages[std::string(letter)] = ReadInteger(stage);
    for (const auto& [name, role] : model.buttons) description.buttons.emplace(role, name);
    for (const CollectionModel& c : model.collections) {
      description.collections.push_back({std::string(c.name), std::string(c.tag), c.count, std::string(c.achievement),
                                         c.pressDown, c.takenFrame, c.playsOn, std::string(c.popUp), c.resident, c.x,
                                         c.y, c.rest, std::string(c.logOffered), std::string(c.logTaken),
                                         std::string(c.logCollected)});
    }
  }
}

const Episode& StagedEpisodes::Describe(std::string_view code) {
  auto [found, added] = all_.Ensure().try_emplace(std::string(code));
  if (added) found->second.description.code = code;
  return found->second.description;
}

const StagedEpisode* StagedEpisodes::Find(std::string_view code) {
  if (!all_) return nullptr;
  const auto found = all_->find(code);
  return found == all_->end() || !found->second.told ? nullptr : &found->second;
}

}  // namespace pembrin
