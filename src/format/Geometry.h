/*
 * Plane geometry in doubles, with y growing downwards: points, upright rectangles and the affine
 * matrices that move them. A rectangle is stored as a corner and a size, but most of its
 * operations work on edges and go back through Between. Intersection, Union and Matrix::Apply
 * treat a rectangle without area as nothing, wherever it lies.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace pembrin {

struct Point {
  double x = 0;
  double y = 0;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  static Rect Between(double left, double top, double right, double bottom) {
    return {left, top, right - left, bottom - top};
  }
  double Right() const { return x + width; }
  double Bottom() const { return y + height; }
  // Negated as a whole so that a NaN size counts as empty, as zero and negative ones do.
  bool Empty() const { return !(width > 0 && height > 0); }
  // The left and top edges belong to the rectangle and the right and bottom ones do not, so a
  // point on the border between two neighbours is in one of them only.
  bool Contains(Point p) const { return p.x >= x && p.x < Right() && p.y >= y && p.y < Bottom(); }
  bool Contains(const Rect& r) const { return r.x >= x && r.Right() <= Right() && r.y >= y && r.Bottom() <= Bottom(); }
  bool Overlaps(const Rect& other) const { return !Intersection(other).Empty(); }
  Rect Grown(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
  Rect RoundedOut() const { return Between(std::floor(x), std::floor(y), std::ceil(Right()), std::ceil(Bottom())); }
  Rect Intersection(const Rect& r) const {
    const Rect both =
        Between(std::max(x, r.x), std::max(y, r.y), std::min(Right(), r.Right()), std::min(Bottom(), r.Bottom()));
    // Rectangles that lie apart give a negative size here. They become the zero rectangle, so that
    // all empty results compare equal.
    return both.Empty() ? Rect{} : both;
  }
  Rect Union(const Rect& r) const {
    // Without this, a union that starts from Rect{} would stretch to take in the origin.
    if (Empty() || r.Empty()) return Empty() ? r : *this;
    return Between(std::min(x, r.x), std::min(y, r.y), std::max(Right(), r.Right()), std::max(Bottom(), r.Bottom()));
  }
  bool operator==(const Rect&) const = default;
};

/// x' = a x + c y + tx, y' = b x + d y + ty
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  /// Scales, then turns clockwise by `degrees`, then moves.
  static Matrix Of(Point position, Point scale, double degrees) {
    if (degrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
    const double sin = std::sin(degrees * std::numbers::pi / 180), cos = std::cos(degrees * std::numbers::pi / 180);
    return {cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y, position.x, position.y};
  }
  /// Applies `inner` first.
  Matrix operator*(const Matrix& inner) const {
    const Point origin = Apply(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
  }
  Point Apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// The upright box around the moved rectangle.
  Rect Apply(const Rect& r) const {
    if (r.Empty()) return {};
    const Point centre = Apply(Point{r.x + r.width / 2, r.y + r.height / 2});
    // The signs must go, or the shares of the two sides would cancel in a turned or mirrored box.
    // Turned by 90 degrees, a 10 by 20 rectangle has |a| = 0 and |c| = 1, which makes it 20 wide.
    const double width = std::abs(a) * r.width + std::abs(c) * r.height;
    const double height = std::abs(b) * r.width + std::abs(d) * r.height;
    return {centre.x - width / 2, centre.y - height / 2, width, height};
  }
  // The comparison is exact: a turn by 180 degrees leaves a tiny sine behind and does not pass.
  bool Upright() const { return b == 0 && c == 0; }
  /// Whether it squashes everything into a line or a point.
  bool Flat() const { return !(std::abs(a * d - b * c) > 1e-7); }
  std::optional<Matrix> Inverse() const {
    if (Flat()) return std::nullopt;
    const double k = 1 / (a * d - b * c);
    // The last two terms undo the move after the scale. With a = d = 2 and tx = 10, k is 0.25 and
    // the new tx is -20 * 0.25 = -5, so x = 10 goes to 5 - 5 = 0.
    return Matrix{d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
  }
};

}  // namespace pembrin
