#include "pack/output/Rules.h"

#include <fmt/core.h>

namespace pembrin::pack {
namespace {

// What an episode without `saves` keeps, in this order.
constexpr std::array DefaultSaves{"fails", "total", "paths", "collections"};
constexpr std::array Saves{"fails", "total", "paths", "collections", "recent"};

std::unique_ptr<format::EndingT> EndingOf(const std::string& path, int stage) {
  auto ending = std::make_unique<format::EndingT>();
  ending->path = path;
  ending->stage = stage;
  return ending;
}

// `c: 9`, or, for a path with two endings, `c: [9, 10, 11]`: the second's stage, and what reaching both stores.
void AddEndings(format::EpisodeT& episode, const Data& endings) {
  for (const auto& [letter, stage] : endings.Entries()) {
    if (!stage.IsList()) {
      episode.endings.push_back(EndingOf(letter.Text(), stage.Whole()));
      continue;
    }
    if (!stage.At(2) || stage.At(3)) stage.Fail("two endings are [first, second, both]");
    auto& ending = *episode.endings.emplace_back(EndingOf(letter.Text(), stage.At(0).Whole()));
    ending.second = stage.At(1).Whole();
    ending.both = stage.At(2).Whole();
    if (ending.both <= std::max(ending.stage, ending.second)) stage.At(2).Fail("both endings store more than either");
  }
}

void AddSaves(format::EpisodeT& episode, const Data& saves) {
  if (!saves) {
    episode.saves.assign(DefaultSaves.begin(), DefaultSaves.end());
    return;
  }
  for (const Data& record : saves.Items()) {
    if (std::ranges::find(Saves, record.Text()) == Saves.end())
      record.Fail("a save keeps fails, total, paths, collections or recent");
    if (std::ranges::find(episode.saves, record.Text()) != episode.saves.end()) record.Fail("a record kept twice");
    episode.saves.push_back(record.Text());
  }
}

// `{node: {in: clip, a: 2, d: 2}}`: the node in the clip of its path, and the stage from which each path counts.
void AddJunctions(format::EpisodeT& episode, const Data& junctions) {
  for (const auto& [node, settings] : junctions.Entries()) {
    auto& junction = *episode.junctions.emplace_back(std::make_unique<format::JunctionT>());
    junction.node = node.Text();
    junction.clip = settings.Required("in").Text();
    // Held here: the loop reads the entries that it owns.
    const Data paths = settings.Without("in");
    for (const auto& [letter, stage] : paths.Entries()) {
      junction.paths.push_back(EndingOf(letter.Text(), stage.Whole()));
    }
    if (junction.paths.size() < 2) node.Fail("a junction parts two paths or more");
  }
}

}  // namespace

std::unique_ptr<format::EntryT> EntryOf(const std::string& name, const std::string& target) {
  auto entry = std::make_unique<format::EntryT>();
  entry->name = name;
  entry->target = target;
  return entry;
}

void AddRules(format::EpisodeT& episode, const Content& content, const Data& settings) {
  AddEndings(episode, settings["endings"]);
  AddSaves(episode, settings["saves"]);
  for (const Data& key : settings["lines-without-subtitles"].Items()) {
    episode.built_in_lines.push_back(EntryOf(key.Text(), content.lines.Get(key).At(0).Text()));
  }
  if (settings["map"].IsMap()) AddJunctions(episode, settings["map"]["junctions"]);
  for (const Data& letter : settings["recent-paths"].Items()) episode.recent_paths.push_back(letter.Text());
  for (const auto& [key, target] : settings["aliases"].Entries()) {
    episode.aliases.push_back(EntryOf(key.Text(), target.Text()));
  }
}

int FailTotal(const Content& content, const Data& settings) {
  const auto& rows = content.TableRows(settings["code"].Text("") + "-fails");
  const Data given = settings["fails"];
  // The settings count the fails of scenes still to come, so the table may be shorter, never longer.
  if (given && given.Whole() < int(rows.size())) given.Fail(fmt::format("the table of fails has {} rows", rows.size()));
  return given ? given.Whole() : int(rows.size());
}

}  // namespace pembrin::pack
