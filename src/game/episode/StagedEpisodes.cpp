/*
 * Gathers what packages tell of each episode into one entry per code, made by whichever comes
 * first, a package or a request for the description. Entries are never erased and the nodes of a
 * map do not move, so the references and pointers handed out stay valid.
 */
#include "game/episode/StagedEpisodes.h"

#include <utility>

#include "runtime/package/Package.h"

namespace pembrin {

std::string ButtonOf(const Episode& episode, std::string_view role) {
  const auto found = std::ranges::find_if(episode.buttons, [role](const auto& button) { return button->role == role; });
  return found == episode.buttons.end() ? std::string() : (*found)->name;
}

void StagedEpisodes::Read(const Package& package) {
  auto& all = all_.Ensure();
  for (const auto& told : package.Episodes()) {
    StagedEpisode& staged = all[told->code];
    // The scenes of each package of the episode join its one table; the rest is the same in each.
    for (const auto& scene : told->scenes) staged.scenes.emplace(scene->name, scene->target);
    // As with the scenes, `emplace` keeps the first target when a later package tells the same
    // label again.
    for (const auto& label : told->labels) staged.labels.emplace(label->name, label->target);
    if (std::exchange(staged.told, true)) continue;
    // This assigns into the existing entry, so a controller that already holds a reference from
    // `Describe` sees the description filled in.
    staged.description = *told;
    staged.description.scenes.clear();
    staged.description.labels.clear();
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
