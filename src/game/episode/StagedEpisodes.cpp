#include "game/episode/StagedEpisodes.h"

#include "runtime/package/Package.h"

namespace pembrin {

void StagedEpisodes::Read(const Package& package) {
  auto& all = all_.Ensure();
  for (const EpisodeModel& model : package.Episodes()) {
    const auto [episode, added] = all.try_emplace(std::string(model.code));
    if (!added) continue;
    for (const auto& [key, clip] : model.scenes) episode->second.scenes.emplace(key, clip);
    for (const auto& [label, key] : model.labels) episode->second.labels.emplace(label, key);
    episode->second.fails.assign(model.fails.begin(), model.fails.end());
  }
}

const StagedEpisode* StagedEpisodes::Find(std::string_view code) {
  if (!all_) return nullptr;
  const auto found = all_->find(code);
  return found == all_->end() ? nullptr : &found->second;
}

}  // namespace pembrin
