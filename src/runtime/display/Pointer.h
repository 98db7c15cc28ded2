#pragma once

#include "runtime/display/Stage.h"

namespace pembrin {

/// The topmost artwork under a point of the stage that takes pointer input, or null.
DisplayObject* HitTest(Container& root, Point point);

/// Turns the moves, presses and releases of a mouse or a finger into events on the display tree.
class Pointer {
 public:
  /// Whatever `overlay` shows lies above the stage and is hit first.
  Pointer(Stage& stage, Stage& overlay) : stage_(stage), overlay_(overlay) {}

  void Move(Point point);
  void Press(Point point);
  void Release(Point point);
  /// The mouse has left the window. A lifted finger has not.
  void Leave();

  /// What is hit there; the stage itself if nothing else.
  DisplayObject& TargetAt(Point point) const;

 private:
  using Chain = std::vector<std::shared_ptr<DisplayObject>>;  ///< a target and its ancestors, deepest first
  using Memory = std::vector<std::weak_ptr<DisplayObject>>;

  Chain ChainAt(Point point) const;
  void Hover(const Chain& chain);

  Stage& stage_;
  Stage& overlay_;
  Memory hovered_;
  Memory pressed_;
};

}  // namespace pembrin
