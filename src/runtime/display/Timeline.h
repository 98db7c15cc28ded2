#pragma once

#include "runtime/display/Container.h"
#include "runtime/package/ClipModel.h"

namespace pembrin {

class ClassDomain;

/// The children that a clip's placements put into it, and their moves.
class Timeline {
 public:
  Timeline(Container& clip, const ClipModel& model, std::weak_ptr<const ClassDomain> domain)
      : clip_(clip), model_(model), domain_(std::move(domain)) {}

  /// Keeps the children whose placements span this frame too, ends the others, and builds those that are new.
  void Show(int frame);

 private:
  struct Placed {
    std::shared_ptr<DisplayObject> object;
    Container* home;  ///< where the timeline put it
  };

  Placed Place(int index);
  std::shared_ptr<DisplayObject> Build(const PlacementModel& placement) const;
  static void Move(DisplayObject& object, const Pose& pose);

  Container& clip_;
  const ClipModel& model_;
  std::weak_ptr<const ClassDomain> domain_;
  std::map<int, Placed> placed_;  ///< by placement index
};

}  // namespace pembrin
