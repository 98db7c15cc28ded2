/*
 * Turns one drawing into SVG text that stands by itself. Sheets::Flatten starts a Flattener on the
 * drawing's element, and Write recurses from there, drawing each use out in place and setting text
 * as a path. Output gathers in picture, and copied clip paths in definitions, so one Flattener
 * serves one picture. What an element hands down travels in a Context passed by value, so a change
 * reaches its descendants and not its siblings.
 */
#include <fmt/core.h>
#include <tinyxml2.h>

#include <set>

#include "format/Lettering.h"
#include "format/SvgNumbers.h"
#include "pack/art/Placing.h"
#include "pack/art/Sheets.h"

namespace pembrin::pack {
namespace {

using Element = tinyxml2::XMLElement;
using Names = std::set<std::string_view>;

// Uses may nest this deep: the 25th fails, which is what stops a drawing that uses itself from
// recursing without end.
constexpr int DeepestUse = 24;

// The nearest value of an inherited attribute.
std::string_view Inherited(const Element* element, const char* name) {
  // Climbs the source tree, so text reached through a use takes its font from where it is written,
  // not from the use. The climb ends at the root element, whose parent is the document and no
  // element.
  for (; element; element = element->Parent()->ToElement()) {
    if (const char* value = element->Attribute(name)) return value;
  }
  return "";
}

// Searches depth first and gives the first match in document order. The parent's own id is not
// compared.
const Element* FindById(const Element* parent, const std::string& id) {
  for (const Element* child = parent->FirstChildElement(); child; child = child->NextSiblingElement()) {
    if (child->Attribute("id", id.c_str())) return child;
    if (const Element* found = FindById(child, id)) return found;
  }
  return nullptr;
}

struct Outlined {
  std::string path;
  Rect box;  ///< around the letters
  double size = 0;
};

Outlined Outline(const Element& text) {
  const std::string_view anchor = Inherited(&text, "text-anchor"), weight = Inherited(&text, "font-weight");
  // atof reads the leading number, so "20px" gives 20. A missing or unreadable size gives 0, for
  // which 16 stands in below.
  const double size = std::atof(std::string(Inherited(&text, "font-size")).c_str());
  format::Lettering::Style style{.size = size > 0 ? size : 16};
  // Weights are compared as text. Without the length test "normal" would count as bold, since 'n'
  // sorts after '6'.
  style.bold = weight == "bold" || (weight.size() == 3 && weight >= "600");
  style.align = anchor == "middle" ? 0.5 : anchor == "end" ? 1 : 0;
  const auto lettering = format::Lettering::Set(text.GetText() ? text.GetText() : "", style);
  // SVG's y names the baseline: with y at 50 and a baseline of 12, the letters start at 38 and
  // their baseline lands on 50.
  const Point origin{text.DoubleAttribute("x"), text.DoubleAttribute("y") - lettering.baseline};
  Outlined outlined{.size = style.size};
  std::string& path = outlined.path;
  double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
  const cairo_path_t& outline = *lettering.outline;
  // Each cairo element is a header followed by its points, and its length counts the header too: 2
  // for a move or a line, 4 for a curve, 1 for a close. So the points start at index 1.
  for (int i = 0; i < outline.num_data; i += outline.data[i].header.length) {
    // Indexed by cairo's path types, which run move, line, curve, close from 0.
    path += "MLCZ"[outline.data[i].header.type];
    for (int k = 1; k < outline.data[i].header.length; ++k) {
      const Point p{outline.data[i + k].point.x + origin.x, outline.data[i + k].point.y + origin.y};
      path += fmt::format("{:.1f} {:.1f} ", p.x, p.y);
      std::tie(left, top, right, bottom) =
          std::tuple(std::min(left, p.x), std::min(top, p.y), std::max(right, p.x), std::max(bottom, p.y));
    }
  }
  // Without a single point, left is still above right, and the box keeps its default.
  if (left <= right) outlined.box = Rect::Between(left, top, right, bottom);
  return outlined;
}

class Flattener {
 public:
  explicit Flattener(const Sheets& sheets) : sheets_(sheets) {}

  // `opacity` would need a layer, so it is handed down to the fills and strokes of the shapes instead.
  // Where it lies in the drawing, and the box of the clip paths around it, is followed for its lettering's sake.
  struct Context {
    Place place;
    double opacity = 1, fillOpacity = 1, strokeOpacity = 1;
    int depth = 0;
    Matrix matrix;
    std::optional<Rect> clip;  ///< in the drawing's coordinates
  };

