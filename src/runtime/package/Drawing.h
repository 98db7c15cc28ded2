#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "format/Geometry.h"
#include "runtime/paint/Filler.h"

using cairo_t = struct _cairo;
using cairo_surface_t = struct _cairo_surface;

namespace pembrin {

class Figure;

/// An SVG picture of a package, shared by all that show it, and read into a figure, or else recorded, when it is first
/// painted.
class Drawing {
 public:
  /// `svg` must outlive the drawing.
  Drawing(std::string_view svg, Rect bounds, Rect opaque);
  ~Drawing();
  Drawing(const Drawing&) = delete;
  Drawing& operator=(const Drawing&) = delete;

  /// After each paint: drops the figures and recordings that no paint has used for a while, so that the memory that
  /// they take stays with the scenes lately played.
  static void EndPaint();
  /// How many drawings hold a figure or a recording.
  static size_t Recordings();

  void Paint(cairo_t* cr) const;
  /// Fills it straight into the target's pixels, as `Figure::Fill` does, where it is read into a figure.
  bool Fill(const Filler::Target& target, const Matrix& matrix, double tolerance) const;
  /// Whether it is read into a figure, which fills itself straight into the bitmap, as a clip does not change.
  bool ClipsCleanly() const;
  /// Whether there is paint at that point.
  bool Covers(Point point) const;

  const Rect bounds;
  const Rect opaque;
  const uint64_t serial;  ///< no two drawings of one run share it

 private:
  void Record(double tolerance) const;
  const Figure* GetFigure() const;

  std::string_view svg_;
  mutable bool unreadable_ = false, unfigured_ = false;
  /// Its shapes, painted straight onto the canvas.
  mutable std::unique_ptr<const Figure> figure_;
  /// For a drawing that is not read into a figure, what librsvg drew of it, replayed at each paint: walking the SVG
  /// tree and measuring its paths again cost more than filling them.
  mutable std::shared_ptr<cairo_surface_t> recording_;
  mutable double recordedTolerance_ = 0;
  mutable uint64_t lastUse_ = 0;  ///< the paint that last painted it
};

}  // namespace pembrin
