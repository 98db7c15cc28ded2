#pragma once

#include "runtime/display/Artwork.h"

namespace pembrin {

/// One thing to paint: a piece of artwork, or a layer whose members are faded, masked or filtered as one.
/// It points into the display tree, and is good only until the tree changes.
struct PaintItem {
  DisplayObject* object = nullptr;
  Matrix matrix;  ///< to pixels
  double alpha = 1;
  Rect pixels;             ///< the whole pixels that it may touch
  uint64_t signature = 0;  ///< equal for items that paint the same
  uint64_t content = 0;    ///< of a layer: equal for layers whose members paint the same, however faded
  std::vector<PaintItem> members;

  bool IsLayer() const { return !members.empty(); }
  bool IsBitmap() const { return IsLayer() && (object->cacheAsBitmap || !object->filters.empty()); }
  /// Whether nothing beneath it shows anywhere in that area.
  bool Hides(const Rect& area) const;
};

using PaintList = std::vector<PaintItem>;

/// Appends what can be seen of an object within `view`, from the bottom up. `fit` leads from the stage to pixels.
void CollectPaintItems(DisplayObject& root, const Matrix& fit, const Rect& view, PaintList& list);

}  // namespace pembrin
