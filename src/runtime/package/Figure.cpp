#include "runtime/package/Figure.h"

#include <cairo.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>
#include <string>

#include "format/SvgNumbers.h"
#include "runtime/paint/Canvas.h"

namespace pembrin {
namespace {

using Numbers = SvgNumbers;

// A text that is one number and nothing else.
std::optional<double> ReadNumber(std::string_view text) {
  Numbers numbers(text);
  const auto value = numbers.Number();
  return value && numbers.AtEnd() ? value : std::nullopt;
}

std::optional<Matrix> ReadTransform(std::string_view text) {
  const auto matrix = ReadSvgTransform(text);
  // Cairo refuses a matrix that it cannot invert, and then paints nothing more on the whole canvas.
  if (!matrix || matrix->Flat() || !std::isfinite(matrix->tx) || !std::isfinite(matrix->ty)) return std::nullopt;
  return matrix;
}

std::optional<Figure::Colour> ReadColour(std::string_view text, const Figure::Colour& current) {
  if (text == "currentColor") return current;
  if (text.empty() || text[0] != '#' || (text.size() != 4 && text.size() != 7)) return std::nullopt;
  unsigned value = 0;
  if (std::from_chars(text.data() + 1, text.data() + text.size(), value, 16).ptr != text.data() + text.size()) {
    return std::nullopt;
  }
  if (text.size() == 4) {
    const auto twice = [](unsigned digit) { return digit * 17; };
    value = twice(value >> 8 & 15) << 16 | twice(value >> 4 & 15) << 8 | twice(value & 15);
  }
  return Figure::Colour{(value >> 16 & 255) / 255.0, (value >> 8 & 255) / 255.0, (value & 255) / 255.0, 1};
}

/// A path in cairo's form, made from SVG's commands.
class PathBuilder {
 public:
  explicit PathBuilder(std::vector<cairo_path_data_t>& data) : data_(data) {}

  void MoveTo(Point p) {
    Add(CAIRO_PATH_MOVE_TO, {p});
    start_ = current_ = p;
    open_ = true;
  }
  void LineTo(Point p) {
    Begin();
    Add(CAIRO_PATH_LINE_TO, {p});
    current_ = p;
  }
  void CurveTo(Point c1, Point c2, Point p) {
    Begin();
    Add(CAIRO_PATH_CURVE_TO, {c1, c2, p});
    current_ = p;
  }
  void Close() {
    if (!open_) return;
    Add(CAIRO_PATH_CLOSE_PATH, {});
    current_ = start_;
    open_ = false;
  }
  /// SVG's elliptical arc to `to`, as curves of at most a quarter turn.
  void ArcTo(double rx, double ry, double degrees, bool large, bool sweep, Point to) {
    const Point from = current_;
    if (from.x == to.x && from.y == to.y) return;
    rx = std::abs(rx);
    ry = std::abs(ry);
    if (rx == 0 || ry == 0) return LineTo(to);
    const double phi = degrees * std::numbers::pi / 180, cos = std::cos(phi), sin = std::sin(phi);
    const double dx = (from.x - to.x) / 2, dy = (from.y - to.y) / 2;
    const double x1 = cos * dx + sin * dy, y1 = -sin * dx + cos * dy;
    const double lambda = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
    if (lambda > 1) {
      rx *= std::sqrt(lambda);
      ry *= std::sqrt(lambda);
    }
    const double numerator = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    const double denominator = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    double root = denominator == 0 ? 0 : std::sqrt(std::max(0.0, numerator / denominator));
    if (large == sweep) root = -root;
    const double cx1 = root * rx * y1 / ry, cy1 = -root * ry * x1 / rx;
    const Point centre{cos * cx1 - sin * cy1 + (from.x + to.x) / 2, sin * cx1 + cos * cy1 + (from.y + to.y) / 2};
    const auto angle = [](double ux, double uy, double vx, double vy) {
      return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    };
    if (!std::isfinite(centre.x) || !std::isfinite(centre.y)) return LineTo(to);
    const double start = angle(1, 0, (x1 - cx1) / rx, (y1 - cy1) / ry);
    double turn = angle((x1 - cx1) / rx, (y1 - cy1) / ry, (-x1 - cx1) / rx, (-y1 - cy1) / ry);
    if (!sweep && turn > 0) turn -= 2 * std::numbers::pi;
    if (sweep && turn < 0) turn += 2 * std::numbers::pi;
    const int pieces = std::max(1, int(std::ceil(std::abs(turn) / (std::numbers::pi / 2) - 1e-9)));
    const double step = turn / pieces, k = 4.0 / 3.0 * std::tan(step / 4);
    const auto onEllipse = [&](double t) {
      return Point{centre.x + rx * cos * std::cos(t) - ry * sin * std::sin(t),
                   centre.y + rx * sin * std::cos(t) + ry * cos * std::sin(t)};
    };
    const auto tangent = [&](double t) {
      return Point{-rx * cos * std::sin(t) - ry * sin * std::cos(t), -rx * sin * std::sin(t) + ry * cos * std::cos(t)};
    };
    for (int piece = 0; piece < pieces; ++piece) {
      const double t0 = start + piece * step, t1 = t0 + step;
      const Point p0 = onEllipse(t0), d0 = tangent(t0), d1 = tangent(t1);
      const Point p1 = piece + 1 == pieces ? to : onEllipse(t1);
      CurveTo({p0.x + k * d0.x, p0.y + k * d0.y}, {p1.x - k * d1.x, p1.y - k * d1.y}, p1);
    }
  }

