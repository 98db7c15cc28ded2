#pragma once

#include <vector>

#include "runtime/paint/PaintList.h"

namespace pembrin {

/// What is remembered of a painted item.
struct Footprint {
  uint64_t signature;
  Rect pixels;
};

/// The areas, none overlapping another, in which `now` may look different from `before`.
std::vector<Rect> FindDamage(const std::vector<Footprint>& before, const PaintList& now);

}  // namespace pembrin
