#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/display/FrameRef.h"

namespace pembrin {

class Clip;
class ClipModel;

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

  /// Adds a step to a frame's script, by the frame's number or its label. The steps of one frame run in the order
  /// added, those added by label after those added by number. A label means nothing until `Resolve` has found it.
  ClipScripts& At(const FrameRef& frame, Script script, Uses uses = {});
  /// Adds a stop to each of these frames.
  ClipScripts& StopAt(std::initializer_list<FrameRef> frames);
  ClipScripts& StopAt(std::initializer_list<int> frames);

  /// Moves the steps added by label to the frames of those labels in the clip of the class, as it joins a domain.
  /// Gives the labels that the clip, or a class without a clip, lacks; their steps are dropped.
  std::vector<std::string> Resolve(const ClipModel* clip);

  const std::map<int, std::vector<Step>>& Frames() const { return frames_; }

 private:
  std::map<int, std::vector<Step>> frames_;
  std::vector<std::pair<std::string, Step>> labelled_;
};

}  // namespace pembrin