  Point Current() const { return current_; }

 private:
  void Begin() {
    if (!open_) MoveTo(current_);
  }
  void Add(cairo_path_data_type_t type, std::initializer_list<Point> points) {
    cairo_path_data_t header{};
    header.header.type = type;
    header.header.length = int(points.size()) + 1;
    data_.push_back(header);
    for (const Point& p : points) {
      cairo_path_data_t point{};
      point.point.x = p.x;
      point.point.y = p.y;
      data_.push_back(point);
    }
  }

  std::vector<cairo_path_data_t>& data_;
  Point start_, current_;
  bool open_ = false;
};

bool ReadPathData(std::string_view text, PathBuilder& path) {
  Numbers numbers(text);
  char command = 0;
  Point control;  // the last curve's second control point, for the smooth curves
  char last = 0;
  while (!numbers.AtEnd()) {
    if (const auto letter = numbers.Letter()) {
      if (command == 0 && *letter != 'M' && *letter != 'm') return false;  // a path begins with a move
      command = *letter;
    } else if (command == 0 || command == 'z' || command == 'Z') {
      return false;
    }
    const bool relative = std::islower(static_cast<unsigned char>(command));
    const Point origin = relative ? path.Current() : Point{};
    const auto point = [&]() -> std::optional<Point> {
      const auto x = numbers.Number();
      const auto y = x ? numbers.Number() : std::nullopt;
      if (!y) return std::nullopt;
      return Point{origin.x + *x, origin.y + *y};
    };
    const char upper = char(std::toupper(static_cast<unsigned char>(command)));
    const Point reflected{2 * path.Current().x - control.x, 2 * path.Current().y - control.y};
    switch (upper) {
      case 'M': {
        const auto p = point();
        if (!p) return false;
        path.MoveTo(*p);
        command = relative ? 'l' : 'L';  // pairs after the first are lines
        break;
      }
      case 'L': {
        const auto p = point();
        if (!p) return false;
        path.LineTo(*p);
        break;
      }
      case 'H':
      case 'V': {
        const auto value = numbers.Number();
        if (!value) return false;
        Point p = path.Current();
        (upper == 'H' ? p.x : p.y) = *value + (relative ? (upper == 'H' ? origin.x : origin.y) : 0);
        path.LineTo(p);
        break;
      }
      case 'C':
      case 'S': {
        std::optional<Point> c1 =
            upper == 'S' ? std::optional(last == 'C' || last == 'S' ? reflected : path.Current()) : point();
        const auto c2 = c1 ? point() : std::nullopt;
        const auto p = c2 ? point() : std::nullopt;
        if (!p) return false;
        path.CurveTo(*c1, *c2, *p);
        control = *c2;
        break;
      }
      case 'Q':
      case 'T': {
        const Point from = path.Current();
        std::optional<Point> q = upper == 'T' ? std::optional(last == 'Q' || last == 'T' ? reflected : from) : point();
        const auto p = q ? point() : std::nullopt;
        if (!p) return false;
        path.CurveTo({from.x + 2.0 / 3 * (q->x - from.x), from.y + 2.0 / 3 * (q->y - from.y)},
                     {p->x + 2.0 / 3 * (q->x - p->x), p->y + 2.0 / 3 * (q->y - p->y)}, *p);
        control = *q;
        break;
      }
      case 'A': {
        const auto rx = numbers.Number(), ry = rx ? numbers.Number() : std::nullopt;
        const auto turn = ry ? numbers.Number() : std::nullopt;
        const auto large = turn ? numbers.Flag() : std::nullopt, sweep = large ? numbers.Flag() : std::nullopt;
        const auto p = sweep ? point() : std::nullopt;
        if (!p) return false;
        path.ArcTo(*rx, *ry, *turn, *large, *sweep, *p);
        break;
      }
      case 'Z':
        path.Close();
        break;
      default:
        return false;
    }
    last = upper;
    if (upper != 'C' && upper != 'S' && upper != 'Q' && upper != 'T') control = path.Current();
  }
  return true;
}

/// The presentation attributes in force, handed down from the groups.
struct Style {
  Figure::Colour colour;  // for currentColor
  std::string fill = "#000", stroke = "none";
  double fillOpacity = 1, strokeOpacity = 1;
  bool evenOdd = false, clipEvenOdd = false;
  Figure::Line line;
};

struct Element {
  std::string_view tag;
  std::vector<std::pair<std::string_view, std::string_view>> attributes;
  std::vector<Element> children;

