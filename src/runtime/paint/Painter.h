#pragma once

#include <set>
#include <span>

#include "runtime/paint/Canvas.h"
#include "runtime/paint/Damage.h"
#include "runtime/paint/Rasters.h"

namespace pembrin {

class Player;

/// Keeps one canvas showing the stage, by repainting only what has changed.
class Painter {
 public:
  /// Without `rasters`, all artwork is painted as vectors every time.
  explicit Painter(Canvas canvas, bool rasters = true)
      : canvas_(std::move(canvas)), draft_(canvas_.Width(), canvas_.Height(), Canvas::Solid), rastersOn_(rasters) {}

  /// Gives the areas that it repainted: everything at the first call, none when nothing has changed.
  std::vector<Rect> Paint(const Player& player);

  const Canvas& GetCanvas() const { return canvas_; }

 private:
  using Areas = std::span<const Rect>;
  struct Bitmap {
    Canvas canvas;
    bool inUse = true;
  };

  void UpdateBackdrop(const PaintList& items);
  /// Gets the areas right, and may spoil the rest of the canvas where an item is not painted straight.
  void PaintAreas(const Canvas& canvas, Areas areas, std::span<const PaintItem> items, size_t inBackdrop);
  void PaintItems(cairo_t* cr, Areas areas, std::span<const PaintItem> items);
  /// Fills a drawing, or copies its bitmap, straight into the pixels; false where Cairo has to paint it.
  bool PaintStraight(const Filler::Straight& straight, Areas areas, const PaintItem& item,
                     const std::optional<Rasters::Placed>& raster);
  /// Copies a layer's bitmap, or one that its members are painted on, straight into the pixels; false where Cairo
  /// has to mask it.
  bool PaintLayerStraight(const Filler::Straight& straight, Areas areas, const PaintItem& layer);
  void PaintLayer(cairo_t* cr, Areas areas, const PaintItem& layer);
  /// Nothing where the layer is to be painted into a group of its own this time.
  const Canvas* BitmapOf(const PaintItem& layer);
  /// A bitmap of the layer's pixels, with its members painted on it within the areas.
  Canvas MembersApart(const PaintItem& layer, Areas areas);
  std::optional<Rasters::Placed> RasterOf(const PaintItem& item);
  void DropUnusedBitmaps(const PaintList& items);

  Canvas canvas_;
  /// Where an item has to be painted whole, items are painted on this, and the damaged areas copied from it: Cairo
  /// smooths an edge a little differently where a clip cuts through it.
  Canvas draft_;
  std::optional<std::vector<Footprint>> shown_;
  double scale_ = 1;
  double tolerance_ = 0.1;  ///< how far, in pixels, a curve may stray

  /// The bottom items, as long as they stand still, painted once and copied from then on.
  std::optional<Canvas> backdrop_;
  std::vector<uint64_t> inBackdrop_;
  int paintsSinceBackdrop_ = 0;
  /// The backdrop before the one in use, and the items painted in it.
  struct PutAway {
    Canvas canvas;
    std::vector<uint64_t> signatures;
  };
  std::optional<PutAway> putAway_;

  std::map<uint64_t, Bitmap> bitmaps_;  ///< of layers, by content
  /// The contents of the layers painted in the paint before, and in this one.
  std::set<uint64_t> layersBefore_, layersNow_;
  Rasters rasters_;
  bool rastersOn_;
};

}  // namespace pembrin
