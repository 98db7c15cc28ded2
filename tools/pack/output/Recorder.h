#pragma once

#include "pack/output/KeyFitting.h"
#include "pack/output/Library.h"

namespace pembrin::pack {

struct Stencil {
  Rect box;
  double radius = 0;

  bool operator==(const Stencil&) const = default;
};

/// Turns what is put on show frame after frame into placements. Every group is a recorder for its members.
class Recorder {
 public:
  /// What is put at the same depth, looking the same, on successive frames is one placement.
  using Depth = std::pair<double, int>;

  struct Thing {
    Symbol symbol;  ///< a group unless told otherwise
    std::string name;
    bool touchable = true;
    std::optional<Stencil> mask;

    bool operator==(const Thing&) const = default;
  };

  /// Frames must come in order. Gives the recorder for the thing's members.
  Recorder& Put(int frame, Depth depth, const Thing& thing, Stance stance);

  /// Appends the placements of all that was put, from the bottom up.
  void WriteTo(format::ClipT& clip, int group = -1) const;
  /// The box around what was put on a frame.
  Rect BoundsAt(int frame, const Matrix& matrix = {}) const;

 private:
  int Last() const { return first_ + int(samples_.size()) - 1; }

  Thing thing_;
  int first_ = 0;
  std::vector<Stance> samples_;
  std::map<Depth, std::vector<std::unique_ptr<Recorder>>> members_;
};

}  // namespace pembrin::pack