  std::optional<std::string_view> Get(std::string_view name) const {
    for (const auto& [key, value] : attributes) {
      if (key == name) return value;
    }
    return std::nullopt;
  }
  double Number(std::string_view name, double otherwise = 0) const {
    const auto text = Get(name);
    return text ? ReadNumber(*text).value_or(std::nan("")) : otherwise;
  }
};

/// The little XML that the packer writes: elements and attributes in double quotes, nothing else.
class XmlReader {
 public:
  explicit XmlReader(std::string_view text) : text_(text) {}

  std::optional<Element> Document() {
    auto root = Read();
    Skip();
    if (!root || at_ != text_.size()) return std::nullopt;
    return root;
  }

 private:
  void Skip() {
    while (at_ < text_.size() && IsSvgSpace(text_[at_])) ++at_;
  }
  std::string_view Name() {
    const size_t from = at_;
    while (at_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[at_])) || text_[at_] == '-' ||
                                  text_[at_] == ':' || text_[at_] == '_')) {
      ++at_;
    }
    return text_.substr(from, at_ - from);
  }
  bool Take(std::string_view what) {
    if (text_.substr(at_, what.size()) != what) return false;
    at_ += what.size();
    return true;
  }
  std::optional<Element> Read(int depth = 0) {
    Skip();
    if (depth > 64 || !Take("<")) return std::nullopt;
    Element element{Name()};
    if (element.tag.empty()) return std::nullopt;
    for (;;) {
      Skip();
      if (Take("/>")) return element;
      if (Take(">")) break;
      const std::string_view name = Name();
      Skip();
      if (name.empty() || !Take("=")) return std::nullopt;
      Skip();
      if (!Take("\"")) return std::nullopt;
      const size_t end = text_.find('"', at_);
      if (end == std::string_view::npos) return std::nullopt;
      const std::string_view value = text_.substr(at_, end - at_);
      if (value.find_first_of("&<") != std::string_view::npos) return std::nullopt;
      element.attributes.emplace_back(name, value);
      at_ = end + 1;
    }
    for (;;) {
      Skip();
      if (Take("</")) {
        if (Name() != element.tag) return std::nullopt;
        Skip();
        return Take(">") ? std::optional(std::move(element)) : std::nullopt;
      }
      auto child = Read(depth + 1);
      if (!child) return std::nullopt;
      element.children.push_back(std::move(*child));
    }
  }

  std::string_view text_;
  size_t at_ = 0;
};

}  // namespace

