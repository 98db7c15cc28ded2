/*
 * Collects the steps of a clip class by frame number, holding those given by label aside until
 * `Resolve` learns their frames from the model.
 */
#include "runtime/display/ClipScripts.h"

#include <algorithm>
#include <utility>

#include "runtime/display/Clip.h"

namespace pembrin {

ClipScripts& ClipScripts::At(const FrameRef& frame, Script script, Uses uses) {
  Step step{std::move(script), std::move(uses)};
  if (const int* number = std::get_if<int>(&frame)) {
    frames_[*number].push_back(std::move(step));
  } else {
    labelled_.emplace_back(std::get<std::string>(frame), std::move(step));
  }
  return *this;
}

ClipScripts& ClipScripts::StopAt(std::initializer_list<FrameRef> frames) {
  for (const FrameRef& frame : frames) At(frame, [](Clip& clip) { clip.Stop(); });
  return *this;
}

ClipScripts& ClipScripts::StopAt(std::initializer_list<int> frames) {
  for (const int frame : frames) At(frame, [](Clip& clip) { clip.Stop(); });
  return *this;
}

std::vector<std::string> ClipScripts::Resolve(const ClipModel* clip) {
  std::vector<std::string> missing;
  // The list is emptied first, so a second call does not add the steps again. If "open" labels
  // frame 12, its step goes behind those already in `frames_[12]`. Without a clip every label is
  // missing, and each is reported once, however many steps use it.
  for (auto& [label, step] : std::exchange(labelled_, {})) {
    if (const auto frame = clip ? clip->FrameOf(label) : std::nullopt) {
      frames_[*frame].push_back(std::move(step));
    } else if (std::ranges::find(missing, label) == missing.end()) {
      missing.push_back(label);
    }
  }
  return missing;
}

}  // namespace pembrin
