/*
 * Joins scene graphs and checks that each episode holds together. Merge unites what two graphs
 * know of the same clip. Check then sorts the clips by episode, resolves keys, labels and aliases,
 * matches raised fails with their table, and walks from the episode's starting points to find
 * scenes that nothing leads to. The first fault is reported through Fail on the data concerned,
 * and the code after such a call counts on it not returning. The result gives, for each episode
 * code, the labels that can be started and the key of the scene that holds each.
 */
#include "pack/stage/SceneGraph.h"

#include <fmt/core.h>

#include <deque>

namespace pembrin::pack {
namespace {

using Labels = std::map<std::string, std::string>;

// Its pointers lead into nodes_, which Check leaves unchanged, so they hold for the whole check.
struct Episode {
  std::map<std::string, std::string> scenes;                             ///< scene key to clip
  std::map<std::string, std::vector<const SceneGraph::Node*>> owners;    ///< label to the scenes that hold it
  std::vector<std::pair<std::string, const SceneGraph::Node*>> members;  ///< every clip of the episode
};

}  // namespace

void SceneGraph::Merge(SceneGraph&& other) {
  for (auto& [clip, theirs] : other.nodes_) {
    // try_emplace leaves `theirs` unmoved when the clip is already there, so it can still be read
    // below.
    const auto [found, isNew] = nodes_.try_emplace(clip, std::move(theirs));
    if (isNew) continue;
    Node& ours = found->second;
    // Appends what is not there yet, judged by `key`: a and b joined with b and c give a, b, c.
    // What came first keeps its place.
    const auto add = [](std::vector<Data>& to, const std::vector<Data>& from, const auto& key) {
      for (const Data& each : from) {
        if (std::ranges::none_of(to, [&](const Data& had) { return key(had) == key(each); })) to.push_back(each);
      }
    };
    add(ours.entries, theirs.entries, [](const Data& entry) { return entry.Text(); });
    add(ours.mentions, theirs.mentions, [](const Data& word) { return word.Text(); });
    add(ours.raised, theirs.raised, [](const Data& fail) { return fail["word"].Text(); });
    for (const std::string& label : theirs.labels) {
      if (std::ranges::find(ours.labels, label) == ours.labels.end()) ours.labels.push_back(label);
    }
    ours.children.insert(theirs.children.begin(), theirs.children.end());
    // A key already known wins; the other graph's only fills a gap.
    if (!ours.key) ours.key = theirs.key;
  }
}

std::map<std::string, Labels> SceneGraph::Check(const Content& content) const {
  std::map<std::string, Episode> episodes;
  for (const auto& [clip, node] : nodes_) {
    // Clips of no episode are not checked themselves, but the walk below can still pass through
    // them as children.
    if (node.episode.empty()) continue;
    Episode& episode = episodes[node.episode];
    episode.members.emplace_back(clip, &node);
    if (!node.key) continue;
    if (!episode.scenes.emplace(node.key.Text(), clip).second)
      node.key.Fail("another scene has the key '" + node.key.Text() + "'");
  }
  std::map<std::string, Labels> labels;
  for (const auto& [folder, settings] : content.Episodes()) {
    const std::string code = settings["code"].Text("");
    const Data intro = settings["intro"];
    if (!intro || !episodes.contains(code)) continue;  // its scenes are in another entry
    Episode& episode = episodes[code];
    // Gives null for an unknown key, which `reach` ignores.
    const auto sceneOf = [&](const std::string& key) -> const Node* {
      const auto scene = episode.scenes.find(key);
      return scene == episode.scenes.end() ? nullptr : &nodes_.at(scene->second);
    };
    for (const auto& [clip, node] : episode.members) {
      if (!node->key) continue;
      for (const std::string& label : node->labels) episode.owners[label].push_back(node);
    }
    // A label that one scene alone holds can be started, from that label.
    for (const auto& [label, owners] : episode.owners) {
      // A label that is also a scene's key is left out, because the key comes first wherever a
      // name is looked up.
      if (owners.size() == 1 && !sceneOf(label)) labels[code][label] = owners.front()->key.Text();
    }
    // What a key or a choice label starts; an alias, what it stands for.
    const Data aliases = settings["aliases"];
    // Tries an alias first, then a key, then a label, and fails if nothing matches or several
    // scenes hold the label. It therefore never returns null. The alias is followed for one step:
    // what it stands for must itself be a key or label.
    const auto target = [&](const Data& given) -> const Node* {
      const Data alias = aliases[given.Text()];
      const Data& entry = alias ? alias : given;
      if (const Node* scene = sceneOf(entry.Text())) return scene;
      const auto owners = episode.owners.find(entry.Text());
      if (owners == episode.owners.end()) {
        entry.Fail("no scene of " + code + " has the key or label '" + entry.Text() + "'");
      }
      if (owners->second.size() > 1) {
        entry.Fail(fmt::format("the label '{}' is held by the scenes '{}' and '{}'", entry.Text(),
                               owners->second[0]->key.Text(), owners->second[1]->key.Text()));
      }
      return owners->second.front();
    };

    std::map<std::string, std::vector<Data>> raisers;
    for (const auto& [clip, node] : episode.members) {
      // Resolved here for every clip, so that a wrong entry is found even in one that the walk
      // never reaches.
      for (const Data& entry : node->entries) target(entry);
      for (const Data& fail : node->raised) raisers[fail["word"].Text()].push_back(fail["word"]);
    }
    const auto& table = content.TableRows(code + "-fails");
    std::set<std::string> listed;
    // This loop and the next match fails and rows one to one: each row needs exactly one clip that
    // raises its word, and each raised word needs a row.
    for (const auto& [word, row] : table) {
      listed.insert(word.Text());
      const auto raised = raisers.find(word.Text());
      if (raised == raisers.end()) word.Fail("no scene raises the fail '" + word.Text() + "'");
      if (raised->second.size() > 1) raised->second[1].Fail("another scene raises the fail '" + word.Text() + "' too");
    }
    for (const auto& [word, places] : raisers) {
      if (!listed.contains(word))
        places.front().Fail("the fail '" + word + "' has no row in the table " + code + "-fails");
    }

    // Every scene is reached from the intro, or from a fitting of the episode.
    std::set<const Node*> reached;
    std::deque<const Node*> next;
    // A node is queued only when first seen, so scenes that lead back to one another do not keep
    // the walk going for ever.
    const auto reach = [&](const Node* node) {
      if (node && reached.insert(node).second) next.push_back(node);
    };
    reach(target(intro));
    if (settings["first"]) reach(target(settings["first"]));
    for (const Data& fitting : settings["fittings"].Items()) reach(target(fitting));
    if (settings["fail-screen"]) reach(target(settings["fail-screen"]));
    if (const Data map = settings["map"]) reach(target(map.IsMap() ? map.Required("key") : map));
    // What the map's places start.
    for (const auto& [id, row] : content.TableRows(code + "-places")) {
      // One key, or one from each stage of the place's path on.
      const Data start = row["start"];
      // A place without a start is passed over.
      if (start.IsMap()) {
        for (const auto& [stage, key] : start.Entries()) reach(target(key));
      } else if (start) {
        reach(target(start));
      }
    }
    // An alias is looked up first, so one that a scene's key has caught up with would hide the scene.
    for (const auto& [key, started] : settings["aliases"].Entries()) {
      if (sceneOf(key.Text())) key.Fail("the alias '" + key.Text() + "' is the key of a scene, which it would hide");
      // Only checks that the alias leads somewhere; it does not count its scene as reached.
      target(started);
    }
    while (!next.empty()) {
      const Node* node = next.front();
      next.pop_front();
      // Entries must resolve, or the check fails. Mentions are just words, which count when one
      // happens to be a scene's key, and children that have no node are skipped.
      for (const Data& entry : node->entries) reach(target(entry));
      for (const Data& word : node->mentions) reach(sceneOf(word.Text()));
      for (const std::string& child : node->children) {
        if (const auto found = nodes_.find(child); found != nodes_.end()) reach(&found->second);
      }
    }
    // Clips without a key may stay unreached, since only a key makes a clip a scene that can be
    // started.
    for (const auto& [clip, node] : episode.members) {
      if (node->key && !reached.contains(node))
        node->key.Fail("nothing leads to the scene '" + node->key.Text() + "' from " + intro.Text());
    }
  }
  return labels;
}

}  // namespace pembrin::pack