class FigureReader {
 public:
  bool Read(const Element& root, const Rect& viewport) {
    for (const auto& [name, value] : root.attributes) {
      if (name != "xmlns" && name != "viewBox") return false;
    }
    Numbers box(root.Get("viewBox").value_or(""));
    const auto x = box.Number(), y = box.Number(), width = box.Number(), height = box.Number();
    if (!height || !box.AtEnd()) return false;
    constexpr double Near = 1e-9;
    if (std::abs(*x - viewport.x) > Near || std::abs(*y - viewport.y) > Near ||
        std::abs(*width - viewport.width) > Near || std::abs(*height - viewport.height) > Near) {
      return false;
    }
    return DefineAll(root) && Children(root, Matrix{}, Style{});
  }

  Figure figure;

 private:
  // Clip paths apply where they are used, wherever they stand.
  bool DefineAll(const Element& parent) {
    for (const Element& child : parent.children) {
      if (child.tag == "clipPath" ? !Define(child) : !DefineAll(child)) return false;
    }
    return true;
  }

  bool Children(const Element& parent, const Matrix& matrix, const Style& style) {
    for (const Element& child : parent.children) {
      if (child.tag != "clipPath" && !Write(child, matrix, style)) return false;
    }
    return true;
  }

  bool Write(const Element& element, Matrix matrix, Style style) {
    static const std::map<std::string_view, std::vector<std::string_view>, std::less<>> geometry{
        {"g", {}},
        {"path", {"d"}},
        {"rect", {"x", "y", "width", "height", "rx", "ry"}},
        {"circle", {"cx", "cy", "r"}},
        {"ellipse", {"cx", "cy", "rx", "ry"}},
        {"line", {"x1", "y1", "x2", "y2"}}};
    const auto kind = geometry.find(element.tag);
    if (kind == geometry.end()) return false;
    std::optional<std::string_view> clip;
    for (const auto& [name, value] : element.attributes) {
      if (name == "transform") {
        const auto transform = ReadTransform(value);
        if (!transform) return false;
        matrix = matrix * *transform;
      } else if (name == "clip-path") {
        clip = value;
      } else if (!Restyle(style, name, value) && std::ranges::find(kind->second, name) == kind->second.end()) {
        return false;
      }
    }
    if (clip) {
      const auto found = clips_.find(std::string(*clip));
      if (found == clips_.end()) return false;
      Figure::Step step{.kind = Figure::Step::Clip,
                        .matrix = matrix,
                        .from = found->second.from,
                        .to = found->second.to,
                        .evenOdd = found->second.evenOdd};
      figure.steps_.push_back(step);
    }
    const bool written = element.tag == "g" ? Children(element, matrix, style) : Shape(element, matrix, style);
    if (clip) figure.steps_.push_back({.kind = Figure::Step::Unclip});
    return written;
  }

