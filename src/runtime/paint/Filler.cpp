#include "runtime/paint/Filler.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <utility>

namespace pembrin {
namespace {

// The cells of the rows filled together, at most: a band of a wide shape is a few rows.
constexpr size_t BandCells = 1 << 16;
// A row's cells are read only in the blocks of them, this wide, in which edges left cover.
constexpr int BlockWidth = 8;
// How far from the bitmap's corner, in pixels, an outline is taken as it is.
constexpr double Far = 1e7;
// The most dashes that a line is cut into.
constexpr double MostDashes = 1e5;
// Lines in place of a curve lie inside it, so that a smooth edge would come out lighter all along by what they may
// stray; Cairo's curves stray by much less than they may. They are made closer by this: more, shorter lines cross
// no more rows.
constexpr double Closer = 0.25;

double Length(Point p) { return std::hypot(p.x, p.y); }
Point operator+(Point p, Point q) { return {p.x + q.x, p.y + q.y}; }
Point operator-(Point p, Point q) { return {p.x - q.x, p.y - q.y}; }
Point operator*(Point p, double k) { return {p.x * k, p.y * k}; }
double Cross(Point p, Point q) { return p.x * q.y - p.y * q.x; }
double Dot(Point p, Point q) { return p.x * q.x + p.y * q.y; }

/// How far the matrix stretches a line at most.
double MostStretch(const Matrix& m) {
  const double sum = m.a * m.a + m.b * m.b + m.c * m.c + m.d * m.d, det = m.a * m.d - m.b * m.c;
  return std::sqrt((sum + std::sqrt(std::max(0.0, sum * sum - 4 * det * det))) / 2);
}

/// Calls `to` with the points of a cubic Bézier curve after its start, as many as keep the lines between them within
/// `tolerance` of it: the lines of n equal steps stray by at most 3/4 of the larger second difference over n².
template <class To>
void Flatten(Point p0, Point p1, Point p2, Point p3, double tolerance, const To& to) {
  const double bend = std::max(Length(p0 - p1 * 2 + p2), Length(p1 - p2 * 2 + p3));
  const int steps = std::clamp(int(std::ceil(std::sqrt(0.75 * bend / (tolerance * Closer)))), 1, 500);
  for (int i = 1; i < steps; ++i) {
    const double t = double(i) / steps, u = 1 - t;
    const double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
    to(Point{w0 * p0.x + w1 * p1.x + w2 * p2.x + w3 * p3.x, w0 * p0.y + w1 * p1.y + w2 * p2.y + w3 * p3.y});
  }
  to(p3);
}

/// Walks a path of Cairo's: `move` at the start of each subpath, `line` for each point after, and `close` where one
/// is closed. After a close, a line starts a new subpath where the closed one began.
template <class Move, class Line, class Close>
void Walk(std::span<const cairo_path_data_t> path, const Matrix& matrix, double tolerance, const Move& move,
          const Line& line, const Close& close) {
  Point start, current;
  bool open = false;
  const auto point = [&](size_t at) { return matrix.Apply(Point{path[at].point.x, path[at].point.y}); };
  for (size_t i = 0; i < path.size(); i += size_t(std::max(1, path[i].header.length))) {
    const auto type = path[i].header.type;
    if (type == CAIRO_PATH_CLOSE_PATH) {
      if (open) close();
      open = false;
      current = start;
      continue;
    }
    if (type == CAIRO_PATH_MOVE_TO) {
      start = current = point(i + 1);
      move(start);
      open = true;
      continue;
    }
    if (!open) {
      start = current;
      move(start);
      open = true;
    }
    if (type == CAIRO_PATH_LINE_TO) {
      current = point(i + 1);
      line(current);
    } else if (type == CAIRO_PATH_CURVE_TO) {
      const Point end = point(i + 3);
      Flatten(current, point(i + 1), point(i + 2), end, tolerance, line);
      current = end;
    }
  }
}

// Rounding down and up without the library's call, for numbers well within an int, as pixels' are.
int Floor(double value) {
  const int whole = int(value);
  return whole - int(value < whole);
}
int Ceil(double value) {
  const int whole = int(value);
  return whole + int(value > whole);
}

// The cover of a whole pixel, in a cell. Cells add up whole numbers, so that they come to the same in any order.
constexpr int32_t Unit = 1 << 16;

// A cover in units, rounded to the nearest, half to even: a number so large that its last bit is a unit takes it.
int32_t Fixed(double cover) {
  const double shifted = cover * Unit + 0x1.8p52;
  int64_t bits = 0;
  std::memcpy(&bits, &shifted, sizeof bits);
  return int32_t(bits);
}

// A premultiplied pixel, each channel times `by` out of 255, rounded.
uint32_t Scale(uint32_t pixel, uint32_t by) {
  uint32_t redBlue = (pixel & 0xff00ff) * by + 0x800080;
  redBlue = ((redBlue + ((redBlue >> 8) & 0xff00ff)) >> 8) & 0xff00ff;
  uint32_t alphaGreen = ((pixel >> 8) & 0xff00ff) * by + 0x800080;
  alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0xff00ff)) & 0xff00ff00;
  return redBlue | alphaGreen;
}

}  // namespace

