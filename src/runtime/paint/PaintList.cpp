/*
 * Turns a display tree into a list of paint items, bottom first, without what is hidden or outside
 * the view. Collect settles the matrix and view of each object, then sends it straight into the
 * list or through CollectLayer, which first gathers it into a nested list. Signatures grow from
 * the leaves up, so a changed member also changes the layers around it.
 */
#include "runtime/paint/PaintList.h"

#include "runtime/display/Container.h"
#include "runtime/paint/Digest.h"
#include "runtime/paint/Filtering.h"

namespace pembrin {
namespace {

struct Collector {
  Rect view;
  double scale;  // pixels to a stage unit

  void Collect(DisplayObject& object, const Matrix& outer, PaintList& list) const {
    const double alpha = std::min(object.GetPose().alpha, 1.0);
    if (!object.visible || alpha < 1 / 256.0) return;
    const Matrix matrix = outer * object.LocalMatrix();
    if (matrix.Flat()) return;
    const bool fadesItself = object.AsArtwork() && object.AsArtwork()->FadesItself();
    // An upright, square-cornered mask needs no layer: it is enough to narrow the pixels of what lies inside it.
    const bool shaped = object.mask && (object.mask->radius > 0 || !matrix.Upright());
    Collector inner = *this;
    // The slight shrinking keeps rounding errors from adding a pixel: a right edge at 10.0000001
    // becomes 9.999 and rounds out to 10, not 11.
    if (object.mask) inner.view = view.Intersection(matrix.Apply(object.mask->box).Grown(-1e-3).RoundedOut());
    if (shaped || object.cacheAsBitmap || !object.filters.empty() || (alpha < 1 && !fadesItself)) {
      inner.CollectLayer({&object, matrix, alpha}, list);
    } else {
      inner.CollectContent({&object, matrix, alpha}, list);
    }
  }

  void CollectContent(PaintItem item, PaintList& list) const {
    if (const Container* container = item.object->AsContainer()) {
      for (const auto& child : container->Children()) Collect(*child, item.matrix, list);
      return;
    }
    const Artwork& art = *item.object->AsArtwork();
    const Rect ink = item.matrix.Apply(art.Ink());
    if (!ink.Overlaps(view)) return;
    item.pixels = ink.Grown(1).RoundedOut().Intersection(view);
    item.signature = Digest().Mix(art.Stamp()).Add(item.matrix).Add(item.alpha).Add(item.pixels).value;
    list.push_back(std::move(item));
  }

  void CollectLayer(PaintItem layer, PaintList& list) const {
    const DisplayObject& object = *layer.object;
    Digest digest;
    if (object.mask) digest.Add(object.mask->box).Add(object.mask->radius).Add(layer.matrix);
    // Members start at alpha 1, as the layer's alpha is applied once to the whole; fading it
    // leaves their signatures alone.
    CollectContent({layer.object, layer.matrix}, layer.members);
    // Without members, IsLayer would take the item for artwork.
    if (layer.members.empty()) return;
    for (const PaintItem& member : layer.members) {
      layer.pixels = layer.pixels.Union(member.pixels);
      digest.Mix(member.signature);
    }
    for (const Filter& filter : object.filters) {
      // Reaches add up filter by filter: 4 stage units at a scale of 1.5 grow the area by 6
      // pixels.
      layer.pixels = layer.pixels.Grown(ReachOf(filter) * scale).RoundedOut().Intersection(view);
      digest.Mix(StampOf(filter));
    }
    layer.content = digest.Add(layer.pixels).Add(object.cacheAsBitmap).value;
    layer.signature = Digest().Mix(layer.content).Add(layer.alpha).value;
    list.push_back(std::move(layer));
  }
};

}  // namespace

bool PaintItem::Hides(const Rect& area) const {
  // The pixels must hold the area too, since a mask may have cut them smaller than the opaque box.
  if (IsLayer() || alpha < 1 || !matrix.Upright() || !pixels.Contains(area)) return false;
  return matrix.Apply(object->AsArtwork()->Opaque()).Grown(1e-3).Contains(area);
}

void CollectPaintItems(DisplayObject& root, const Matrix& fit, const Rect& view, PaintList& list) {
  Collector{view, std::max(fit.a, fit.d)}.Collect(root, fit, list);
}

}  // namespace pembrin