  // Whether it is a presentation attribute, which it then applies.
  bool Restyle(Style& style, std::string_view name, std::string_view value) {
    const auto number = [&](double& into) {
      const auto read = ReadNumber(value);
      if (read) into = *read;
      return read.has_value();
    };
    if (name == "fill") {
      style.fill = value;
    } else if (name == "stroke") {
      style.stroke = value;
    } else if (name == "color") {
      const auto colour = ReadColour(value, style.colour);
      if (!colour) return false;
      style.colour = *colour;
    } else if (name == "fill-opacity") {
      return number(style.fillOpacity);
    } else if (name == "stroke-opacity") {
      return number(style.strokeOpacity);
    } else if (name == "stroke-width") {
      return number(style.line.width);
    } else if (name == "stroke-miterlimit") {
      return number(style.line.miterLimit);
    } else if (name == "stroke-dashoffset") {
      return number(style.line.dashOffset);
    } else if (name == "fill-rule" || name == "clip-rule") {
      if (value != "evenodd" && value != "nonzero") return false;
      (name == "fill-rule" ? style.evenOdd : style.clipEvenOdd) = value == "evenodd";
    } else if (name == "stroke-linecap" || name == "stroke-linejoin") {
      using Names = std::map<std::string_view, int, std::less<>>;
      static const Names caps{
          {"butt", CAIRO_LINE_CAP_BUTT}, {"round", CAIRO_LINE_CAP_ROUND}, {"square", CAIRO_LINE_CAP_SQUARE}};
      static const Names joins{
          {"miter", CAIRO_LINE_JOIN_MITER}, {"round", CAIRO_LINE_JOIN_ROUND}, {"bevel", CAIRO_LINE_JOIN_BEVEL}};
      const bool cap = name == "stroke-linecap";
      const auto found = (cap ? caps : joins).find(value);
      if (found == (cap ? caps : joins).end()) return false;
      (cap ? style.line.cap : style.line.join) = found->second;
    } else if (name == "stroke-dasharray") {
      style.line.dashes.clear();
      if (value == "none") return true;
      Numbers numbers(value);
      while (const auto dash = numbers.Number()) {
        if (*dash < 0) return false;
        style.line.dashes.push_back(*dash);
      }
      if (!numbers.AtEnd()) return false;
      if (std::ranges::all_of(style.line.dashes, [](double dash) { return dash == 0; })) style.line.dashes.clear();
      if (style.line.dashes.size() % 2 == 1)
        style.line.dashes.insert(style.line.dashes.end(), style.line.dashes.begin(), style.line.dashes.end());
    } else {
      return name == "id";
    }
    return true;
  }

  // The path of a basic shape or a path; false where it cannot be read. A shape of no size is left out.
  bool Outline(const Element& element, PathBuilder& path) {
    const std::string_view tag = element.tag;
    const auto number = [&](std::string_view name, double otherwise = 0) { return element.Number(name, otherwise); };
    if (tag == "path") return ReadPathData(element.Get("d").value_or(""), path);
    if (tag == "line") {
      const double x1 = number("x1"), y1 = number("y1"), x2 = number("x2"), y2 = number("y2");
      if (std::isnan(x1 + y1 + x2 + y2)) return false;
      path.MoveTo({x1, y1});
      path.LineTo({x2, y2});
      return true;
    }
    double cx = 0, cy = 0, rx = 0, ry = 0;
    if (tag == "rect") {
      const double x = number("x"), y = number("y"), width = number("width"), height = number("height");
      const auto givenX = element.Get("rx"), givenY = element.Get("ry");
      rx = givenX ? number("rx") : givenY ? number("ry") : 0;
      ry = givenY ? number("ry") : rx;
      if (std::isnan(x + y + width + height + rx + ry)) return false;
      if (width <= 0 || height <= 0) return true;
      rx = std::min(std::max(rx, 0.0), width / 2);
      ry = std::min(std::max(ry, 0.0), height / 2);
      if (rx == 0 || ry == 0) {
        path.MoveTo({x, y});
        path.LineTo({x + width, y});
        path.LineTo({x + width, y + height});
        path.LineTo({x, y + height});
        path.Close();
        return true;
      }
      path.MoveTo({x + rx, y});
      path.LineTo({x + width - rx, y});
      path.ArcTo(rx, ry, 0, false, true, {x + width, y + ry});
      path.LineTo({x + width, y + height - ry});
      path.ArcTo(rx, ry, 0, false, true, {x + width - rx, y + height});
      path.LineTo({x + rx, y + height});
      path.ArcTo(rx, ry, 0, false, true, {x, y + height - ry});
      path.LineTo({x, y + ry});
      path.ArcTo(rx, ry, 0, false, true, {x + rx, y});
      path.Close();
      return true;
    }
    cx = number("cx");
    cy = number("cy");
    rx = tag == "circle" ? number("r") : number("rx");
    ry = tag == "circle" ? rx : number("ry");
    if (std::isnan(cx + cy + rx + ry)) return false;
    if (rx <= 0 || ry <= 0) return true;
    path.MoveTo({cx + rx, cy});
    path.ArcTo(rx, ry, 0, false, true, {cx, cy + ry});
    path.ArcTo(rx, ry, 0, false, true, {cx - rx, cy});
    path.ArcTo(rx, ry, 0, false, true, {cx, cy - ry});
    path.ArcTo(rx, ry, 0, false, true, {cx + rx, cy});
    path.Close();
    return true;
  }

