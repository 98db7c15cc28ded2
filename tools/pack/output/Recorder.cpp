/*
 * Builds a tree of recorders, one for each run of frames on which a thing stays the same, and
 * flattens it into a clip's placements. Put extends the tree frame by frame, and WriteTo and
 * BoundsAt then walk it recursively in ascending depth.
 */
#include "pack/output/Recorder.h"

namespace pembrin::pack {

Recorder& Recorder::Put(int frame, Depth depth, const Thing& thing, Stance stance) {
  auto& succession = members_[depth];
  // A gap, a changed thing or a second Put on the same frame starts a new run: after samples on
  // frames 3 to 5, only frame 6 with an equal thing extends it.
  if (succession.empty() || succession.back()->Last() != frame - 1 || succession.back()->thing_ != thing) {
    succession.push_back(std::make_unique<Recorder>());
    succession.back()->thing_ = thing;
    succession.back()->first_ = frame;
  }
  auto& samples = succession.back()->samples_;
  // The short way round, so that a turn through 180 degrees needs no keys of its own.
  if (!samples.empty()) stance.turn += 360 * std::round((samples.back().turn - stance.turn) / 360);
  samples.push_back(stance);
  return *succession.back();
}

void Recorder::WriteTo(format::ClipT& clip, int group) const {
  for (const auto& [depth, succession] : members_) {
    for (const auto& member : succession) {
      const Thing& thing = member->thing_;
      const Rect box = member->members_.empty() ? thing.symbol.bounds : member->BoundsAt(member->first_);
      const double reach = std::max({-box.x, -box.y, box.Right(), box.Bottom(), 10.0});
      auto& placement = *clip.placements.emplace_back(std::make_unique<format::PlacementT>());
      placement.kind = thing.symbol.kind;
      placement.symbol = thing.symbol.index;
      placement.group = group;
      placement.name = thing.name;
      placement.first = member->first_;
      placement.last = member->Last();
      placement.keys = FitKeys(member->samples_, member->first_, reach);
      placement.touchable = thing.touchable;
      if (thing.mask) {
        placement.mask = ToBox(thing.mask->box);
        placement.mask_radius = float(thing.mask->radius);
      }
      // The index is that of the placement just added, so the members name it as their group and
      // come after it.
      member->WriteTo(clip, int(clip.placements.size()) - 1);
    }
  }
}

Rect Recorder::BoundsAt(int frame, const Matrix& matrix) const {
  Rect bounds = matrix.Apply(thing_.symbol.bounds);
  for (const auto& [depth, succession] : members_) {
    for (const auto& member : succession) {
      // Runs at one depth begin in frame order, so no later one can cover this frame.
      if (member->first_ > frame) break;
      if (member->Last() < frame) continue;
      bounds = bounds.Union(member->BoundsAt(frame, matrix * member->samples_[frame - member->first_].ToMatrix()));
    }
  }
  // The mask lies in the thing's own space and cuts its members too.
  return thing_.mask ? bounds.Intersection(matrix.Apply(thing_.mask->box)) : bounds;
}

}  // namespace pembrin::pack
