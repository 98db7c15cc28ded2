/*
 * Sets a text into an outline once and draws it either with the shared filler or with cairo. Both
 * ways of drawing, and the queries for ink and stamp, go through `Typeset`, which keeps its result
 * until a setter drops it. An empty text gives a setting without lettering, for which nothing is
 * drawn.
 */
#include "runtime/text/TextField.h"

#include "format/Lettering.h"
#include "runtime/paint/Canvas.h"
#include "runtime/paint/Digest.h"

namespace pembrin {
namespace {

Rect ExtentOf(const cairo_path_t& path) {
  Rect extent;
  for (int i = 0; i < path.num_data; i += path.data[i].header.length) {
    // A move draws nothing by itself, and cairo adds one after each closed contour.
    if (path.data[i].header.type == CAIRO_PATH_MOVE_TO) continue;
    // The length counts the header too, so a curve has length 4 and its three points at 1 to 3.
    for (int k = 1; k < path.data[i].header.length; ++k) {
      extent = extent.Union(Rect{path.data[i + k].point.x, path.data[i + k].point.y}.Grown(0.5));
    }
  }
  return extent;
}

}  // namespace

const TextField::Setting& TextField::Typeset() const {
  if (setting_) return *setting_;
  if (text_.empty()) return setting_.emplace(Setting{});
  // Left, centre and right become 0, 0.5 and 1.
  const double align = int(format_.align) / 2.0;
  const auto lettering = std::make_shared<format::Lettering>(
      format::Lettering::Set(text_, {format_.font, format_.size, format_.bold, align, box_.width, wordWrap_}));
  // In a box at y 10 with height 100, lettering whose middle is 30 starts at y 30, which puts its
  // middle at 60.
  const Point origin{box_.x, box_.y + (middle_ ? box_.height / 2 - lettering->middle : 0)};
  const Rect ink = Matrix::Of(origin, {1, 1}, 0).Apply(ExtentOf(*lettering->outline));
  Digest stamp;
  stamp.Add(text_).Add(format_.font).Add(format_.size).Add(format_.color).Add(format_.bold).Add(align).Add(ink);
  return setting_.emplace(Setting{lettering, origin, ink, stamp.value});
}

bool TextField::Fill(const Filler::Target& target, const Matrix& matrix, double alpha, double tolerance) const {
  const Setting& setting = Typeset();
  if (!setting.lettering) return true;
  const cairo_path_t& outline = *setting.lettering->outline;
  Filler& filler = Filler::Shared();
  filler.AddPath({outline.data, size_t(outline.num_data)},
                 matrix * Matrix{1, 0, 0, 1, setting.origin.x, setting.origin.y}, tolerance);
  filler.Fill(target, Filler::Colour::Of(format_.color, alpha), false);
  return true;
}

void TextField::Paint(cairo_t* cr, double alpha) const {
  const Setting& setting = Typeset();
  if (!setting.lettering) return;
  // The shift stays in the matrix of `cr`, as nothing here restores it.
  cairo_translate(cr, setting.origin.x, setting.origin.y);
  cairo_append_path(cr, setting.lettering->outline.get());
  SetColor(cr, format_.color, alpha);
  cairo_fill(cr);
}

}  // namespace pembrin