/// Builds the outline of a stroke in the path's coordinates, one side along the path and the other back. Every
/// outline winds the same way, so where two overlap, the inside is covered once.
class Filler::Outline {
 public:
  Outline(Polygons& into, double tolerance, const Pen& pen)
      : into_(into), tolerance_(tolerance), pen_(pen), half_(pen.width / 2) {}

  void Stroke(std::vector<Point> points, bool closed) {
    const auto same = [this](Point p, Point q) { return Length(p - q) <= half_ * 1e-6; };
    points.erase(std::unique(points.begin(), points.end(), same), points.end());
    if (closed && points.size() > 1 && same(points.front(), points.back())) points.pop_back();
    if (points.size() == 1) return Spot(points.front());
    if (points.size() < 2) return;
    if (closed) {
      Loop(points);
      std::ranges::reverse(points);
      return Loop(points);
    }
    Side(points);
    Cap(points.back(), along_.back());
    std::ranges::reverse(points);
    Side(points);
    Cap(points.back(), along_.back());
    Close();
  }

 private:
  // The offset to the left of a direction, half the pen's width long.
  Point Left(Point direction) const { return Point{-direction.y, direction.x} * half_; }

  void To(Point p) { into_.points.push_back(p); }
  void Close() { into_.End(); }

  // From `centre + from` round by `sweep` radians, the last point included.
  void Arc(Point centre, Point from, double sweep) {
    const double near = tolerance_ * Closer;
    const double step = near < half_ ? 2 * std::acos(1 - near / half_) : std::numbers::pi;
    const int steps = std::clamp(int(std::ceil(std::abs(sweep) / step)), 1, 360);
    const double start = std::atan2(from.y, from.x);
    for (int i = 1; i <= steps; ++i) {
      const double angle = start + sweep * i / steps;
      To(centre + Point{std::cos(angle), std::sin(angle)} * half_);
    }
  }

  // The directions and lengths of the lines between the points, and the closing one for a loop.
  void Measure(const std::vector<Point>& points, bool loop) {
    along_.clear();
    lengths_.clear();
    for (size_t i = 0; i + (loop ? 0 : 1) < points.size(); ++i) {
      const Point line = points[(i + 1) % points.size()] - points[i];
      lengths_.push_back(Length(line));
      along_.push_back(line * (1 / lengths_.back()));
    }
  }

  // The left side of a line of points, joined where it turns, from its first point's offset to its last's.
  void Side(const std::vector<Point>& points) {
    Measure(points, false);
    To(points[0] + Left(along_.front()));
    for (size_t i = 1; i + 1 < points.size(); ++i) Join(points[i], i - 1, i);
    To(points.back() + Left(along_.back()));
  }
  void Loop(const std::vector<Point>& points) {
    Measure(points, true);
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) Join(points[i], (i + n - 1) % n, i);
    Close();
  }

  // The left side turns at `at`, from the line `before` to the line `after`.
  void Join(Point at, size_t before, size_t after) {
    const Point in = along_[before], out = along_[after];
    const Point from = Left(in), to = Left(out);
    const double cross = Cross(in, out), dot = Dot(in, out);
    if (std::abs(cross) < 1e-9 && dot > 0) return To(at + from);
    if (cross > 0) {
      // On the inside of the turn the two sides cross where the lines are long enough; else the outline goes through
      // the point itself, which keeps its winding. The sides' ends beyond their crossing would cover the pixels
      // along the edge twice.
      const double reach = half_ * cross / (1 + dot);
      if (reach <= std::min(lengths_[before], lengths_[after])) return To(at + (from + to) * (1 / (1 + dot)));
      To(at + from);
      To(at);
    } else if (pen_.join == CAIRO_LINE_JOIN_ROUND) {
      To(at + from);
      return Arc(at, from, std::abs(cross) < 1e-9 ? -std::numbers::pi : std::atan2(Cross(from, to), Dot(from, to)));
    } else if (pen_.join == CAIRO_LINE_JOIN_MITER && dot > -1 + 1e-9 &&
               2 / (1 + dot) <= pen_.miterLimit * pen_.miterLimit) {
      return To(at + (from + to) * (1 / (1 + dot)));
    } else {
      To(at + from);
    }
    To(at + to);
  }

  // From the left of the line's end round to its right.
  void Cap(Point at, Point direction) {
    const Point left = Left(direction);
    if (pen_.cap == CAIRO_LINE_CAP_ROUND) return Arc(at, left, -std::numbers::pi);
    if (pen_.cap == CAIRO_LINE_CAP_SQUARE) {
      To(at + left + direction * half_);
      To(at - left + direction * half_);
    }
    To(at - left);
  }

  // A subpath of one point shows as a disc where its caps are round, and as nothing else, as with Cairo. The disc
  // winds as the outlines do, the other way from the angles: along the left side, and back along the right.
  void Spot(Point at) {
    if (pen_.cap != CAIRO_LINE_CAP_ROUND) return;
    To(at + Point{half_, 0});
    Arc(at, {half_, 0}, -2 * std::numbers::pi);
    Close();
  }

  Polygons& into_;
  const double tolerance_;
  const Pen& pen_;
  const double half_;
  std::vector<Point> along_;
  std::vector<double> lengths_;
};

