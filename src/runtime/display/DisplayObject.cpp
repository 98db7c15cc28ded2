/*
 * Changes a node's pose and finds its place in the tree by climbing the parent links. Bounds start
 * from the subclass's unmasked box and are then cut by the mask.
 */
#include "runtime/display/DisplayObject.h"

#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"

namespace pembrin {

void DisplayObject::SetPosition(double x, double y) {
  pose_.position = {x, y};
  setByCode_.position = true;
}

void DisplayObject::SetScale(double x, double y) {
  pose_.scale = {x, y};
  setByCode_.scale = true;
}

void DisplayObject::SetRotation(double degrees) {
  pose_.rotation = degrees;
  setByCode_.rotation = true;
}

void DisplayObject::SetAlpha(double alpha) {
  pose_.alpha = alpha;
  setByCode_.alpha = true;
}

void DisplayObject::SetWidth(double width) {
  // Measured without the object's own scale or rotation: a natural width of 200 set to 50 gives a
  // sideways scale of 0.25. An object without width is left alone, as there is nothing to divide
  // by.
  const double natural = BoundsUnder({}).width;
  if (natural > 0) SetScale(width / natural, pose_.scale.y);
}

Matrix DisplayObject::StageMatrix() const { return parent_ ? parent_->StageMatrix() * LocalMatrix() : LocalMatrix(); }

Rect DisplayObject::BoundsUnder(const Matrix& matrix) const {
  const Rect bounds = UnmaskedBounds(matrix);
  // The mask's rounded corners are ignored, so the box may be larger than what shows.
  return mask ? bounds.Intersection(matrix.Apply(mask->box)) : bounds;
}

Clip* DisplayObject::ParentClip() const {
  Container* above = parent_;
  while (above && !above->AsClip()) above = above->parent_;
  return above ? above->AsClip() : nullptr;
}

Stage* DisplayObject::GetStage() const {
  const DisplayObject* top = this;
  while (top->parent_) top = top->parent_;
  // A detached tree ends in something other than a stage, and the cast then gives null.
  return dynamic_cast<Stage*>(const_cast<DisplayObject*>(top));
}

void DisplayObject::RemoveFromParent() {
  if (parent_) parent_->RemoveChild(*this);
}

const std::string& DisplayObject::Property(std::string_view key) const {
  static const std::string unset;
  const auto found = properties_.find(key);
  return found == properties_.end() ? unset : found->second;
}

}  // namespace pembrin
