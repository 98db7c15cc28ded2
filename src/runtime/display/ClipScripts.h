#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace pembrin {

class Clip;

/// The code of one clip class: what runs when each of its frames is entered.
class ClipScripts {
 public:
  using Script = std::function<void(Clip&)>;

  /// What a script needs of the content. The runtime ignores it; a test holds the content to it.
  struct Uses {
    std::vector<std::string> children;  ///< on the scripted frame; a path such as "bgs.prevbg" reaches deeper
    std::vector<std::string> labels;
    std::vector<std::string> sounds;
    std::vector<std::string> lines;  ///< subtitle keys cued on that frame
  };

  struct Step {
    Script script;
    Uses uses;
  };

  /// Adds a step to a frame's script. The steps of one frame run in the order added.
  ClipScripts& At(int frame, Script script, Uses uses = {}) {
    frames_[frame].push_back({std::move(script), std::move(uses)});
    return *this;
  }
  /// Adds a stop to each of these frames.
  ClipScripts& StopAt(std::initializer_list<int> frames);

  const std::map<int, std::vector<Step>>& Frames() const { return frames_; }

 private:
  std::map<int, std::vector<Step>> frames_;
};

}  // namespace pembrin
