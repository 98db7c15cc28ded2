#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/paint/Filler.h"

namespace pembrin {

/// A leaf of the display tree: something that paints. All rectangles and points are in its own coordinates.
class Artwork : public DisplayObject {
 public:
  virtual Rect Box() const = 0;
  /// Where it may put paint.
  virtual Rect Ink() const { return Box(); }
  /// A part that hides everything beneath it.
  virtual Rect Opaque() const { return {}; }
  virtual bool Hits(Point point) const { return Box().Contains(point); }
  /// Two pieces of artwork with the same stamp paint the same picture.
  virtual uint64_t Stamp() const = 0;
  /// Whether `Paint` heeds `alpha`. If not, the painter fades it as a layer, which costs more.
  virtual bool FadesItself() const { return true; }
  /// Whether filling it costs enough that a bitmap of it, copied while it only moves, is the cheaper way to paint it.
  virtual bool CostsToFill() const { return false; }
  /// Whether a clip through its edges leaves them as smooth as they are without one, so that it may be painted only
  /// where it is needed.
  virtual bool ClipsCleanly() const { return false; }
  virtual void Paint(cairo_t* cr, double alpha) const = 0;
  /// Fills it straight into the target's pixels, taken into them through `matrix` and faded as `Paint` fades it,
  /// where it can be; false where it has to be painted through Cairo.
  virtual bool Fill(const Filler::Target&, const Matrix&, double /*alpha*/, double /*tolerance*/) const {
    return false;
  }

  Artwork* AsArtwork() override { return this; }

 protected:
  Rect UnmaskedBounds(const Matrix& matrix) const override { return matrix.Apply(Box()); }
};

}  // namespace pembrin
