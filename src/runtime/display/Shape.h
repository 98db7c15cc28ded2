#pragma once

#include "runtime/display/Artwork.h"
#include "runtime/package/Drawing.h"

namespace pembrin {

/// One showing of an SVG drawing.
class Shape : public Artwork {
 public:
  explicit Shape(std::shared_ptr<const Drawing> drawing) : drawing_(std::move(drawing)) {}

  Rect Box() const override { return drawing_->bounds; }
  Rect Opaque() const override { return drawing_->opaque; }
  bool Hits(Point point) const override { return drawing_->Covers(point); }
  uint64_t Stamp() const override { return drawing_->serial; }
  bool FadesItself() const override { return false; }
  bool CostsToFill() const override { return true; }
  bool ClipsCleanly() const override { return drawing_->ClipsCleanly(); }
  void Paint(cairo_t* cr, double) const override { drawing_->Paint(cr); }
  bool Fill(const Filler::Target& target, const Matrix& matrix, double, double tolerance) const override {
    return drawing_->Fill(target, matrix, tolerance);
  }
  std::string ClassName() const override { return "Shape"; }

 private:
  std::shared_ptr<const Drawing> drawing_;
};

}  // namespace pembrin
