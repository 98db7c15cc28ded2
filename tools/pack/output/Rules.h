#pragma once

#include "pack/source/Content.h"
#include "package_generated.h"

namespace pembrin::pack {

std::unique_ptr<format::EntryT> EntryOf(const std::string& name, const std::string& target);

/// What an episode's settings say of the rules that the controllers share: its endings, the records of its save file
/// and their order, the lines that show without subtitles, the junctions of its map, the letters of its recent path
/// and the keys that start others.
void AddRules(format::EpisodeT& episode, const Content& content, const Data& settings);

/// The number of an episode's fails that count, which the menu shows before the episode's package has come: the rows
/// of its table, or, before it has scenes, the `fails` of its settings.
int FailTotal(const Content& content, const Data& settings);

}  // namespace pembrin::pack
