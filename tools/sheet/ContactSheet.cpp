/*
 * Lays captioned pictures out on one canvas, sized when it is made. Add fills the next cell, left
 * to right and then down, and count must cover all the calls.
 */
#include "sheet/ContactSheet.h"

#include "format/Lettering.h"

namespace pembrin {
namespace {

constexpr int Gap = 6, CaptionHeight = 20;

}  // namespace

// Tiles are 16:9 with the height rounded down, and rows are rounded up: 7 pictures in 4 columns
// need (7 + 3) / 4 = 2.
ContactSheet::ContactSheet(int count, int columns, int tileWidth)
    : columns_(std::min(count, columns)),
      tile_{double(tileWidth), std::floor(tileWidth * 9.0 / 16)},
      canvas_(columns_ * (tileWidth + Gap) + Gap,
              (count + columns - 1) / columns * (int(tile_.y) + CaptionHeight + Gap), Canvas::Solid) {}

void ContactSheet::Add(const Canvas& picture, const std::string& caption) {
  const int column = added_ % columns_, row = added_++ / columns_;
  const Pen pen(canvas_);
  cairo_translate(pen, Gap + column * (tile_.x + Gap), row * (tile_.y + CaptionHeight + Gap) + 3);
  cairo_append_path(pen, format::Lettering::Set(caption, {.size = 17, .bold = true}).outline.get());
  SetColor(pen, 0xfbf1dc);
  cairo_fill(pen);
  cairo_translate(pen, 0, CaptionHeight);
  cairo_scale(pen, tile_.x / picture.Width(), tile_.y / picture.Height());
  cairo_set_source_surface(pen, picture.Surface(), 0, 0);
  cairo_paint(pen);
}

}  // namespace pembrin
