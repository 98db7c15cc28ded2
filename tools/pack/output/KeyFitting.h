#pragma once

#include <span>

#include "format/Geometry.h"
#include "package_generated.h"

namespace pembrin::pack {

/// Where something stands in its parent on one frame.
struct Stance {
  Point position;
  Point scale{1, 1};
  double turn = 0;
  double alpha = 1;

  Matrix ToMatrix() const { return Matrix::Of(position, scale, turn); }
};

/// The few eased keys that pass through all the samples, the first of which is of frame `first`. `reach` is the
/// distance from the thing's origin to its farthest point: the larger it is, the sooner an error in turn or scale
/// shows.
std::vector<format::Key> FitKeys(std::span<const Stance> samples, int first, double reach);

}  // namespace pembrin::pack