Filler& Filler::Shared() {
  static Filler filler;
  return filler;
}

std::optional<Filler::Straight> Filler::Into(cairo_t* cr) {
  cairo_surface_t* surface = cairo_get_group_target(cr);
  if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE || cairo_get_operator(cr) != CAIRO_OPERATOR_OVER ||
      cairo_get_antialias(cr) == CAIRO_ANTIALIAS_NONE) {
    return std::nullopt;
  }
  const cairo_format_t format = cairo_image_surface_get_format(surface);
  double scaleX = 1, scaleY = 1, offsetX = 0, offsetY = 0;
  cairo_surface_get_device_scale(surface, &scaleX, &scaleY);
  cairo_surface_get_device_offset(surface, &offsetX, &offsetY);
  if ((format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) || scaleX != 1 || scaleY != 1 ||
      offsetX != std::round(offsetX) || offsetY != std::round(offsetY)) {
    return std::nullopt;
  }

  // The clip, in device coordinates, as long as it is one upright rectangle.
  cairo_matrix_t user;
  cairo_get_matrix(cr, &user);
  cairo_identity_matrix(cr);
  cairo_rectangle_list_t* clip = cairo_copy_clip_rectangle_list(cr);
  cairo_set_matrix(cr, &user);
  const bool plain = clip->status == CAIRO_STATUS_SUCCESS && clip->num_rectangles <= 1;
  const cairo_rectangle_t box = plain && clip->num_rectangles == 1 ? clip->rectangles[0] : cairo_rectangle_t{};
  cairo_rectangle_list_destroy(clip);
  if (!plain) return std::nullopt;
  const auto whole = [](double value) { return value == std::round(value); };
  if (!whole(box.x) || !whole(box.y) || !whole(box.width) || !whole(box.height)) return std::nullopt;

  cairo_surface_flush(surface);
  Straight straight;
  straight.matrix = Matrix{user.xx, user.yx, user.xy, user.yy, user.x0 + offsetX, user.y0 + offsetY};
  Target& target = straight.target;
  target.pixels = cairo_image_surface_get_data(surface);
  target.stride = cairo_image_surface_get_stride(surface);
  target.area = {std::max(0, int(box.x + offsetX)), std::max(0, int(box.y + offsetY)),
                 std::min(cairo_image_surface_get_width(surface), int(box.x + box.width + offsetX)),
                 std::min(cairo_image_surface_get_height(surface), int(box.y + box.height + offsetY))};
  if (!target.pixels) return std::nullopt;
  return straight;
}

void Filler::AddEdge(Point from, Point to) {
  // Far beyond any bitmap an outline is bent a little, so that every pixel lies well within an int.
  const auto near = [](double value) { return std::clamp(value, -Far, Far); };
  if (!std::isfinite(from.x + from.y + to.x + to.y)) {
    broken_ = true;
    return;
  }
  if (from.y != to.y) edges_.push_back({near(from.x), near(from.y), near(to.x), near(to.y)});
}

void Filler::AddPath(std::span<const cairo_path_data_t> path, const Matrix& matrix, double tolerance) {
  Point start, last;
  const auto close = [&] {
    AddEdge(last, start);
    last = start;
  };
  Walk(
      path, matrix, tolerance,
      [&](Point p) {
        close();
        start = last = p;
      },
      [&](Point p) {
        AddEdge(last, p);
        last = p;
      },
      close);
  close();
}

