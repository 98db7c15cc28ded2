#include "runtime/package/Drawing.h"

#include <librsvg/rsvg.h>

#include "runtime/base/Trace.h"
#include "runtime/paint/Canvas.h"

namespace pembrin {
namespace {

uint64_t lastSerial = 0;

std::shared_ptr<void> Parse(std::string_view svg) {
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr);
  if (handle) return {handle, g_object_unref};
  Trace("couldn't read a drawing");
  return nullptr;
}

}  // namespace

Drawing::Drawing(std::string_view svg, Rect bounds, Rect opaque)
    : bounds(bounds), opaque(opaque), serial(++lastSerial), svg_(svg) {}

void Drawing::Paint(cairo_t* cr) const {
  if (!handle_) handle_ = Parse(svg_);
  const RsvgRectangle viewport{bounds.x, bounds.y, bounds.width, bounds.height};
  if (*handle_) rsvg_handle_render_document(static_cast<RsvgHandle*>(handle_->get()), cr, &viewport, nullptr);
}

bool Drawing::Covers(Point point) const {
  if (!bounds.Contains(point)) return false;
  if (opaque.Contains(point)) return true;
  const Canvas pixel(1, 1, Canvas::Transparent);
  const Pen pen(pixel);
  cairo_translate(pen, 0.5 - point.x, 0.5 - point.y);
  Paint(pen);
  return *pixel.Row(0) != 0;
}

}  // namespace pembrin