  bool Shape(const Element& element, const Matrix& matrix, const Style& style) {
    Figure::Step step{.matrix = matrix, .from = figure.path_.size()};
    PathBuilder path(figure.path_);
    if (!Outline(element, path)) return false;
    step.to = figure.path_.size();
    const auto paint = [&](const std::string& value, double opacity) -> std::optional<std::optional<Figure::Colour>> {
      if (value == "none") return std::optional<Figure::Colour>();
      auto colour = ReadColour(value, style.colour);
      if (!colour) return std::nullopt;
      colour->alpha = std::clamp(opacity, 0.0, 1.0);
      return colour;
    };
    const auto fill = paint(style.fill, style.fillOpacity), stroke = paint(style.stroke, style.strokeOpacity);
    if (!fill || !stroke) return false;
    step.fill = *fill;
    if (style.line.width > 0) step.stroke = *stroke;
    step.evenOdd = style.evenOdd;
    step.line = style.line;
    if (step.from != step.to && (step.fill || step.stroke)) figure.steps_.push_back(std::move(step));
    return true;
  }

  // A clip path's shapes, brought into the coordinates of what uses it and joined into one path.
  bool Define(const Element& clipPath) {
    Clip clip{.from = figure.path_.size()};
    Style style;
    for (const auto& [name, value] : clipPath.attributes) {
      if (name != "id" && !(name == "clipPathUnits" && value == "userSpaceOnUse") && !Restyle(style, name, value)) {
        return false;
      }
    }
    for (const Element& child : clipPath.children) {
      if (child.tag == "g") return false;
      Matrix matrix;
      Style own = style;
      for (const auto& [name, value] : child.attributes) {
        if (name == "transform") {
          const auto transform = ReadTransform(value);
          if (!transform) return false;
          matrix = *transform;
        } else {
          Restyle(own, name, value);
        }
      }
      const size_t from = figure.path_.size();
      PathBuilder path(figure.path_);
      if (!Outline(child, path)) return false;
      for (size_t i = from; i < figure.path_.size(); i += size_t(figure.path_[i].header.length)) {
        for (int k = 1; k < figure.path_[i].header.length; ++k) {
          cairo_path_data_t& point = figure.path_[i + size_t(k)];
          const Point moved = matrix.Apply(Point{point.point.x, point.point.y});
          point.point.x = moved.x;
          point.point.y = moved.y;
        }
      }
      clip.evenOdd = own.clipEvenOdd;
    }
    clip.to = figure.path_.size();
    const auto id = clipPath.Get("id");
    if (!id) return false;
    clips_["url(#" + std::string(*id) + ")"] = clip;
    return true;
  }

  struct Clip {
    size_t from = 0, to = 0;
    bool evenOdd = false;
  };
  std::map<std::string, Clip, std::less<>> clips_;
};

std::optional<Figure> Figure::Read(std::string_view svg, const Rect& viewport) {
  const auto root = XmlReader(svg).Document();
  if (!root || root->tag != "svg") return std::nullopt;
  FigureReader reader;
  if (!reader.Read(*root, viewport)) return std::nullopt;
  return std::move(reader.figure);
}

namespace {

constexpr double FinenessSteps = 4;  // to an octave

}  // namespace

// Fills and strokes its shapes straight into the bitmap, where the bitmap and its clip allow.
bool Figure::PaintStraight(cairo_t* cr) const {
  const auto straight = Filler::Into(cr);
  if (!straight) return false;
  Fill(straight->target, straight->matrix, cairo_get_tolerance(cr));
  cairo_surface_mark_dirty(cairo_get_group_target(cr));
  return true;
}