std::optional<double> Filler::ToleranceWithin(const Matrix& matrix, double tolerance) {
  const double stretch = MostStretch(matrix);
  if (!(stretch > 1e-9) || !std::isfinite(stretch)) return std::nullopt;
  return tolerance / stretch;
}

void Filler::Stroke(std::span<const cairo_path_data_t> path, double tolerance, const Pen& pen, Polygons& into) {
  into.points.clear();
  into.ends.clear();
  if (!(pen.width > 0)) return;
  lines_.clear();
  Walk(
      path, Matrix{}, tolerance, [&](Point p) { lines_.push_back({{p}}); },
      [&](Point p) { lines_.back().points.push_back(p); }, [&] { lines_.back().closed = true; });
  if (!pen.dashes.empty()) Dash(pen.dashes, pen.dashOffset);
  Outline outline(into, tolerance, pen);
  for (Polyline& line : lines_) outline.Stroke(std::move(line.points), line.closed);
}

void Filler::Flatten(std::span<const cairo_path_data_t> path, double tolerance, Polygons& into) {
  into.points.clear();
  into.ends.clear();
  Walk(
      path, Matrix{}, tolerance,
      [&](Point p) {
        into.End();
        into.points.push_back(p);
      },
      [&](Point p) { into.points.push_back(p); }, [] {});
  into.End();
}

void Filler::AddPolygons(const Polygons& polygons, const Matrix& matrix) {
  size_t start = 0;
  for (const size_t end : polygons.ends) {
    const Point first = matrix.Apply(polygons.points[start]);
    Point last = first;
    for (size_t i = start + 1; i < end; ++i) {
      const Point next = matrix.Apply(polygons.points[i]);
      AddEdge(last, next);
      last = next;
    }
    AddEdge(last, first);
    start = end;
  }
}

void Filler::AddStroke(std::span<const cairo_path_data_t> path, const Matrix& matrix, double tolerance,
                       const Pen& pen) {
  // The outline is made where the pen is round, so curves are flattened there to what strays as little in pixels.
  const auto own = ToleranceWithin(matrix, tolerance);
  if (!own) return;
  Stroke(path, *own, pen, stroked_);
  AddPolygons(stroked_, matrix);
}

// Cuts the lines into the dashes that are on, each an open line of its own. Around a closed line the dashes run on
// past its start, so that a dash across it is one.
void Filler::Dash(std::span<const double> dashes, double offset) {
  double period = 0, length = 0;
  for (const double dash : dashes) period += dash;
  for (const Polyline& line : lines_) {
    for (size_t i = 1; i < line.points.size(); ++i) length += Length(line.points[i] - line.points[i - 1]);
  }
  // A pattern far finer than the line is long would make more dashes than anyone can see: the line stays solid.
  if (!(period > 0) || length / period * double(dashes.size()) > MostDashes) return;
  std::vector<Polyline> pieces;
  for (Polyline& whole : lines_) {
    std::vector<Point> line = std::move(whole.points);
    if (whole.closed && !line.empty()) line.push_back(line.front());
    // Where the line's start falls in the pattern.
    size_t dash = 0;
    double left = std::fmod(offset, period);
    if (left < 0) left += period;
    for (; left >= dashes[dash]; dash = (dash + 1) % dashes.size()) left -= dashes[dash];
    left = dashes[dash] - left;
    const size_t first = pieces.size();
    const bool onAtStart = dash % 2 == 0;
    if (onAtStart) pieces.push_back({{line.front()}});
    for (size_t i = 1; i < line.size(); ++i) {
      const Point from = line[i - 1], to = line[i];
      const double span = Length(to - from);
      double done = 0;
      // Each dash that ends within the segment.
      for (; span - done > left; dash = (dash + 1) % dashes.size(), left = dashes[dash]) {
        done += left;
        const Point at = from + (to - from) * (done / span);
        if (dash % 2 == 0) {
          pieces.back().points.push_back(at);
        } else {
          pieces.push_back({{at}});
        }
      }
      left -= span - done;
      if (dash % 2 == 0) pieces.back().points.push_back(to);
    }
    // A dash that is on across a closed line's start is one dash.
    if (whole.closed && onAtStart && dash % 2 == 0 && pieces.size() - first > 1) {
      std::vector<Point>& last = pieces.back().points;
      last.insert(last.end(), pieces[first].points.begin() + 1, pieces[first].points.end());
      pieces[first].points = std::move(last);
      pieces.pop_back();
    }
  }
  lines_ = std::move(pieces);
}

