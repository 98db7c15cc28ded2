/*
 * Wraps Cairo image surfaces as canvases and adds helpers that set the colour, path and matrix of
 * a Cairo context. The surface is destroyed with the last canvas that shares it.
 */
#include "runtime/paint/Canvas.h"

#include "runtime/paint/Filler.h"

namespace pembrin {

Canvas::Canvas(int width, int height, Kind kind)
    : surface_(cairo_image_surface_create(kind == Solid ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, width, height),
               cairo_surface_destroy) {}

// Cairo neither copies nor frees these pixels, so they must outlive every copy of the canvas.
Canvas::Canvas(void* pixels, int width, int height, int bytesPerRow)
    : surface_(cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels), CAIRO_FORMAT_RGB24, width,
                                                   height, bytesPerRow),
               cairo_surface_destroy) {}

// The stride counts bytes, so it is added before the cast to whole pixels.
uint32_t* Canvas::Row(int y) const {
  return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(Surface()) +
                                     ptrdiff_t(y) * cairo_image_surface_get_stride(Surface()));
}

bool Canvas::WritePng(const std::string& path) const {
  return cairo_surface_write_to_png(Surface(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

void SetColor(cairo_t* cr, uint32_t rgb, double alpha) {
  const auto colour = Filler::Colour::Of(rgb, alpha);
  cairo_set_source_rgba(cr, colour.red, colour.green, colour.blue, colour.alpha);
}

void AddRoundedRect(cairo_t* cr, const Rect& box, double radius) {
  // A box of 100 by 20 with radius 15 gets 10, so its short ends become half circles.
  radius = std::min({radius, box.width / 2, box.height / 2});
  if (radius <= 0) return cairo_rectangle(cr, box.x, box.y, box.width, box.height);
  constexpr double Quarter = std::numbers::pi / 2;
  const Rect inner = box.Grown(-radius);
  // Without a new subpath, Cairo would draw a line from the current point to the first arc.
  cairo_new_sub_path(cr);
  cairo_arc(cr, inner.Right(), inner.Bottom(), radius, 0, Quarter);
  cairo_arc(cr, inner.x, inner.Bottom(), radius, Quarter, 2 * Quarter);
  cairo_arc(cr, inner.x, inner.y, radius, 2 * Quarter, 3 * Quarter);
  cairo_arc(cr, inner.Right(), inner.y, radius, 3 * Quarter, 4 * Quarter);
  cairo_close_path(cr);
}

// Coordinates given afterwards go through `m` first, then through the matrix already set.
void Transform(cairo_t* cr, const Matrix& m) {
  const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
  cairo_transform(cr, &matrix);
}

}  // namespace pembrin
