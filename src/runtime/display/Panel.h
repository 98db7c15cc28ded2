#pragma once

#include <vector>

#include "runtime/display/Artwork.h"

namespace pembrin {

/// A rectangle of one colour. Even a wholly transparent one is hit, which makes it a hit area.
class Panel : public Artwork {
 public:
  Panel(Rect box, double radius, uint32_t color, double opacity)
      : box_(box), radius_(radius), color_(color), opacity_(opacity) {}

  Rect Box() const override { return box_; }
  Rect Ink() const override { return opacity_ > 0 ? box_ : Rect{}; }
  Rect Opaque() const override { return opacity_ >= 1 ? box_.Grown(-radius_) : Rect{}; }
  uint64_t Stamp() const override;
  bool ClipsCleanly() const override { return true; }
  void Paint(cairo_t* cr, double alpha) const override;
  bool Fill(const Filler::Target& target, const Matrix& matrix, double alpha, double tolerance) const override;
  std::string ClassName() const override { return "Panel"; }

 private:
  Rect box_;
  double radius_;
  uint32_t color_;
  double opacity_;
  mutable std::vector<cairo_path_data_t> outline_;  ///< Cairo's, read when it is first filled
};

}  // namespace pembrin