inline void Filler::Touch(int row, int from, int to) {
  uint64_t* words = touched_.data() + size_t(row - bandTop_) * size_t(wordsPerRow_);
  const int first = from / BlockWidth, last = to / BlockWidth;
  if (last - first <= 1) {
    // A pixel or two, as most pieces of an edge touch.
    words[first / 64] |= uint64_t{1} << (first % 64);
    words[last / 64] |= uint64_t{1} << (last % 64);
    return;
  }
  for (int word = first / 64; word <= last / 64; ++word) {
    const int low = std::max(first - word * 64, 0), high = std::min(last - word * 64, 63);
    words[word] |= (~uint64_t{0} >> (63 - high)) & (~uint64_t{0} << low);
  }
}

// Adds a piece of an edge that lies within one pixel, of a column within the band's: the pixel takes the piece's
// height times the share of the pixel to its right, and each pixel further right its whole height.
inline void Filler::AddWithinPixel(int row, int column, double from, double to, double height, int left) {
  int32_t* cells = cells_.data() + size_t(row - bandTop_) * size_t(stride_) + (column - left);
  const int32_t cover = Fixed(height * (column + 1 - (from + to) / 2));
  cells[0] += cover;
  cells[1] += Fixed(height) - cover;
  Touch(row, column - left, column - left + 1);
}

// Adds a piece of an edge that lies within one pixel of the row: all of its height to the area's first pixel where
// it lies left of the area, nothing where it lies right.
inline void Filler::AddInPixel(int row, int column, double from, double to, double height, int left, int right) {
  if (column >= right) return;
  if (column >= left) return AddWithinPixel(row, column, from, to, height, left);
  cells_[size_t(row - bandTop_) * size_t(stride_)] += Fixed(height);
  Touch(row, 0, 0);
}

// Adds a straight piece that lies within one row. The cover that it gives a pixel is its height times its mean share
// of the pixel to its right: its whole height where it lies left of the pixel, and nothing where it lies right. Each
// cell takes the difference between the cover of its pixel and of the one before, so that the cover of a pixel comes
// to the same, to the last unit, wherever the area begins.
void Filler::AddToRow(int row, double from, double to, double height, int left, int right) {
  int32_t* cells = cells_.data() + size_t(row - bandTop_) * size_t(stride_);
  if (from > to) std::swap(from, to);
  if (to <= left) {
    cells[0] += Fixed(height);
    return Touch(row, 0, 0);
  }
  if (from >= right) return;
  const int first = Floor(std::max<double>(from, left));
  if (from >= left && to <= first + 1) return AddWithinPixel(row, first, from, to, height, left);
  const int last = std::min(right - 1, std::max(first, Ceil(to) - 1));
  const double perColumn = height / (to - from);
  int32_t before = 0;
  for (int column = first; column <= last; ++column) {
    double cover = 0;
    if (column >= from && column + 1 <= to) {
      // A pixel that the piece crosses from side to side.
      cover = perColumn * ((column - from) + 0.5);
    } else {
      const double start = std::clamp<double>(column, from, to), end = std::clamp<double>(column + 1, from, to);
      cover = perColumn * ((start - from) + (end - start) * (column + 1 - (start + end) / 2));
    }
    cells[column - left] += Fixed(cover) - before;
    before = Fixed(cover);
  }
  cells[last + 1 - left] += Fixed(height) - before;
  Touch(row, first - left, last + 1 - left);
}

void Filler::Accumulate(const Edge& edge, int left, int right, int top, int bottom) {
  double x0 = edge.x0, y0 = edge.y0, x1 = edge.x1, y1 = edge.y1, sign = 1;
  if (y0 > y1) {
    std::swap(x0, x1);
    std::swap(y0, y1);
    sign = -1;
  }
  const double from = std::max<double>(y0, top), to = std::min<double>(y1, bottom);
  if (from >= to) return;
  const double slope = (x1 - x0) / (y1 - y0);
  int row = Floor(from);
  // Where the edge crosses the top of each row, and the pixel there: the same wherever the band begins.
  double startX = x0 + (from - y0) * slope;
  int column = Floor(startX);  // within an int, as every edge is
  for (; row < to; ++row) {
    const double start = std::max<double>(from, row), end = std::min<double>(to, row + 1);
    const double endX = x0 + (end - y0) * slope;
    const int other = Floor(endX);
    const double height = (end - start) * sign;
    if (column == other) {
      // Within one pixel, as most pieces of an edge are.
      AddInPixel(row, column, startX, endX, height, left, right);
    } else if (std::abs(column - other) == 1) {
      // Across one side of a pixel: a piece within each of the two, whatever part of them the area holds.
      const int side = std::max(column, other);
      const double before = height * ((side - startX) / (endX - startX));
      AddInPixel(row, column, startX, side, before, left, right);
      AddInPixel(row, other, side, endX, height - before, left, right);
    } else {
      AddToRow(row, startX, endX, height, left, right);
    }
    // The next row's top is this one's bottom.
    startX = endX;
    column = other;
  }
}

