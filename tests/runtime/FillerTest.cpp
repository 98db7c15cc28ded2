/*
 * Measures the pixels that Filler paints against exact areas where geometry can give them, and
 * against Cairo's own painting for blending, clipping and strokes. Outlines come in as Cairo path
 * data, made by hand from polygons or copied from a Cairo context that serves only to record the
 * path. They are added to a Filler, which then clips or fills into a Target that points straight
 * at a Canvas's pixels, and those are read back. Where coverage is measured the colour is solid
 * black, since alpha then is the coverage.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <regex>
#include <sstream>
#include "runtime/paint/Filler.h"

#include "support/Pixels.h"

namespace pembrin {
namespace {

constexpr int Size = 48;

using Polygon = std::vector<Point>;

// The area of the part of a polygon that lies in the pixel at (x, y): the polygon cut by each side of the pixel in
// turn, and measured.
double AreaInPixel(Polygon polygon, int x, int y) {
  // Walks the edges, keeping the corners that are inside and adding a point wherever an edge
  // changes sides. The result replaces the polygon, so each cut works on what the one before has
  // left.
  const auto cut = [&](auto inside, auto crossing) {
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
      const Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
      if (inside(a)) kept.push_back(a);
      // Asked for only when an edge has one end on each side, so the divisions in alongX and
      // alongY are not by zero.
      if (inside(a) != inside(b)) kept.push_back(crossing(a, b));
    }
    polygon = kept;
  };
  const auto alongX = [](double at) {
    return [at](Point a, Point b) { return Point{at, a.y + (b.y - a.y) * (at - a.x) / (b.x - a.x)}; };
  };
  const auto alongY = [](double at) {
    return [at](Point a, Point b) { return Point{a.x + (b.x - a.x) * (at - a.y) / (b.y - a.y), at}; };
  };
  cut([x](Point p) { return p.x >= x; }, alongX(x));
  cut([x](Point p) { return p.x <= x + 1; }, alongX(x + 1));
  cut([y](Point p) { return p.y >= y; }, alongY(y));
  cut([y](Point p) { return p.y <= y + 1; }, alongY(y + 1));
  // The shoelace sum gives twice the area, with a sign that tells the winding; the sign is
  // dropped, so either winding will do. A polygon cut away entirely sums to 0.
  double twice = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::abs(twice) / 2;
}

std::vector<cairo_path_data_t> PathOf(const std::vector<Polygon>& polygons) {
  std::vector<cairo_path_data_t> path;
  for (const Polygon& polygon : polygons) {
    for (size_t i = 0; i < polygon.size(); ++i) {
      cairo_path_data_t header{}, point{};
      // A length in Cairo's path data counts the header itself: 2 for a header and one point, 1
      // for a close, which has no point.
      header.header = {i == 0 ? CAIRO_PATH_MOVE_TO : CAIRO_PATH_LINE_TO, 2};
      point.point = {polygon[i].x, polygon[i].y};
      path.push_back(header);
      path.push_back(point);
    }
    cairo_path_data_t close{};
    close.header = {CAIRO_PATH_CLOSE_PATH, 1};
    path.push_back(close);
  }
  return path;
}

// The area becomes edges, not a size: {17, 20, 9, 28} gives 17, 20, 26, 48. The target points into
// the canvas, which must outlive it.
Filler::Target TargetOf(const Canvas& canvas, Rect area = {0, 0, Size, Size}) {
  return {cairo_image_surface_get_data(canvas.Surface()),
          cairo_image_surface_get_stride(canvas.Surface()),
          {int(area.x), int(area.y), int(area.Right()), int(area.Bottom())}};
}

// Where the line through a and b meets the one through c and d. For (0, 0), (2, 2), (2, 0), (0,
// 2), t = 4 / 8 and the point is (1, 1). Parallel lines would divide by zero.
Point Crossing(Point a, Point b, Point c, Point d) {
  const double t =
      ((c.x - a.x) * (d.y - c.y) - (c.y - a.y) * (d.x - c.x)) / ((b.x - a.x) * (d.y - c.y) - (b.y - a.y) * (d.x - c.x));
  return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
}

TEST(Filler, CoversEachPixelByTheShareOfItThatLiesInside) {
  struct Case {
    const char* what;
    std::vector<Polygon> outline;
    bool evenOdd;
    std::vector<Polygon> inside, holes;  // what it covers, as pieces that do not overlap, and what it leaves out
    std::optional<Point> crossing;       // where two of its edges cross in one pixel, which is not told apart
  };
  const Polygon square{{8.3, 6.6}, {40.1, 9.2}, {37.4, 41.7}, {5.8, 38.1}};
  const Polygon inner{{16.5, 15.2}, {28.9, 17.4}, {27.2, 30.8}, {15.1, 29.5}};
  // Wound against the square, so the windings inside it add up to 0 and it is a hole to both
  // rules.
  const Polygon innerBackwards(inner.rbegin(), inner.rend());
  const Polygon sliver{{2.2, 20.1}, {46.5, 23.4}, {46.5, 23.9}, {2.2, 20.5}};
  const Polygon steep{{20.5, 1.2}, {23.9, 46.8}, {19.6, 46.8}};
  const Polygon beyond{{-9.3, 24.2}, {24.6, -7.1}, {57.9, 24.8}, {23.8, 58.4}};
  // Two triangles wound opposite ways, where the outline crosses itself.
  const Point a{6.3, 5.8}, b{42.6, 41.2}, c{41.9, 6.4}, d{5.7, 42.3}, middle = Crossing(a, b, c, d);
  const Polygon bow{a, b, c, d};
  // These outlines wind round no point more than once, so both fill rules must give the same
  // picture.
  for (const bool evenOdd : {false, true}) {
    for (const Case& test : std::vector<Case>{
             {"a turned square", {square}, evenOdd, {square}, {}, {}},
             {"a thin, nearly level sliver", {sliver}, evenOdd, {sliver}, {}, {}},
             {"a steep triangle", {steep}, evenOdd, {steep}, {}, {}},
             {"reaching past every side of the bitmap", {beyond}, evenOdd, {beyond}, {}, {}},
             {"a bow that crosses itself", {bow}, evenOdd, {{middle, b, c}, {middle, d, a}}, {}, middle},
             {"a hole wound the other way", {square, innerBackwards}, evenOdd, {square}, {inner}, {}},
         }) {
      Canvas canvas(Size, Size, Canvas::Transparent);
      Filler filler;
      filler.AddPath(PathOf(test.outline), Matrix{}, 0.1);
      filler.Fill(TargetOf(canvas), {0, 0, 0, 1}, test.evenOdd);
      int worst = 0;
      for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
          if (test.crossing && std::abs(x + 0.5 - test.crossing->x) < 1.5 &&
              std::abs(y + 0.5 - test.crossing->y) < 1.5) {
            continue;
          }
          double share = 0;
          for (const Polygon& part : test.inside) share += AreaInPixel(part, x, y);
          for (const Polygon& hole : test.holes) share -= AreaInPixel(hole, x, y);
          // Alpha is the top byte. A pixel half covered should hold lround(127.5) = 128, and 127
          // or 129 still pass.
          worst = std::max(worst, std::abs(int(canvas.Row(y)[x] >> 24) - int(std::lround(share * 255))));
        }
      }
      EXPECT_LE(worst, 1) << test.what << (evenOdd ? ", even-odd" : "");
    }
  }
  // A hole wound the same way is a hole to the even-odd rule alone.
  for (const bool evenOdd : {false, true}) {
    Canvas canvas(Size, Size, Canvas::Transparent);
    Filler filler;
    filler.AddPath(PathOf({square, inner}), Matrix{}, 0.1);
    filler.Fill(TargetOf(canvas), {0, 0, 0, 1}, evenOdd);
    // The pixel lies inside both outlines, wound the same way: a winding of 2 is not zero, but it
    // is even.
    EXPECT_EQ(canvas.Row(23)[22] >> 24, evenOdd ? 0 : 255);
  }
}

TEST(Filler, BlendsItsColourOverWhatIsThereAsCairoDoes) {
  // Half of each pixel of a column covered, in a colour half seen, over a solid one.
  for (const auto& [format, background] : {std::pair{Canvas::Solid, 0x2040c0u}, {Canvas::Transparent, 0x80102060u}}) {
    Canvas ours(Size, Size, format), cairos(Size, Size, format);
    for (const Canvas* canvas : {&ours, &cairos}) {
      for (int y = 0; y < Size; ++y) std::fill_n(canvas->Row(y), Size, background);
      // The pixels were written behind Cairo's back, and it must be told before it draws on them.
      cairo_surface_mark_dirty(canvas->Surface());
    }
    // Column 10 is half covered and the colour half opaque, so a quarter of the colour goes over
    // the background there; columns 11 to 29 take half.
    const std::vector<Polygon> stripe{{{10.5, 0}, {30, 0}, {30, Size}, {10.5, Size}}};
    Filler filler;
    filler.AddPath(PathOf(stripe), Matrix{}, 0.1);
    filler.Fill(TargetOf(ours), {0.9, 0.6, 0.1, 0.5}, false);
    {
      const Pen pen(cairos);
      cairo_rectangle(pen, 10.5, 0, 19.5, Size);
      cairo_set_source_rgba(pen, 0.9, 0.6, 0.1, 0.5);
      cairo_fill(pen);
    }
    // Cairo may hold back drawing until a flush, so the pixels are read only after it.
    cairo_surface_flush(cairos.Surface());
    for (int x = 0; x < Size; ++x) {
      EXPECT_LE(ChannelDifference(ours.Row(7)[x], cairos.Row(7)[x]), 1) << std::hex << ours.Row(7)[x] << " at " << x;
    }
  }
}

// Adds a path written as "M x y", "L x y", "C x1 y1 x2 y2 x y" and "Z".
void AddPathOf(cairo_t* cr, const std::string& text) {
  // Spaces around the letters let the stream split "40L24" into 40, L and 24.
  std::istringstream words(std::regex_replace(text, std::regex("([MLCZ])"), " $1 "));
  std::string word;
  while (words >> word) {
    std::array<double, 6> numbers{};
    for (size_t i = 0; i < (word == "C" ? 6 : word == "Z" ? 0 : 2); ++i) words >> numbers[i];
    const auto [x1, y1, x2, y2, x3, y3] = numbers;
    if (word == "M") cairo_move_to(cr, x1, y1);
    if (word == "L") cairo_line_to(cr, x1, y1);
    if (word == "C") cairo_curve_to(cr, x1, y1, x2, y2, x3, y3);
    if (word == "Z") cairo_close_path(cr);
  }
}

TEST(Filler, PaintsOnlyWithinItsClipsAsCairoDoes) {
  const char* disc = "M40 24C40 33 33 40 24 40C15 40 8 33 8 24C8 15 15 8 24 8C33 8 40 15 40 24Z";
  const char* half = "M0 0L24.5 0L24.5 48L0 48Z";
  const char* everything = "M-10 -10L60 -10L60 60L-10 60Z";
  Canvas theirs(Size, Size, Canvas::Transparent), ours(Size, Size, Canvas::Transparent);
  {
    const Pen pen(theirs);
    for (const char* clip : {disc, half}) {
      AddPathOf(pen, clip);
      cairo_clip(pen);
    }
    AddPathOf(pen, everything);
    cairo_fill(pen);
  }
  cairo_surface_flush(theirs.Surface());
  const Pen pen(ours);
  const auto add = [&](Filler& filler, const char* path) {
    AddPathOf(pen, path);
    // Cairo's copy must be freed by cairo_path_destroy, and the context's path is emptied
    // afterwards, or the next copy would hold this outline as well.
    const std::unique_ptr<cairo_path_t, void (*)(cairo_path_t*)> copy(cairo_copy_path(pen), cairo_path_destroy);
    cairo_new_path(pen);
    filler.AddPath({copy->data, size_t(copy->num_data)}, Matrix{}, 0.1);
  };
  Filler filler;
  for (const char* clip : {disc, half}) {
    add(filler, clip);
    // Clip takes up the outline added just before it. Were the disc still there beside the half,
    // the second clip would let all of the disc through.
    filler.Clip(TargetOf(ours), false);
  }
  add(filler, everything);
  filler.Fill(TargetOf(ours), {0, 0, 0, 1}, false);
  int worst = 0;
  for (int y = 0; y < Size; ++y) {
    for (int x = 0; x < Size; ++x) worst = std::max(worst, ChannelDifference(ours.Row(y)[x], theirs.Row(y)[x]));
  }
  EXPECT_LE(worst, CairoSampling);
  EXPECT_EQ(ours.Row(24)[30] >> 24, 0U) << "outside the second clip";
  // The edge at 24.5 halves column 24, and half of 255 rounds to 128.
  EXPECT_EQ(ours.Row(24)[24] >> 24, 128U) << "half within the second clip";

  // Without its clips, a fill paints everywhere again.
  filler.Unclip();
  // Called once for each Clip above. The corner pixel checked below lies outside the disc, so it
  // shows that both are gone.
  filler.Unclip();
  add(filler, everything);
  filler.Fill(TargetOf(ours), {0, 0, 0, 1}, false);
  EXPECT_EQ(ours.Row(1)[1] >> 24, 255U);
}

TEST(Filler, PaintsTheSamePixelsWhereverTheTargetIsCut) {
  // The painter repaints only the damaged part of a drawing, so a part must come out as it would in the whole.
  const std::vector<Polygon> shape{{{3.3, 9.1}, {44.2, 2.7}, {30.6, 45.9}}, {{20.1, 1.4}, {46.3, 30.2}, {6.7, 40.3}}};
  Canvas whole(Size, Size, Canvas::Transparent), pieces(Size, Size, Canvas::Transparent);
  Filler filler;
  filler.AddPath(PathOf(shape), Matrix{}, 0.1);
  filler.Fill(TargetOf(whole), {0.2, 0.3, 0.9, 1}, false);
  // The four pieces tile the bitmap without overlap, so each pixel is painted once and must match
  // exactly, with no allowance.
  for (const Rect& piece : {Rect{0, 0, 17, 48}, Rect{17, 0, 31, 20}, Rect{17, 20, 9, 28}, Rect{26, 20, 22, 28}}) {
    filler.AddPath(PathOf(shape), Matrix{}, 0.1);
    filler.Fill(TargetOf(pieces, piece), {0.2, 0.3, 0.9, 1}, false);
  }
  for (int y = 0; y < Size; ++y) {
    for (int x = 0; x < Size; ++x) ASSERT_EQ(whole.Row(y)[x], pieces.Row(y)[x]) << x << ", " << y;
  }
}

TEST(Filler, PaintsWhatLiesFarBeyondTheBitmapAndNothingWhereAPointIsNoNumber) {
  const double far = 1e12, none = std::nan("");
  // The huge triangle encloses the whole bitmap. In the others, a single corner that is NaN or
  // infinite must leave the checked pixel bare, for the fill and the stroke alike.
  for (const auto& [outline, covered] : std::vector<std::pair<Polygon, uint32_t>>{
           {{{-far, -far}, {far, -far}, {0, far}}, 255},
           {{{40, 3}, {none, 40}, {3, 40}}, 0},
           {{{40, 3}, {INFINITY, 40}, {3, 40}}, 0},
       }) {
    Canvas canvas(Size, Size, Canvas::Transparent);
    Filler filler;
    filler.AddPath(PathOf({outline}), Matrix{}, 0.1);
    filler.AddStroke(PathOf({outline}), Matrix{}, 0.1, {});
    filler.Fill(TargetOf(canvas), {0, 0, 0, 1}, false);
    EXPECT_EQ(canvas.Row(30)[20] >> 24, covered) << outline[1].x;
  }
}

TEST(Filler, StrokesAsCairoDoes) {
  struct Case {
    const char* what;
    const char* path;  // lines and curves in Cairo's own calls, as below
    Filler::Pen pen;
    Matrix matrix;
    bool crosses = false;  // where the stroke crosses itself, a pixel that both sides cross is not told apart
  };
  // Unequal scales of 1.25 and 0.7 turn the round pen into an ellipse, so widening the path after
  // transforming it would not match.
  const Matrix turned = Matrix::Of({30, 34}, {1.25, 0.7}, 25) * Matrix{1, 0, 0, 1, -32, -32};
  // A dash of length 0 with round caps is a dot. The offset of 3.5 into `dots` starts inside the
  // first gap of 6, with 2.5 to go.
  const std::vector<double> dashes{7, 3}, dots{0, 6, 5, 4};
  // The sharp corner's mitre would be about 2.3 pen widths long, over its limit of 2, so it is
  // bevelled; the mitred corners need about 2.1, under 4. Round the closed square, 160 long, the
  // dashes repeat every 10 from an offset of 2, so the last dash has 2 drawn when it reaches the
  // start and goes on for 5 more.
  for (const Case& test : std::vector<Case>{
           {"mitred corners", "M8 40L24 10L40 40L56 12", {5, 4, CAIRO_LINE_CAP_BUTT, CAIRO_LINE_JOIN_MITER}, {}},
           {"round corners and ends",
            "M8 40L24 10L40 40L56 12",
            {5, 4, CAIRO_LINE_CAP_ROUND, CAIRO_LINE_JOIN_ROUND},
            {}},
           {"bevelled corners, square ends",
            "M8 40L24 10L40 40L56 12",
            {5, 4, CAIRO_LINE_CAP_SQUARE, CAIRO_LINE_JOIN_BEVEL},
            {}},
           {"a corner too sharp to mitre", "M10 54L32 8L54 54", {6, 2, CAIRO_LINE_CAP_BUTT, CAIRO_LINE_JOIN_MITER}, {}},
           {"a closed square", "M12 12L52 12L52 52L12 52Z", {6, 4, CAIRO_LINE_CAP_BUTT, CAIRO_LINE_JOIN_MITER}, {}},
           {"a ring of curves",
            "M52 32C52 43 43 52 32 52C21 52 12 43 12 32C12 21 21 12 32 12C43 12 52 21 52 32Z",
            {3, 4, CAIRO_LINE_CAP_BUTT, CAIRO_LINE_JOIN_MITER},
            {}},
           {"a line that turns back", "M10 32L50 32L20 33", {4, 4, CAIRO_LINE_CAP_ROUND, CAIRO_LINE_JOIN_ROUND}, {}},
           {"a round dot", "M32.3 31.6L32.3 31.6", {10, 4, CAIRO_LINE_CAP_ROUND, CAIRO_LINE_JOIN_ROUND}, {}},
           {"a pen stretched and turned",
            "M8 40L24 10L40 40L56 12",
            {5, 4, CAIRO_LINE_CAP_ROUND, CAIRO_LINE_JOIN_ROUND},
            turned},
           {"curves under a stretched pen",
            "M8 50C8 10 56 10 56 50",
            {4, 4, CAIRO_LINE_CAP_BUTT, CAIRO_LINE_JOIN_MITER},
            turned},
           {"lines that cross",
            "M10 12L54 50M10 52L52 10",
            {5, 4, CAIRO_LINE_CAP_ROUND, CAIRO_LINE_JOIN_ROUND},
            {},
            true},
           // A dash shorter about a sharp corner than its width: the sides of the stroke cross within it.
           {"dashes round a corner",
            "M8 40L24 10L40 40L56 12",
            {4, 4, CAIRO_LINE_CAP_BUTT, CAIRO_LINE_JOIN_MITER, dashes, 0},
            {},
            true},
           {"round dots and dashes, from an offset",
            "M8 50C8 10 56 10 56 50",
            {4, 4, CAIRO_LINE_CAP_ROUND, CAIRO_LINE_JOIN_ROUND, dots, 3.5},
            turned},
           {"dashes round a closed square, one across its start",
            "M12 12L52 12L52 52L12 52Z",
            {5, 4, CAIRO_LINE_CAP_BUTT, CAIRO_LINE_JOIN_MITER, dashes, 2},
            {}},
       }) {
    const Canvas theirs = PaintedCanvas(64, test.matrix, 0.1, [&](cairo_t* cr) {
      AddPathOf(cr, test.path);
      cairo_set_line_width(cr, test.pen.width);
      cairo_set_miter_limit(cr, test.pen.miterLimit);
      cairo_set_line_cap(cr, cairo_line_cap_t(test.pen.cap));
      cairo_set_line_join(cr, cairo_line_join_t(test.pen.join));
      cairo_set_dash(cr, test.pen.dashes.data(), int(test.pen.dashes.size()), test.pen.dashOffset);
      cairo_stroke(cr);
    });
    Canvas ours(64, 64, Canvas::Transparent);
    {
      const Pen pen(ours);
      AddPathOf(pen, test.path);
      const std::unique_ptr<cairo_path_t, void (*)(cairo_path_t*)> path(cairo_copy_path(pen), cairo_path_destroy);
      Filler filler;
      // The path is copied untransformed and the matrix is given apart, for the pen's shape must
      // go through it as well.
      filler.AddStroke({path->data, size_t(path->num_data)}, test.matrix, 0.1, test.pen);
      filler.Fill(TargetOf(ours, {0, 0, 64, 64}), {0, 0, 0, 1}, false);
    }
    int worst = 0;
    double ink = 0, theirInk = 0;
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        worst = std::max(worst, ChannelDifference(ours.Row(y)[x], theirs.Row(y)[x]));
        ink += ours.Row(y)[x] >> 24;
        theirInk += theirs.Row(y)[x] >> 24;
      }
    }
    // Alpha is summed, so this asks for the worth of 40 solid pixels. The round dot, about 78
    // pixels in area, comes closest to that.
    EXPECT_GT(theirInk, 255 * 40) << test.what;
    // No holes, nor edges doubled: as much ink as Cairo's within a hundredth (a few thousandths, measured).
    EXPECT_NEAR(ink / theirInk, 1, 0.01) << test.what;
    if (!test.crosses) {
      EXPECT_LE(worst, CairoSampling) << test.what;
    }
  }
}

}  // namespace
}  // namespace pembrin
