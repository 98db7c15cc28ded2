#pragma once

#include <librsvg/rsvg.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string_view>

#include "runtime/paint/Canvas.h"

namespace pembrin {

/// How far two premultiplied pixels lie apart: the greatest difference of any of their four channels.
inline int ChannelDifference(uint32_t one, uint32_t other) {
  int most = 0;
  for (const int shift : {0, 8, 16, 24}) {
    most = std::max(most, std::abs(int(one >> shift & 255) - int(other >> shift & 255)));
  }
  return most;
}

/// How far Cairo's smoothing of an edge may stray from the share of each pixel that lies inside, which the filler
/// paints: Cairo samples 15 rows of a pixel, so along a nearly level edge it strays by up to 1/15, 15 of 255 in this
/// measure.
constexpr int CairoSampling = 16;
/// The same where curves are painted with `tolerance`: the lines that Cairo fills in place of a curve may stray from
/// it by as much, and the filler's by a quarter of it.
constexpr int CairoStray(double tolerance) { return CairoSampling + int(tolerance * 255); }

/// A transparent canvas of `size` pixels a side, on which `how` has painted under `matrix`.
inline Canvas PaintedCanvas(int size, const Matrix& matrix, double tolerance,
                            const std::function<void(cairo_t*)>& how) {
  Canvas canvas(size, size, Canvas::Transparent);
  {
    const Pen pen(canvas);
    cairo_set_tolerance(pen, tolerance);
    Transform(pen, matrix);
    how(pen);
  }
  cairo_surface_flush(canvas.Surface());
  return canvas;
}

/// A paint of an SVG drawing held to librsvg's paint of it.
struct Comparison {
  int worst = 0;                 ///< the greatest difference of a channel
  int straying = 0;              ///< pixels that differ by more than Cairo may stray
  int painted = 0;               ///< pixels that librsvg painted
  double ink = 0, theirInk = 0;  ///< the alpha of every pixel added up, ours and librsvg's
};

inline Comparison CompareWithLibrsvg(std::string_view svg, const Rect& viewport, const Matrix& matrix, int size,
                                     double tolerance, const std::function<void(cairo_t*)>& ours) {
  const std::unique_ptr<RsvgHandle, void (*)(void*)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr), g_object_unref);
  if (!handle) return {.worst = 255};
  const Canvas mine = PaintedCanvas(size, matrix, tolerance, ours);
  const Canvas theirs = PaintedCanvas(size, matrix, tolerance, [&](cairo_t* cr) {
    const RsvgRectangle area{viewport.x, viewport.y, viewport.width, viewport.height};
    rsvg_handle_render_document(handle.get(), cr, &area, nullptr);
  });
  Comparison comparison;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const int most = ChannelDifference(mine.Row(y)[x], theirs.Row(y)[x]);
      comparison.worst = std::max(comparison.worst, most);
      comparison.straying += most > CairoStray(tolerance);
      comparison.painted += theirs.Row(y)[x] != 0;
      comparison.ink += mine.Row(y)[x] >> 24;
      comparison.theirInk += theirs.Row(y)[x] >> 24;
    }
  }
  return comparison;
}

}  // namespace pembrin
