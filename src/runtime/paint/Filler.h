#pragma once

#include <cairo.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "format/Geometry.h"

namespace pembrin {

/// Fills outlines straight into the pixels of a bitmap, each pixel taking the share of its area that lies inside.
/// Cairo readies a compositor for every shape that it fills and hands it the spans one row at a time, which costs
/// more than the filling for the small shapes that a drawing is made of; this costs a little for each row and edge.
///
/// A pixel is as covered as the signed areas of the edges that cross it add up to, so two edges of one outline that
/// cross one pixel are not told apart; where the outline does not cross itself within a pixel, the cover is exact.
/// It comes to the same in each pixel however the bitmap's area is cut, so that a part repainted matches the whole.
class Filler {
 public:
  /// Whole pixels: columns from `left` up to `right`, rows from `top` up to `bottom`.
  struct Area {
    int left = 0, top = 0, right = 0, bottom = 0;
  };
  /// The pixels of an ARGB32 or RGB24 bitmap, premultiplied, and those of them that may be painted.
  struct Target {
    uint8_t* pixels = nullptr;
    int stride = 0;
    Area area;
  };
  struct Colour {
    double red = 0, green = 0, blue = 0, alpha = 1;

    /// Of a colour written 0xRRGGBB.
    static Colour Of(uint32_t rgb, double alpha) {
      return {double(rgb >> 16 & 255) / 255, double(rgb >> 8 & 255) / 255, double(rgb & 255) / 255, alpha};
    }
  };
  /// How a path is stroked, with Cairo's caps and joins; and its dashes, on and off by turns, an even number of them
  /// and not all nothing, from `dashOffset` into them. No dashes is a solid line.
  struct Pen {
    double width = 1, miterLimit = 4;
    int cap = CAIRO_LINE_CAP_BUTT, join = CAIRO_LINE_JOIN_MITER;
    std::span<const double> dashes;
    double dashOffset = 0;
  };
  /// The filler that painting uses, on the one thread that paints.
  static Filler& Shared();

  /// Where painting through `cr` can go straight into its bitmap: an image that nothing but whole-pixel rectangles
  /// clip, painted over with smooth edges; and the matrix from the user's coordinates into its pixels.
  struct Straight {
    Target target;
    Matrix matrix;
  };
  /// Flushes the bitmap for writing, which has to be marked dirty after.
  static std::optional<Straight> Into(cairo_t* cr);

  /// Adds the inside of a path of Cairo's, taken through `matrix` into pixels; curves become lines that stray no more
  /// than `tolerance` pixels from them.
  void AddPath(std::span<const cairo_path_data_t> path, const Matrix& matrix, double tolerance);
  /// Adds what stroking the path covers. The pen is round in the path's own coordinates, as Cairo's is.
  void AddStroke(std::span<const cairo_path_data_t> path, const Matrix& matrix, double tolerance, const Pen& pen);

  /// Closed outlines, each ending where `ends` says, in the coordinates of the path that they were made of.
  struct Polygons {
    std::vector<Point> points;
    std::vector<size_t> ends;

    /// Ends the outline being made, if it has a point.
    void End() {
      if (points.size() > (ends.empty() ? 0 : ends.back())) ends.push_back(points.size());
    }
  };
  /// How far a curve may stray in a path's own coordinates, to stray no more than `tolerance` pixels through
  /// `matrix`; nothing for a matrix that flattens it.
  static std::optional<double> ToleranceWithin(const Matrix& matrix, double tolerance);
  /// The outline of what stroking the path covers, in its own coordinates, as `AddStroke` makes it.
  void Stroke(std::span<const cairo_path_data_t> path, double tolerance, const Pen& pen, Polygons& into);
  /// The outlines of the path's subpaths, in its own coordinates, curves flattened as `AddPath` does.
  static void Flatten(std::span<const cairo_path_data_t> path, double tolerance, Polygons& into);
  /// Adds the insides of the polygons, taken through `matrix` into pixels.
  void AddPolygons(const Polygons& polygons, const Matrix& matrix);
  /// Paints what has been added over the target, within the clip, and starts afresh.
  void Fill(const Target& target, const Colour& colour, bool evenOdd);
  /// The premultiplied pixels of a bitmap, `width` by `height`.
  struct Bitmap {
    const uint8_t* pixels = nullptr;
    int stride = 0, width = 0, height = 0;
  };
  /// Copies a bitmap, its top left corner at pixel `x`, `y` of the target and faded to `alpha` out of 255, over the
  /// target's area.
  static void Over(const Target& target, const Bitmap& bitmap, int x, int y, uint32_t alpha = 255);
  /// Narrows what later fills paint to the inside of what has been added, smoothly, until the matching `Unclip`.
  void Clip(const Target& target, bool evenOdd);
  void Unclip();

 private:
  struct Edge {
    double x0, y0, x1, y1;
  };
  /// How much of each pixel of an area a clip lets through, out of 255; nothing outside it.
  struct Mask {
    Area area;
    std::vector<uint8_t> cover;
    size_t Start(int row) const { return size_t(row - area.top) * size_t(area.right - area.left); }
    uint8_t* Row(int row) { return cover.data() + Start(row); }
    const uint8_t* Row(int row) const { return cover.data() + Start(row); }
  };
  /// A subpath of a stroked path, flattened.
  struct Polyline {
    std::vector<Point> points;
    bool closed = false;
  };
  /// Makes a stroke's outline in the path's coordinates.
  class Outline;

  void AddEdge(Point from, Point to);
  void Dash(std::span<const double> dashes, double offset);
  std::optional<Area> Bounds(Area within);
  template <class Out>
  void Scan(const Area& area, bool evenOdd, const Out& out);
  void Accumulate(const Edge& edge, int left, int right, int top, int bottom);
  void AddToRow(int row, double from, double to, double height, int left, int right);
  void AddWithinPixel(int row, int column, double from, double to, double height, int left);
  void AddInPixel(int row, int column, double from, double to, double height, int left, int right);
  void Touch(int row, int from, int to);
  template <bool EvenOdd, class Out>
  void Sweep(int row, const Out& out);

  std::vector<Edge> edges_;
  bool broken_ = false;  ///< whether an edge had a point that is no number
  std::vector<Mask> masks_;
  /// The cover that edges leave in the pixels of the rows being filled, `stride_` cells to a row; and for each row,
  /// a bit for each block of cells in which they do so, `wordsPerRow_` words of them.
  std::vector<int32_t> cells_;
  std::vector<uint64_t> touched_;
  int stride_ = 0, wordsPerRow_ = 0;
  int width_ = 0, bandTop_ = 0;
  std::vector<Polyline> lines_;
  Polygons stroked_;  ///< the outline of the stroke that `AddStroke` adds
};

}  // namespace pembrin
