#pragma once

#include <cairo.h>

#include <memory>
#include <string>

#include "format/Geometry.h"

namespace pembrin {

/// Pixels to paint on, as 0xAARRGGBB with the colours premultiplied. Copies share them.
class Canvas {
 public:
  enum Kind { Solid, Transparent };

  Canvas(int width, int height, Kind kind);
  /// Paints into solid pixels that somebody else owns, such as a window's.
  Canvas(void* pixels, int width, int height, int bytesPerRow);

  int Width() const { return cairo_image_surface_get_width(Surface()); }
  int Height() const { return cairo_image_surface_get_height(Surface()); }
  Rect Area() const { return {0, 0, double(Width()), double(Height())}; }
  uint32_t* Row(int y) const;
  cairo_surface_t* Surface() const { return surface_.get(); }
  bool WritePng(const std::string& path) const;

 private:
  std::shared_ptr<cairo_surface_t> surface_;
};

/// A drawing context on a canvas.
class Pen {
 public:
  explicit Pen(const Canvas& canvas) : cr_(cairo_create(canvas.Surface()), cairo_destroy) {}
  operator cairo_t*() const { return cr_.get(); }

 private:
  std::unique_ptr<cairo_t, void (*)(cairo_t*)> cr_;
};

void SetColor(cairo_t* cr, uint32_t rgb, double alpha = 1);
void AddRoundedRect(cairo_t* cr, const Rect& box, double radius = 0);
void Transform(cairo_t* cr, const Matrix& matrix);

}  // namespace pembrin
