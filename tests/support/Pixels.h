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
  int worst = 0;      ///< the greatest difference of a channel
  int differing = 0;  ///< pixels that differ by more than 8 of 255
  int painted = 0;    ///< pixels that librsvg painted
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
      comparison.differing += most > 8;
      comparison.painted += theirs.Row(y)[x] != 0;
    }
  }
  return comparison;
}

}  // namespace pembrin
