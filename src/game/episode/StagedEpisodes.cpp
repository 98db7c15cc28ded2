#include "game/episode/StagedEpisodes.h"

#include "game/common/SaveFile.h"
#include "runtime/package/Package.h"

namespace pembrin {

void StagedEpisodes::Read(const Package& package) {
  auto& all = all_.Ensure();
  for (const EpisodeModel& model : package.Episodes()) {
    const auto [episode, added] = all.try_emplace(std::string(model.code));
    if (!added) continue;
    StagedEpisode& staged = episode->second;
    for (const auto& [key, clip] : model.scenes) staged.scenes.emplace(key, clip);
    for (const auto& [label, key] : model.labels) staged.labels.emplace(label, key);
    staged.fails.assign(model.fails.begin(), model.fails.end());

    Episode& description = staged.description;
    description.code = model.code;
    description.slot = model.slot;
    description.frameRate = model.rate;
    description.unlocksNextOnLeaving = model.unlocksOnLeaving;
    description.totalUniqueFails = int(staged.fails.size());
    description.scale = model.scale;
    description.subtitleWidth = model.subtitleWidth;
    description.subtitleHeight = model.subtitleHeight;
    description.introKey = model.intro;
    description.firstChoice = model.first;
    description.failScreenKey = model.failScreen;
    description.logsScenes = model.logsScenes;
    description.firstPosition = model.firstPlace;
    description.map.key = model.map;
    for (const auto& [letter, stage] : model.endings)
      description.endingStages[std::string(letter)] = ReadInteger(stage);
    for (const auto& [name, role] : model.buttons) description.buttons.emplace(role, name);
    for (const CollectionModel& c : model.collections) {
      description.collections.push_back({std::string(c.name), std::string(c.tag), c.count, std::string(c.achievement),
                                         c.pressDown, c.takenFrame, std::string(c.popUp), c.resident, c.x, c.y, c.rest,
                                         std::string(c.logOffered), std::string(c.logTaken),
                                         std::string(c.logCollected)});
    }
  }
}

const Episode& StagedEpisodes::Describe(std::string_view code, MapPlan (*plan)()) {
  auto& all = all_.Ensure();
  auto [found, added] = all.try_emplace(std::string(code));
  if (added) found->second.description.code = code;
  Episode& description = found->second.description;
  if (plan && description.map.places.empty()) {
    const std::string key = description.map.key;
    description.map = plan();
    description.map.key = key;
  }
  return description;
}

const StagedEpisode* StagedEpisodes::Find(std::string_view code) {
  if (!all_) return nullptr;
  const auto found = all_->find(code);
  return found == all_->end() ? nullptr : &found->second;
}

}  // namespace pembrin