  void Write(const Element& element, Context context) {
    static const Names shapes{"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"};
    static const Names ignored{"title", "desc", "defs", "clipPath", "metadata"};
    const std::string_view tag = element.Name();
    context.place.line = element.GetLineNum();
    // Opacity multiplies with that of the groups around it, while the two below are inherited
    // values that a nearer one replaces.
    context.opacity *= element.DoubleAttribute("opacity", 1);
    context.fillOpacity = element.DoubleAttribute("fill-opacity", context.fillOpacity);
    context.strokeOpacity = element.DoubleAttribute("stroke-opacity", context.strokeOpacity);
    const bool isDrawing = element.Parent() == element.GetDocument()->RootElement();
    Follow(element, isDrawing, context);
    if (shapes.contains(tag)) {
      Open(tag, element, context);
      CloseShape(context);
    } else if (tag == "text") {
      if (element.FirstChildElement()) context.place.Fail("a <text> holds plain words only");
      // The points of the outline already include x and y, so the path must not carry them again.
      Open("path", element, context, {"x", "y"});
      const Outlined outlined = Outline(element);
      picture.svg += " d=\"" + outlined.path + '"';
      // Set even where a clip path hides the words, unlike the words and letter size below.
      picture.lettered = true;
      // What a clip path cuts away cannot be read.
      const char* words = element.GetText();
      if (words && (!context.clip || context.clip->Overlaps(context.matrix.Apply(outlined.box)))) {
        picture.words += (picture.words.empty() ? "" : " ") + std::string(words);
        // The length of the matrix's second column is how far it stretches heights: under scale(2
        // 3) a size of 10 counts as 30, and a rotation leaves it at 10.
        picture.letterSize =
            std::max(picture.letterSize, outlined.size * std::hypot(context.matrix.c, context.matrix.d));
      }
      CloseShape(context);
    } else if (tag == "g" || tag == "use") {
      // A group that is itself a drawing loses its transform, which Follow leaves out as well.
      // Otherwise the empty name takes that slot and matches no attribute.
      Open("g", element, context, {"x", "y", "width", "height", isDrawing ? "transform" : ""});
      picture.svg += '>';
      tag == "g" ? WriteChildren(element, context) : WriteUse(element, context);
      picture.svg += "</g>";
    } else if (!ignored.contains(tag)) {
      context.place.Fail(fmt::format("<{}> has no place in a drawing", tag));
    }
  }

  Picture picture;
  std::string definitions;

 private:
  // Its own transform, and its clip path, apply to it and to all within it. One that cannot be followed leaves its
  // lettering where it was, and hides none of it.
  static void Follow(const Element& element, bool isDrawing, Context& context) {
    if (const char* transform = element.Attribute("transform"); transform && !isDrawing) {
      context.matrix = context.matrix * ReadSvgTransform(transform).value_or(Matrix{});
    }
    if (std::string_view(element.Name()) == "use") {
      // Mirrors the translation that WriteUse writes. The two must change together, or words would
      // be tested against the clip box in the wrong spot.
      context.matrix = context.matrix * Matrix{1, 0, 0, 1, element.DoubleAttribute("x"), element.DoubleAttribute("y")};
    }
    const char* url = element.Attribute("clip-path");
    if (!url) return;
    const std::string_view value = url;
    // In "url(#hat)" the '#' is at 4 and the ')' at 8, so this takes three characters from 5 on:
    // "hat".
    const std::string id(value.substr(value.find('#') + 1, value.find(')') - value.find('#') - 1));
    const Element* path = FindById(element.GetDocument()->RootElement(), id);
    const std::optional<Rect> box = path ? ClipBoxOf(*path) : std::nullopt;
    if (!box) return;
    const Rect placed = context.matrix.Apply(*box);
    // Nested clip paths all apply, so only what lies within each box can show.
    context.clip = context.clip ? context.clip->Intersection(placed) : placed;
  }

