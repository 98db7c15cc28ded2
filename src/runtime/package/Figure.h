#pragma once

#include <cairo.h>

#include <optional>
#include <string_view>
#include <vector>

#include "format/Geometry.h"
#include "runtime/paint/Filler.h"

namespace pembrin {

/// A drawing read into the shapes that make it, each filled and stroked straight onto the canvas. Replaying what
/// librsvg recorded of it costs more, since Cairo plays a recording into a bitmap of its own first and then copies
/// that; far more when the drawing is turned.
///
/// It reads what the packer writes of a drawing: groups, paths and the basic shapes, clip paths, solid colours and
/// strokes. Anything else leaves it unread, and the drawing to librsvg.
class Figure {
 public:
  /// Nothing where the SVG holds more than that, or is not well formed. `viewport` is where its view box goes, which
  /// has to be the view box itself.
  static std::optional<Figure> Read(std::string_view svg, const Rect& viewport);

  void Paint(cairo_t* cr) const;
  /// Fills its shapes straight into the target's pixels, taken into them through `matrix`; curves stray no more than
  /// `tolerance` pixels.
  void Fill(const Filler::Target& target, const Matrix& matrix, double tolerance) const;
  /// Lets go of the outlines that filling keeps, which take more memory than the figure.
  void DropOutlines() const { outlines_ = {}; }

  using Colour = Filler::Colour;
  /// How a stroke is drawn.
  struct Line {
    double width = 1, miterLimit = 4, dashOffset = 0;
    int cap = CAIRO_LINE_CAP_BUTT, join = CAIRO_LINE_JOIN_MITER;
    std::vector<double> dashes;
  };
  /// One shape to fill and stroke, or a clip that narrows what the shapes after it may paint, until its unclip.
  struct Step {
    enum Kind { Shape, Clip, Unclip } kind = Shape;
    Matrix matrix;            ///< from the shape's own coordinates to the drawing's
    size_t from = 0, to = 0;  ///< its path, in `path_`
    std::optional<Colour> fill, stroke;
    bool evenOdd = false;
    Line line;
  };

 private:
  bool PaintStraight(cairo_t* cr) const;

  std::vector<cairo_path_data_t> path_;
  std::vector<Step> steps_;
  /// An outline as last filled, and how finely its curves were flattened.
  struct Outline {
    std::optional<int> fineness;
    Filler::Polygons polygons;

    /// Whether it has to be made again for a size that allows that `fineness`; then it takes it.
    bool Stale(int now) { return fineness != now && (fineness = now, true); }
  };
  /// Of each shape, the outlines of its fill and its stroke.
  struct Outlines {
    Outline fill, stroke;
  };
  mutable std::vector<Outlines> outlines_;

  friend class FigureReader;
};

}  // namespace pembrin