namespace {

// Four pixels at a store, which the compiler does not make of a loop of one at a time.
void Fill(uint32_t* from, uint32_t* to, uint32_t value) {
  const std::array<uint32_t, 4> four{value, value, value, value};
  for (; to - from >= 4; from += 4) std::memcpy(from, four.data(), sizeof four);
  std::fill(from, to, value);
}

// Vectors that the compiler keeps in one register each. Four pixels are eight 16-bit lanes: each lane holds a
// channel in its low byte, or two, of which the product with a share fits the lane.
using Lanes = uint16_t __attribute__((vector_size(16)));
using Words = uint32_t __attribute__((vector_size(16)));
using Ints = int32_t __attribute__((vector_size(16)));

template <class Vector, class From>
Vector As(From from) {
  Vector to;
  static_assert(sizeof to == sizeof from);
  std::memcpy(&to, &from, sizeof to);
  return to;
}

template <class Vector>
Vector Load(const void* from) {
  Vector to;
  std::memcpy(&to, from, sizeof to);
  return to;
}

// Each lane times the share in it, out of 255, rounded as `Scale` does.
Lanes Scaled(Lanes lanes, Lanes by) {
  const Lanes product = lanes * by + 0x80;
  return (product + (product >> 8)) >> 8;
}

// One share for both lanes of each of four pixels.
Lanes PerPixel(Words shares) { return As<Lanes>(shares | shares << 16); }

// Four pixels, each channel times the share in its lanes, as `Scale` does one.
Lanes ScaledPixels(Lanes pixels, Lanes by) { return Scaled(pixels & 0xff, by) | Scaled(pixels >> 8, by) << 8; }

// Premultiplied ink over a pixel, and over four: the ink, and what shows of the pixel beneath it.
uint32_t InkOver(uint32_t ink, uint32_t old) { return ink + Scale(old, 255 - (ink >> 24)); }
Lanes InkOver(Lanes ink, Lanes old) { return ink + ScaledPixels(old, 255 - PerPixel(As<Words>(ink) >> 24)); }

void Store(uint32_t* to, Lanes pixels) { std::memcpy(to, &pixels, sizeof pixels); }

// Ink over a run of pixels, four at a time.
void Blend(uint32_t* from, uint32_t* to, uint32_t ink) {
  const Lanes rest = PerPixel(Words{} + (255 - (ink >> 24)));
  const Lanes inks = As<Lanes>(Words{} + ink);
  for (; to - from >= 4; from += 4) Store(from, inks + ScaledPixels(Load<Lanes>(from), rest));
  for (; from != to; ++from) *from = InkOver(ink, *from);
}

void Paint(uint32_t* from, uint32_t* to, uint32_t source, uint32_t share) {
  if (share == 0) return;
  if (share == 255 && source >> 24 == 255) return Fill(from, to, source);
  const uint32_t ink = share == 255 ? source : Scale(source, share);
  if (to - from > 1) return Blend(from, to, ink);
  *from = InkOver(ink, *from);
}

// A colour over `count` pixels, each as covered as its own share says, four at a time.
void PaintEach(uint32_t* pixels, const uint32_t* shares, int count, uint32_t source) {
  const Lanes sources = As<Lanes>(Words{} + source);
  int done = 0;
  for (; count - done >= 4; done += 4) {
    const Lanes ink = ScaledPixels(sources, PerPixel(Load<Words>(shares + done)));
    Store(pixels + done, InkOver(ink, Load<Lanes>(pixels + done)));
  }
  for (; done < count; ++done) Paint(pixels + done, pixels + done + 1, source, shares[done]);
}

// Four lanes of cover, each added to those to its left and to what is carried in from further left.
Ints RunningSum(Ints cells, int32_t carried) {
  const Ints none{};
  cells += __builtin_shufflevector(none, cells, 0, 4, 5, 6);
  cells += __builtin_shufflevector(none, cells, 0, 1, 4, 5);
  return cells + carried;
}

// How much of each of four pixels is inside, out of 255, from the cover of its area; under the even-odd rule, a
// cover of two is outside again.
template <bool EvenOdd>
Words Shares(Ints cover) {
  Ints share = cover < 0 ? -cover : cover;
  if constexpr (EvenOdd) {
    share &= 2 * Unit - 1;
    share = share > Unit ? 2 * Unit - share : share;
  }
  share = share > Unit ? Ints{} + Unit : share;
  return As<Words>((share * 255 + Unit / 2) >> 16);
}

}  // namespace