  // Leaves the tag unfinished, so that the caller can still add the outline, the opacities or the
  // closing bracket. Of the attributes dropped, the opacities come back through CloseShape and the
  // font's are already in the outline.
  void Open(std::string_view tag, const Element& element, const Context& context, const Names& except = {}) {
    static const Names dropped{"id",         "opacity",   "fill-opacity", "stroke-opacity", "href",
                               "xlink:href", "font-size", "font-weight",  "font-family",    "text-anchor"};
    picture.svg += fmt::format("<{}", tag);
    for (const auto* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next()) {
      const std::string_view name = attribute->Name(), value = attribute->Value();
      if (dropped.contains(name) || except.contains(name) || name.starts_with("data-")) continue;
      if (name == "filter" || name == "mask") context.place.Fail("filters and masks have no place in a drawing");
      if (name == "clip-path") Define(element, value);
      picture.svg += fmt::format(" {}=\"{}\"", name, value);
    }
  }

  // A shape with fill-opacity 0.5 in a group of opacity 0.5 is written with 0.25. Because no layer
  // is used, overlapping shapes of a translucent group show through one another.
  void CloseShape(const Context& context) {
    const double fill = context.opacity * context.fillOpacity, stroke = context.opacity * context.strokeOpacity;
    if (fill < 1) picture.svg += fmt::format(" fill-opacity=\"{:.3}\"", fill);
    if (stroke < 1) picture.svg += fmt::format(" stroke-opacity=\"{:.3}\"", stroke);
    picture.svg += "/>";
  }

  // Copies the clip path that "url(#id)" names. The puppet's "body" is supplied by the wardrobe.
  void Define(const Element& user, std::string_view url) {
    const std::string id(url.substr(url.find('#') + 1, url.find(')') - url.find('#') - 1));
    const Element* definition = id == "body" ? nullptr : FindById(user.GetDocument()->RootElement(), id);
    if (!definition) return;
    // Without a file the printer writes to memory. The copy keeps its id, which the attribute
    // written by Open refers to.
    tinyxml2::XMLPrinter printer(nullptr, true);
    definition->Accept(&printer);
    definitions += printer.CStr();
  }

  void WriteChildren(const Element& group, const Context& context) {
    for (const Element* child = group.FirstChildElement(); child; child = child->NextSiblingElement()) {
      Write(*child, context);
    }
  }

  // An id in the use's own document wins over a drawing of that name in the sheets.
  void WriteUse(const Element& use, Context context) {
    const char* href = use.Attribute("href") ? use.Attribute("href") : use.Attribute("xlink:href");
    if (!href || *href != '#') context.place.Fail("a <use> needs href=\"#name\"");
    if (++context.depth > DeepestUse) context.place.Fail("the drawing uses itself");
    const Element* target = FindById(use.GetDocument()->RootElement(), href + 1);
    if (!target) {
      const Sheets::Drawing& drawing = sheets_.Get(href + 1, context.place);
      target = drawing.element;
      // From here on, names are looked up from the drawing's own folder, and failures are reported
      // in its own file.
      context.place = drawing.place;
    }
    const double x = use.DoubleAttribute("x"), y = use.DoubleAttribute("y");
    const bool moved = x != 0 || y != 0;
    if (moved) picture.svg += fmt::format("<g transform=\"translate({} {})\">", x, y);
    Write(*target, context);
    if (moved) picture.svg += "</g>";
  }

  const Sheets& sheets_;
};

// Gives an empty Rect unless the group's first child is a plain filled rectangle. A missing fill
// counts as filled, since SVG's default is black.
Rect ExtentOf(const Element& group) {
  const Element* rect = group.FirstChildElement();
  if (!rect || std::string_view(rect->Name()) != "rect" || Inherited(rect, "fill") == "none") return {};
  if (rect->DoubleAttribute("rx") > 0 || rect->Attribute("transform")) return {};
  // An opacity written here or on an ancestor rules the rectangle out, even if its value is 1.
  if (!Inherited(rect, "opacity").empty() || !Inherited(rect, "fill-opacity").empty()) return {};
  return {rect->DoubleAttribute("x"), rect->DoubleAttribute("y"), rect->DoubleAttribute("width"),
          rect->DoubleAttribute("height")};
}

}  // namespace

Picture Sheets::Flatten(const Drawing& drawing) const {
  Flattener flattener(*this);
  flattener.Write(*drawing.element, {drawing.place});
  Picture picture = std::move(flattener.picture);
  // Which clip paths are needed is known only once the walk is over.
  picture.svg.insert(0, flattener.definitions);
  picture.extent = ExtentOf(*drawing.element);
  return picture;
}

}  // namespace pembrin::pack
