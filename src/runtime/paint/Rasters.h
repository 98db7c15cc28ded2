#pragma once

#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "runtime/display/Artwork.h"
#include "runtime/paint/Canvas.h"

namespace pembrin {

/// Artwork already rasterised for the way in which it is turned and scaled, to be copied wherever it moves. A bitmap
/// is made for artwork seen so in two paints running, since one that turns on every frame would only cost more; those
/// not used for a while, and the least recently used beyond a budget, are dropped.
class Rasters {
 public:
  /// A bitmap, and where it goes in pixels.
  struct Placed {
    const Canvas* canvas;
    Point at;
  };

  /// Nothing where the artwork is to be painted as vectors this time.
  std::optional<Placed> Find(const Artwork& artwork, const Matrix& matrix, double tolerance);
  /// After each paint.
  void EndPaint();

  size_t Bytes() const { return bytes_; }

 private:
  /// The artwork's stamp; its matrix's turn and scale, in thousandths; and where it lies within a pixel, in quarters.
  using Key = std::tuple<uint64_t, long, long, long, long, int, int>;
  struct Raster {
    Canvas canvas;
    Point origin;  ///< of the canvas, from the whole pixel in which the artwork's origin lies
    int lastUse;
  };

  void Drop(std::map<Key, Raster>::iterator raster);

  std::map<Key, Raster> rasters_;
  std::set<Key> seenLast_, seenNow_;
  size_t bytes_ = 0;
  int paint_ = 0;
  int madeNow_ = 0;
};

}  // namespace pembrin