// Hands on a row's cover from its cells, as `Rows` says: a block of pixels that edges crossed, each with its own
// share, and a run for the columns between, covered alike.
template <bool EvenOdd, class Out>
void Filler::Sweep(int row, const Out& out) {
  const size_t index = size_t(row - bandTop_);
  int32_t* cells = cells_.data() + index * size_t(stride_);
  uint64_t* words = touched_.data() + index * size_t(wordsPerRow_);
  int32_t cover = 0;
  uint32_t share = 0;
  int start = 0;  // of the columns since the last block
  for (int word = 0; word < wordsPerRow_; ++word) {
    for (uint64_t blocks = std::exchange(words[word], 0); blocks != 0; blocks &= blocks - 1) {
      const int column = (word * 64 + std::countr_zero(blocks)) * BlockWidth;
      if (share != 0 && start < column) out.run(row, start, column, share);
      std::array<uint32_t, BlockWidth> shares{};
      for (int part = 0; part < BlockWidth; part += 4) {
        const Ints sums = RunningSum(Load<Ints>(cells + column + part), cover);
        cover = sums[3];
        const Words four = Shares<EvenOdd>(sums);
        std::memcpy(shares.data() + part, &four, sizeof four);
      }
      std::fill_n(cells + column, BlockWidth, 0);
      if (column < width_) out.each(row, column, shares.data(), std::min(BlockWidth, width_ - column));
      share = shares.back();
      start = column + BlockWidth;
    }
  }
  // Past the last edge, the cover holds to the right.
  if (share != 0 && start < width_) out.run(row, start, width_, share);
}

template <class Out>
void Filler::Scan(const Area& area, bool evenOdd, const Out& out) {
  width_ = area.right - area.left;
  // The cells of a row reach one past its last pixel, and fill its last block.
  const int blocksPerRow = width_ / BlockWidth + 1;
  stride_ = blocksPerRow * BlockWidth;
  wordsPerRow_ = (blocksPerRow + 63) / 64;
  const int band = std::clamp(int(BandCells / size_t(stride_)), 1, area.bottom - area.top);
  // Each row is left as it was found once it is swept: cleared, and marked untouched.
  cells_.resize(std::max(cells_.size(), size_t(band) * size_t(stride_)), 0);
  touched_.resize(std::max(touched_.size(), size_t(band) * size_t(wordsPerRow_)), 0);
  for (bandTop_ = area.top; bandTop_ < area.bottom; bandTop_ += band) {
    const int bandBottom = std::min(area.bottom, bandTop_ + band);
    for (const Edge& edge : edges_) Accumulate(edge, area.left, area.right, bandTop_, bandBottom);
    for (int row = bandTop_; row < bandBottom; ++row) evenOdd ? Sweep<true>(row, out) : Sweep<false>(row, out);
  }
  edges_.clear();
}

// What the edges may cover within `within`, and within the clip; nothing where an outline has a point that is no
// number.
std::optional<Filler::Area> Filler::Bounds(Area within) {
  if (!masks_.empty()) {
    const Area& clip = masks_.back().area;
    within = {std::max(within.left, clip.left), std::max(within.top, clip.top), std::min(within.right, clip.right),
              std::min(within.bottom, clip.bottom)};
  }
  if (std::exchange(broken_, false)) edges_.clear();
  double minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
  for (const Edge& edge : edges_) {
    minX = std::min({minX, edge.x0, edge.x1});
    maxX = std::max({maxX, edge.x0, edge.x1});
    minY = std::min({minY, edge.y0, edge.y1});
    maxY = std::max({maxY, edge.y0, edge.y1});
  }
  if (edges_.empty()) return std::nullopt;
  const Area area{std::max(within.left, Floor(minX)), std::max(within.top, Floor(minY)),
                  std::min(within.right, Ceil(maxX)), std::min(within.bottom, Ceil(maxY))};
  if (area.left >= area.right || area.top >= area.bottom) {
    edges_.clear();
    return std::nullopt;
  }
  return area;
}

namespace {

// What a sweep hands on, to the row and columns given: `run(row, from, to, share)` for columns covered alike, and
// `each(row, from, shares, count)` for a block of them with a share each.
template <class OnRun, class OnEach>
struct Rows {
  OnRun run;
  OnEach each;
};
template <class OnRun, class OnEach>
Rows(OnRun, OnEach) -> Rows<OnRun, OnEach>;

}  // namespace

