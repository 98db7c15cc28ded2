/*
 * Keeps bitmaps of artwork between paints. Find gives back a kept one, or makes one if its key was
 * noted in the paint before; otherwise it notes the key and leaves the artwork to be painted as
 * vectors. EndPaint must follow each paint, as it hands on the notes, resets the count of new
 * bitmaps and drops old ones.
 */
#include "runtime/paint/Rasters.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pembrin {
namespace {

constexpr double LinearSteps = 1000, Subpixels = 4;
constexpr int UnusedPaints = 96;
constexpr size_t Budget = 48 << 20;
constexpr double LargestSide = 1024;
// So that the paint after a cut, on which most of what shows is seen for the second time, costs no more than others.
constexpr int MadeEachPaint = 6;

size_t BytesOf(const Canvas& canvas) { return size_t(canvas.Width()) * size_t(canvas.Height()) * 4; }

}  // namespace

std::optional<Rasters::Placed> Rasters::Find(const Artwork& artwork, const Matrix& matrix, double tolerance) {
  const double wholeX = std::floor(matrix.tx), wholeY = std::floor(matrix.ty);
  // The offset is rounded to quarters: 10.3 gives whole 10 and quarter 1, and -0.25 gives -1 and
  // 3. From 0.875 up it gives quarter 4, a full pixel, which still lands right.
  const int quarterX = int(std::lround((matrix.tx - wholeX) * Subpixels));
  const int quarterY = int(std::lround((matrix.ty - wholeY) * Subpixels));
  const auto step = [](double value) { return std::lround(value * LinearSteps); };
  const Key key{artwork.Stamp(), step(matrix.a), step(matrix.b), step(matrix.c), step(matrix.d), quarterX, quarterY};
  if (const auto found = rasters_.find(key); found != rasters_.end()) {
    found->second.lastUse = paint_;
    return Placed{&found->second.canvas, {wholeX + found->second.origin.x, wholeY + found->second.origin.y}};
  }
  // A key turned away by the limit is noted again, so it can have its bitmap in the next paint.
  if (!seenLast_.contains(key) || madeNow_ >= MadeEachPaint) {
    seenNow_.insert(key);
    return std::nullopt;
  }
  ++madeNow_;

  const Matrix inner{matrix.a, matrix.b, matrix.c, matrix.d, quarterX / Subpixels, quarterY / Subpixels};
  const Rect area = inner.Apply(artwork.Ink()).Grown(1).RoundedOut();
  if (area.width > LargestSide || area.height > LargestSide || area.Empty()) return std::nullopt;
  Canvas canvas(int(area.width), int(area.height), Canvas::Transparent);
  {
    const Pen pen(canvas);
    cairo_set_tolerance(pen, tolerance);
    cairo_translate(pen, -area.x, -area.y);
    Transform(pen, inner);
    artwork.Paint(pen, 1);
  }
  cairo_surface_flush(canvas.Surface());
  bytes_ += BytesOf(canvas);
  const auto& raster = rasters_.emplace(key, Raster{canvas, {area.x, area.y}, paint_}).first->second;
  // A map's entries stay put, so the pointer holds until EndPaint drops the bitmap.
  return Placed{&raster.canvas, {wholeX + raster.origin.x, wholeY + raster.origin.y}};
}

void Rasters::Drop(std::map<Key, Raster>::iterator raster) {
  bytes_ -= BytesOf(raster->second.canvas);
  rasters_.erase(raster);
}

void Rasters::EndPaint() {
  seenLast_ = std::exchange(seenNow_, {});
  madeNow_ = 0;
  ++paint_;
  std::erase_if(rasters_, [this](const auto& entry) {
    // A bitmap last used in paint 10 goes when the counter reaches 107.
    const bool unused = paint_ - entry.second.lastUse > UnusedPaints;
    if (unused) bytes_ -= BytesOf(entry.second.canvas);
    return unused;
  });
  while (bytes_ > Budget) {
    Drop(std::ranges::min_element(rasters_, {}, [](const auto& entry) { return entry.second.lastUse; }));
  }
}

}  // namespace pembrin
