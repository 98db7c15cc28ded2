#include "runtime/display/Timeline.h"

#include "runtime/display/Clip.h"
#include "runtime/package/Package.h"

namespace pembrin {
namespace {

class Group : public Container {
 public:
  bool IsGroup() const override { return true; }
  std::string ClassName() const override { return "Group"; }
};

}  // namespace

void Timeline::Show(int frame) {
  // From the top down, so that members end before the group that holds them is freed.
  for (auto each = placed_.end(); each != placed_.begin();) {
    if (model_.spans[(--each)->first].Contains(frame)) continue;
    const auto& [object, home] = each->second;
    // Code that raises the member of a group takes it out of the group, but not off the timeline.
    (object->Parent() == &clip_ ? &clip_ : home)->RemoveChild(*object);
    each = placed_.erase(each);
  }
  for (int index = 0; index < int(model_.spans.size()); ++index) {
    if (!model_.spans[index].Contains(frame)) continue;
    auto found = placed_.find(index);
    if (found == placed_.end()) found = placed_.emplace(index, Place(index)).first;
    Move(*found->second.object, model_.Placement(index).PoseAt(frame));
  }
}

Timeline::Placed Timeline::Place(int index) {
  const PlacementModel placement = model_.Placement(index);
  const auto object = Build(placement);
  object->name = placement.Name();
  object->mask = placement.GetMask();
  if (!placement.Touchable()) {
    object->mouseEnabled = false;
    if (Container* container = object->AsContainer()) container->mouseChildren = false;
  }

  // Just above the placed child next below it, which leaves on top whatever code has added or raised.
  Container* home = placement.Group() < 0 ? &clip_ : placed_.at(placement.Group()).object->AsContainer();
  int position = home->ChildCount();
  for (; position > 0; --position) {
    const int depth = home->Children()[position - 1]->timelineDepth_;
    if (depth >= 0 && depth < index) break;
  }
  home->AddChildAt(object, position);
  object->timelineDepth_ = index;
  return {object, home};
}

std::shared_ptr<DisplayObject> Timeline::Build(const PlacementModel& placement) const {
  if (placement.IsGroup()) return std::make_shared<Group>();
  if (placement.IsClip()) return Clip::Build(model_.package.GetClip(placement.Symbol()), domain_);
  return model_.package.NewArtwork(placement);
}

void Timeline::Move(DisplayObject& object, const Pose& pose) {
  if (!object.setByCode_.position) object.pose_.position = pose.position;
  if (!object.setByCode_.scale) object.pose_.scale = pose.scale;
  if (!object.setByCode_.rotation) object.pose_.rotation = pose.rotation;
  if (!object.setByCode_.alpha) object.pose_.alpha = pose.alpha;
}

}  // namespace pembrin