void Filler::Fill(const Target& target, const Colour& colour, bool evenOdd) {
  const auto area = Bounds(target.area);
  if (!area) return;
  if (!(colour.alpha > 0)) return edges_.clear();
  const double seen = std::min(colour.alpha, 1.0);
  const auto channel = [&](double value) { return uint32_t(std::lround(std::clamp(value, 0.0, 1.0) * seen * 255)); };
  const uint32_t alpha = uint32_t(std::lround(seen * 255));
  const uint32_t source = alpha << 24 | channel(colour.red) << 16 | channel(colour.green) << 8 | channel(colour.blue);
  const auto pixels = [&](int row) {
    return reinterpret_cast<uint32_t*>(target.pixels + ptrdiff_t(row) * target.stride) + area->left;
  };
  if (masks_.empty()) {
    return Scan(*area, evenOdd,
                Rows{[&](int row, int from, int to, uint32_t share) {
                       uint32_t* start = pixels(row);
                       Paint(start + from, start + to, source, share);
                     },
                     [&](int row, int from, const uint32_t* shares, int count) {
                       PaintEach(pixels(row) + from, shares, count, source);
                     }});
  }
  // Within a clip, each pixel's share is narrowed by how much of it the clip lets through.
  const Mask& mask = masks_.back();
  const auto each = [&](int row, int from, const uint32_t* shares, int count) {
    const uint8_t* clip = mask.Row(row) + (area->left - mask.area.left) + from;
    std::array<uint32_t, BlockWidth> narrowed{};
    for (int done = 0; done < count; done += BlockWidth) {
      const int part = std::min(BlockWidth, count - done);
      for (int i = 0; i < part; ++i) narrowed[size_t(i)] = Scale(shares[done + i], clip[done + i]);
      PaintEach(pixels(row) + from + done, narrowed.data(), part, source);
    }
  };
  Scan(*area, evenOdd,
       Rows{[&](int row, int from, int to, uint32_t share) {
              std::array<uint32_t, BlockWidth> alike{};
              alike.fill(share);
              for (int column = from; column < to; column += BlockWidth) {
                each(row, column, alike.data(), std::min(BlockWidth, to - column));
              }
            },
            each});
}

void Filler::Clip(const Target& target, bool evenOdd) {
  const Mask* outer = masks_.empty() ? nullptr : &masks_.back();
  Mask mask;
  if (const auto area = Bounds(target.area)) {
    mask.area = *area;
    mask.cover.assign(size_t(area->right - area->left) * size_t(area->bottom - area->top), 0);
    const auto put = [&](int row, int column, uint32_t share) {
      const uint8_t* within = outer ? outer->Row(row) + (area->left - outer->area.left) : nullptr;
      mask.Row(row)[column] = uint8_t(within ? Scale(share, within[column]) : share);
    };
    Scan(*area, evenOdd,
         Rows{[&](int row, int from, int to, uint32_t share) {
                for (int column = from; column < to; ++column) put(row, column, share);
              },
              [&](int row, int from, const uint32_t* shares, int count) {
                for (int i = 0; i < count; ++i) put(row, from + i, shares[i]);
              }});
  }
  masks_.push_back(std::move(mask));
}

void Filler::Over(const Target& target, const Bitmap& bitmap, int x, int y, uint32_t alpha) {
  const int left = std::max(target.area.left, x), right = std::min(target.area.right, x + bitmap.width);
  const int top = std::max(target.area.top, y), bottom = std::min(target.area.bottom, y + bitmap.height);
  const Lanes by = Lanes{} + uint16_t(alpha);
  for (int row = top; row < bottom; ++row) {
    const auto* from =
        reinterpret_cast<const uint32_t*>(bitmap.pixels + ptrdiff_t(row - y) * bitmap.stride) + (left - x);
    auto* to = reinterpret_cast<uint32_t*>(target.pixels + ptrdiff_t(row) * target.stride) + left;
    int column = 0;
    for (; right - left - column >= 4; column += 4) {
      const Lanes ink = Load<Lanes>(from + column);
      Store(to + column, InkOver(alpha == 255 ? ink : ScaledPixels(ink, by), Load<Lanes>(to + column)));
    }
    for (; column < right - left; ++column) {
      to[column] = InkOver(alpha == 255 ? from[column] : Scale(from[column], alpha), to[column]);
    }
  }
}

void Filler::Unclip() {
  if (!masks_.empty()) masks_.pop_back();
}

}  // namespace pembrin
