#pragma once

#include <map>
#include <set>

#include "pack/check/Notes.h"
#include "pack/source/Content.h"

namespace pembrin::pack {

/// How the scenes of an entry of packages.yaml lead to one another, whatever package of the entry each lies in,
/// gathered as their clips are compiled and checked once all are.
class SceneGraph {
 public:
  struct Node {
    Data key;  ///< its scene key; absent for a clip that is no scene
    std::string episode;
    std::vector<std::string> labels;
    std::vector<Data> entries;       ///< scene keys and choice labels that it may start
    std::vector<Data> mentions;      ///< words of its scene code, of which those that are scene keys it may start
    std::vector<Data> raised;        ///< failwords, as maps {word, retry, place}
    std::set<std::string> children;  ///< the named clips that it places
    ClipNotes notes;                 ///< what the ledger check needs of it
  };

  /// While a clip is compiled, the clips that it asks for are its children.
  void Begin(const std::string& clip) { making_.push_back(clip); }
  void End() { making_.pop_back(); }
  void Placed(const std::string& clip) {
    if (!making_.empty() && !making_.back().empty()) nodes_[making_.back()].children.insert(clip);
  }
  Node& NodeOf(const std::string& clip) { return nodes_[clip]; }
  /// Takes in what another graph of the same entry gathered; a clip that both have is one node.
  void Merge(SceneGraph&& other);
  /// The fails that an episode's scenes raise, by failword, as maps {word, retry, place}.
  std::map<std::string, Data> Fails(const std::string& episode) const {
    std::map<std::string, Data> fails;
    for (const auto& [clip, node] : nodes_) {
      if (node.episode != episode) continue;
      for (const Data& fail : node.raised) fails.try_emplace(fail["word"].Text(), fail);
    }
    return fails;
  }
  /// What the ledger check needs of each clip, by clip.
  std::map<std::string, ClipNotes> Notes() const {
    std::map<std::string, ClipNotes> notes;
    for (const auto& [clip, node] : nodes_) notes.emplace(clip, node.notes);
    return notes;
  }
  /// Each episode's scene keys, with their clips.
  std::map<std::string, std::map<std::string, std::string>> Scenes() const {
    std::map<std::string, std::map<std::string, std::string>> scenes;
    for (const auto& [clip, node] : nodes_) {
      if (node.key) scenes[node.episode][node.key.Text()] = clip;
    }
    return scenes;
  }

  /// Fails, at the place of the first mistake, unless every started key is a scene or a choice label, every fail
  /// table's failword is raised by exactly one scene and every raised one is in its table, every scene can be reached
  /// from its episode's intro, and no choice label is held by two scenes. Gives each episode's choice labels: the
  /// scene key of the clip that holds each label that is started but is no key.
  std::map<std::string, std::map<std::string, std::string>> Check(const Content& content) const;

 private:
  std::map<std::string, Node> nodes_;  ///< by clip
  std::vector<std::string> making_;
};

}  // namespace pembrin::pack
