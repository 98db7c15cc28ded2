#pragma once

#include "runtime/display/DisplayObject.h"

namespace pembrin {

/// A display object that holds others, from the bottom up.
class Container : public DisplayObject {
 public:
  ~Container() override;

  bool mouseChildren = true;  ///< whether the containers inside it take pointer input

  /// Adds it on top, taking it from wherever it was. A null child is skipped.
  void AddChild(const std::shared_ptr<DisplayObject>& child);
  void AddChildAt(const std::shared_ptr<DisplayObject>& child, int index);
  /// The child lives on until the running tick or handler has ended.
  void RemoveChild(DisplayObject& child);
  void RemoveAllChildren();
  void SetChildIndex(DisplayObject& child, int index);
  int ChildIndex(const DisplayObject& child) const;  ///< -1 for a stranger
  int ChildCount() const { return int(children_.size()); }
  const std::vector<std::shared_ptr<DisplayObject>>& Children() const { return children_; }
  /// Whether the object is this one or lies anywhere inside it.
  bool Contains(const DisplayObject& object) const;

  /// The child of that name and type, or null. The members of the art's groups count as children.
  template <class T = Clip>
  T* Child(std::string_view childName) const {
    return dynamic_cast<T*>(FindChild(childName));
  }
  /// The same for a child that the art must provide: its absence is logged.
  template <class T = Clip>
  T* Expect(std::string_view childName) const {
    T* child = Child<T>(childName);
    if (!child) ReportMissing(childName);
    return child;
  }

  /// A group only moves its members together; they belong to the clip around it.
  virtual bool IsGroup() const { return false; }
  std::string ClassName() const override { return "Container"; }
  Container* AsContainer() override { return this; }

  /// Calls `visit` on the object and on all inside it, parents first. The visitor must not change the tree.
  static void Walk(DisplayObject& object, const std::function<void(DisplayObject&)>& visit);

 protected:
  Rect UnmaskedBounds(const Matrix& matrix) const override;

 private:
  DisplayObject* FindChild(std::string_view childName) const;
  void ReportMissing(std::string_view childName) const;
  void Unlink(DisplayObject& child);

  std::vector<std::shared_ptr<DisplayObject>> children_;
};

}  // namespace pembrin
