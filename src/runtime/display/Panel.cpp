#include "runtime/display/Panel.h"

#include <memory>

#include "runtime/paint/Canvas.h"
#include "runtime/paint/Digest.h"

namespace pembrin {

uint64_t Panel::Stamp() const { return Digest().Add(box_).Add(radius_).Add(color_).Add(opacity_).value; }

void Panel::Paint(cairo_t* cr, double alpha) const {
  AddRoundedRect(cr, box_, radius_);
  SetColor(cr, color_, opacity_ * alpha);
  cairo_fill(cr);
}

bool Panel::Fill(const Filler::Target& target, const Matrix& matrix, double alpha, double tolerance) const {
  if (outline_.empty()) {
    const Canvas scratch(1, 1, Canvas::Transparent);
    const Pen pen(scratch);
    AddRoundedRect(pen, box_, radius_);
    const std::unique_ptr<cairo_path_t, void (*)(cairo_path_t*)> path(cairo_copy_path(pen), cairo_path_destroy);
    outline_.assign(path->data, path->data + path->num_data);
  }
  Filler& filler = Filler::Shared();
  filler.AddPath(outline_, matrix, tolerance);
  filler.Fill(target, Filler::Colour::Of(color_, opacity_ * alpha), false);
  return true;
}

}  // namespace pembrin
