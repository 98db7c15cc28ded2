#include "runtime/display/Panel.h"

#include "runtime/paint/Canvas.h"
#include "runtime/paint/Digest.h"

namespace pembrin {

uint64_t Panel::Stamp() const { return Digest().Add(box_).Add(radius_).Add(color_).Add(opacity_).value; }

void Panel::Paint(cairo_t* cr, double alpha) const {
  AddRoundedRect(cr, box_, radius_);
  SetColor(cr, color_, opacity_ * alpha);
  cairo_fill(cr);
}

}  // namespace pembrin