void Figure::Fill(const Filler::Target& target, const Matrix& outer, double tolerance) const {
  Filler& filler = Filler::Shared();
  int clips = 0;
  for (size_t index = 0; index < steps_.size(); ++index) {
    const Step& step = steps_[index];
    const std::span path(path_.data() + step.from, step.to - step.from);
    const Matrix matrix = outer * step.matrix;
    if (step.kind == Step::Clip) {
      filler.AddPath(path, matrix, tolerance);
      filler.Clip(target, step.evenOdd);
      ++clips;
    } else if (step.kind == Step::Unclip && clips > 0) {
      filler.Unclip();
      --clips;
    }
    if (step.kind != Step::Shape) continue;
    const auto own = Filler::ToleranceWithin(matrix, tolerance);
    if (!own) continue;
    // Curves are flattened in steps of a quarter of an octave, rounded down, so that an outline serves every size
    // within a step, however it turns; and so that a drawing's pixels do not hang on the sizes that it was painted at
    // before.
    const int fineness = int(std::floor(std::log2(*own) * FinenessSteps));
    const double within = std::exp2(fineness / FinenessSteps);
    if (outlines_.empty()) outlines_.resize(steps_.size());
    Outlines& outlines = outlines_[index];
    if (step.fill) {
      if (outlines.fill.Stale(fineness)) Filler::Flatten(path, within, outlines.fill.polygons);
      filler.AddPolygons(outlines.fill.polygons, matrix);
      filler.Fill(target, *step.fill, step.evenOdd);
    }
    if (step.stroke) {
      const Line& line = step.line;
      const Filler::Pen pen{line.width, line.miterLimit, line.cap, line.join, line.dashes, line.dashOffset};
      // Where dashes fall hangs on how long the flattened line is, as it does in Cairo, flattened as finely as it
      // needs be.
      if (!line.dashes.empty()) {
        filler.AddStroke(path, matrix, tolerance, pen);
      } else {
        if (outlines.stroke.Stale(fineness)) filler.Stroke(path, within, pen, outlines.stroke.polygons);
        filler.AddPolygons(outlines.stroke.polygons, matrix);
      }
      filler.Fill(target, *step.stroke, false);
    }
  }
  while (clips-- > 0) filler.Unclip();
}

void Figure::Paint(cairo_t* cr) const {
  if (PaintStraight(cr)) return;
  cairo_save(cr);
  cairo_matrix_t outer;
  cairo_get_matrix(cr, &outer);
  int clips = 0;
  for (const Step& step : steps_) {
    if (step.kind == Step::Unclip) {
      if (clips > 0) {
        cairo_restore(cr);
        --clips;
      }
      continue;
    }
    Transform(cr, step.matrix);
    cairo_path_t path{CAIRO_STATUS_SUCCESS, const_cast<cairo_path_data_t*>(path_.data() + step.from),
                      int(step.to - step.from)};
    cairo_new_path(cr);
    cairo_append_path(cr, &path);
    cairo_set_fill_rule(cr, step.evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    if (step.kind == Step::Clip) {
      cairo_set_matrix(cr, &outer);
      cairo_save(cr);
      ++clips;
      cairo_clip(cr);
      continue;
    }
    if (step.fill) {
      cairo_set_source_rgba(cr, step.fill->red, step.fill->green, step.fill->blue, step.fill->alpha);
      step.stroke ? cairo_fill_preserve(cr) : cairo_fill(cr);
    }
    if (step.stroke) {
      cairo_set_source_rgba(cr, step.stroke->red, step.stroke->green, step.stroke->blue, step.stroke->alpha);
      const Line& line = step.line;
      cairo_set_line_width(cr, line.width);
      cairo_set_line_cap(cr, cairo_line_cap_t(line.cap));
      cairo_set_line_join(cr, cairo_line_join_t(line.join));
      cairo_set_miter_limit(cr, line.miterLimit);
      cairo_set_dash(cr, line.dashes.data(), int(line.dashes.size()), line.dashOffset);
      cairo_stroke(cr);
    }
    cairo_set_matrix(cr, &outer);
  }
  while (clips-- > 0) cairo_restore(cr);
  cairo_restore(cr);
}

}  // namespace pembrin
