#pragma once

#include <string_view>

#include "runtime/display/DisplayObject.h"

namespace pembrin {

namespace format {
struct Clip;
struct Placement;
enum class Op : uint8_t;
}  // namespace format

class Package;

struct FrameSpan {
  uint16_t first = 1;
  uint16_t last = 1;

  bool Contains(int frame) const { return frame >= first && frame <= last; }
};

/// A view of one placement in a package.
class PlacementModel {
 public:
  explicit PlacementModel(const format::Placement& data) : data(data) {}

  bool IsGroup() const;
  bool IsClip() const;
  uint32_t Symbol() const;
  int Group() const;  ///< the index of the placement that holds it, or -1
  std::string_view Name() const;
  bool Touchable() const;
  std::optional<Mask> GetMask() const;
  Pose PoseAt(int frame) const;

  const format::Placement& data;
};

/// The shared, read-only description of a clip. Its texts point into the package.
class ClipModel {
 public:
  struct Label {
    std::string_view name;
    int frame;
  };
  /// A step of its staged script: an operation and its arguments.
  struct Step {
    int frame;
    format::Op op;
    std::vector<std::string_view> args;
  };
  struct SoundCue {
    uint32_t sound;
    FrameSpan span;
    bool loop;
    double volume;
  };

  ClipModel(const Package& package, const format::Clip& data);

  PlacementModel Placement(int index) const;
  std::optional<int> FrameOf(std::string_view label) const;
  std::string_view LabelAt(int frame) const;

  const Package& package;
  std::string_view name;
  std::string_view base;
  std::string_view episode;  ///< the code of the episode that it belongs to, if any
  int frames;
  bool stopped;
  bool loops;
  bool button;
  std::vector<Label> labels;
  std::vector<Label> lines;      ///< where the balloons of subtitle keys open
  std::vector<FrameSpan> spans;  ///< of the placements, side by side because every frame change reads them all
  std::vector<SoundCue> sounds;
  std::vector<std::pair<std::string_view, std::string_view>> properties;
  std::vector<Step> steps;

 private:
  const format::Clip& data_;
};

}  // namespace pembrin
