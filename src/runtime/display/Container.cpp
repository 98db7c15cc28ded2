/*
 * Keeps both sides of the tree's links in step: a container holds its children by shared pointer,
 * and each child points back with a plain one. Taking a child out of a list, to remove, move or
 * reorder it, goes through `Unlink`. Only removal from a container on the stage also stops sounds
 * and announces the departure.
 */
#include "runtime/display/Container.h"

#include "runtime/Player.h"
#include "runtime/base/Trace.h"

namespace pembrin {
namespace {

void LeaveStage(DisplayObject& root) {
  Container::Walk(root, [](DisplayObject& object) {
    if (Clip* clip = object.AsClip()) clip->Sounds().StopAll();
    if (!object.HasListener(Event::RemovedFromStage)) return;
    // Later, because the timeline that removes it may be in the middle of a frame change.
    Player::Get().scripts.Defer([held = object.shared_from_this()] {
      Event event(Event::RemovedFromStage);
      held->Dispatch(event);
    });
  });
}

}  // namespace

Container::~Container() {
  // A child held elsewhere may outlive this container.
  for (const auto& child : children_) child->parent_ = nullptr;
}

void Container::AddChild(const std::shared_ptr<DisplayObject>& child) { AddChildAt(child, ChildCount()); }

void Container::AddChildAt(const std::shared_ptr<DisplayObject>& child, int index) {
  if (!child || (child->AsContainer() && child->AsContainer()->Contains(*this))) return;
  auto held = child;  // `child` may be an element of the list that it is about to leave
  // A child moving to a container on the stage is unlinked quietly; otherwise it is removed in
  // full, so that leaving the stage is announced.
  if (Container* old = held->parent_) GetStage() ? old->Unlink(*held) : old->RemoveChild(*held);
  held->parent_ = this;
  held->removed_ = false;
  // The index counts without the child itself: putting A of A, B, C at 2 gives B, C, A. Clamping
  // also serves `AddChild` for a child already here, which passes 3 when two are left.
  children_.insert(children_.begin() + std::clamp(index, 0, ChildCount()), std::move(held));
}

void Container::RemoveChild(DisplayObject& child) {
  if (child.parent_ != this) return;
  if (GetStage()) LeaveStage(child);
  // Must come before `Unlink`, which may drop the last other reference to the child.
  Player::Get().scripts.KeepUntilSettled(child.shared_from_this());
  child.removed_ = true;
  Unlink(child);
}

// The child must be in the list, since its index is used unchecked; the callers compare `parent_`
// first.
void Container::Unlink(DisplayObject& child) {
  child.parent_ = nullptr;
  child.timelineDepth_ = -1;
  children_.erase(children_.begin() + ChildIndex(child));
}

void Container::RemoveAllChildren() {
  while (!children_.empty()) RemoveChild(*children_.back());
}

void Container::SetChildIndex(DisplayObject& child, int index) {
  if (child.parent_ != this) return;
  const auto held = child.shared_from_this();
  Unlink(child);
  AddChildAt(held, index);
}

int Container::ChildIndex(const DisplayObject& child) const {
  const auto found = std::ranges::find_if(children_, [&](const auto& each) { return each.get() == &child; });
  return found == children_.end() ? -1 : int(found - children_.begin());
}

bool Container::Contains(const DisplayObject& object) const {
  const DisplayObject* above = &object;
  while (above && above != this) above = above->parent_;
  return above != nullptr;
}

// Direct children win over members of groups, and only groups are searched inside.
DisplayObject* Container::FindChild(std::string_view childName) const {
  for (const auto& child : children_) {
    if (child->name == childName) return child.get();
  }
  for (const auto& child : children_) {
    const Container* group = child->AsContainer();
    if (DisplayObject* member = group && group->IsGroup() ? group->FindChild(childName) : nullptr) return member;
  }
  return nullptr;
}

void Container::ReportMissing(std::string_view childName) const {
  Trace("couldn't find " + std::string(childName) + " in " + ClassName());
}

void Container::Walk(DisplayObject& object, const std::function<void(DisplayObject&)>& visit) {
  visit(object);
  if (const Container* container = object.AsContainer()) {
    for (const auto& child : container->children_) Walk(*child, visit);
  }
}

Rect Container::UnmaskedBounds(const Matrix& matrix) const {
  Rect bounds;
  // Each child's own mask is applied here, while this container's is left to `BoundsUnder`. Hidden
  // children count too.
  for (const auto& child : children_) bounds = bounds.Union(child->BoundsUnder(matrix * child->LocalMatrix()));
  return bounds;
}

}  // namespace pembrin
