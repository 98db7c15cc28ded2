#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "format/Geometry.h"
#include "runtime/base/EventDispatcher.h"
#include "runtime/display/Filter.h"

namespace pembrin {

class Artwork;
class Clip;
class Container;
class Stage;

/// Only what lies inside this rounded rectangle shows or is hit.
struct Mask {
  Rect box;
  double radius = 0;
};

/// Where and how an object stands in its parent.
struct Pose {
  Point position;
  Point scale{1, 1};
  double rotation = 0;
  double alpha = 1;
};

/// A node of the display tree. Always made with std::make_shared; its parent owns it.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
 public:
  std::string name;
  bool visible = true;
  bool mouseEnabled = true;  ///< whether its own drawing takes pointer input
  bool cacheAsBitmap = false;
  std::vector<Filter> filters;
  std::optional<Mask> mask;  ///< in its own coordinates

  // Once code has set one of these on a placed child, the timeline no longer changes it.
  void SetPosition(double x, double y);
  void SetScale(double x, double y);
  void SetScale(double both) { SetScale(both, both); }
  void SetRotation(double degrees);
  void SetAlpha(double alpha);
  /// Scales it sideways until it is so wide.
  virtual void SetWidth(double width);

  const Pose& GetPose() const { return pose_; }
  Matrix LocalMatrix() const { return Matrix::Of(pose_.position, pose_.scale, pose_.rotation); }
  Matrix StageMatrix() const;
  /// The box around all that it holds, moved by `matrix` from its own coordinates.
  Rect BoundsUnder(const Matrix& matrix) const;
  Rect StageBounds() const { return BoundsUnder(StageMatrix()); }
  double Width() const { return BoundsUnder(LocalMatrix()).width; }

  Container* Parent() const { return parent_; }
  /// The nearest clip above it. That is its parent, unless the art has put it into a group, such as a camera's.
  Clip* ParentClip() const;
  /// Null while it is not on the stage.
  Stage* GetStage() const;
  void RemoveFromParent();

  /// Dynamic properties, set by code or by the art. One that was never set reads as empty, or false.
  const std::string& Property(std::string_view key) const;
  void SetProperty(std::string_view key, std::string value) { properties_[std::string(key)] = std::move(value); }
  bool Flag(std::string_view key) const { return !Property(key).empty(); }
  void SetFlag(std::string_view key, bool on) { SetProperty(key, on ? "1" : ""); }

  virtual std::string ClassName() const = 0;
  virtual Artwork* AsArtwork() { return nullptr; }
  virtual Container* AsContainer() { return nullptr; }
  virtual Clip* AsClip() { return nullptr; }

  template <class T>
  std::shared_ptr<T> Shared() {
    return std::static_pointer_cast<T>(shared_from_this());
  }

 protected:
  virtual Rect UnmaskedBounds(const Matrix& matrix) const = 0;

 private:
  friend class Container;
  friend class ScriptQueue;
  friend class Timeline;

  Container* parent_ = nullptr;
  Pose pose_;
  struct {
    bool position = false, scale = false, rotation = false, alpha = false;
  } setByCode_;
  int timelineDepth_ = -1;  ///< its placement's index, until code removes or reorders it
  bool removed_ = false;    ///< taken off a parent and not put back
  std::map<std::string, std::string, std::less<>> properties_;
};

}  // namespace pembrin
