/*
 * Reckons the box that a clip path can show, so that Flattener can tell which words are hidden.
 * ClipBoxOf joins the boxes of the shapes, leaving path data to PathBox. Both give up with nullopt
 * rather than guess, since a box too small would hide words that show.
 */
#include "pack/art/Placing.h"

#include <tinyxml2.h>

#include <cctype>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "format/SvgNumbers.h"

namespace pembrin::pack {
namespace {

// Points at a time of each path command that they count for.
size_t SegmentOf(char command) {
  switch (command) {
    case 'M':
    case 'L':
    case 'T':
      return 2;
    case 'S':
    case 'Q':
      return 4;
    case 'C':
      return 6;
    default:
      return 0;
  }
}

// The box around the points of a path's data: its control points too, which only makes it larger.
std::optional<Rect> PathBox(std::string_view data) {
  Point pen, start;
  double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
  const auto reach = [&](Point p) {
    std::tie(left, top, right, bottom) =
        std::tuple(std::min(left, p.x), std::min(top, p.y), std::max(right, p.x), std::max(bottom, p.y));
    // Control points move the pen too, but the last point of a segment is its end, so the pen
    // finishes in the right place.
    pen = p;
  };
  SvgNumbers read(data);
  while (!read.AtEnd()) {
    const std::optional<char> given = read.Letter();
    if (!given) return std::nullopt;
    std::vector<double> numbers;
    while (const std::optional<double> number = read.Number()) numbers.push_back(*number);
    const bool relative = std::islower(static_cast<unsigned char>(*given));
    const char command = char(std::toupper(static_cast<unsigned char>(*given)));
    const Point from = relative ? pen : Point{};
    if (command == 'Z') {
      pen = start;
    } else if (command == 'H') {
      for (const double x : numbers) reach({x + from.x, pen.y});
    } else if (command == 'V') {
      for (const double y : numbers) reach({pen.x, y + from.y});
    } else if (const size_t segment = SegmentOf(command); segment > 0) {
      // Refuses a command with no numbers or with a segment cut short, which also keeps the
      // indexing below in range.
      if (numbers.empty() || numbers.size() % segment != 0) return std::nullopt;
      if (command == 'M') start = {numbers[0] + from.x, numbers[1] + from.y};
      // A relative segment's points all count from where it began.
      for (size_t i = 0; i < numbers.size(); i += segment) {
        // Taken afresh for each segment: in "m10 10 l5 0 0 5" the line's first pair counts from
        // (10, 10) and reaches (15, 10), the second counts from there and reaches (15, 15).
        const Point base = relative ? pen : Point{};
        for (size_t k = i; k < i + segment; k += 2) reach({numbers[k] + base.x, numbers[k + 1] + base.y});
      }
    } else {
      return std::nullopt;  // an arc, or what is not a path
    }
  }
  // Data that reached no point has no box.
  if (left > right) return std::nullopt;
  return Rect::Between(left, top, right, bottom);
}

}  // namespace

std::optional<Rect> ClipBoxOf(const tinyxml2::XMLElement& clipPath) {
  const char* units = clipPath.Attribute("clipPathUnits");
  if (clipPath.Attribute("transform") || (units && std::string_view(units) != "userSpaceOnUse")) return std::nullopt;
  std::optional<Rect> box;
  for (const auto* shape = clipPath.FirstChildElement(); shape; shape = shape->NextSiblingElement()) {
    const std::string_view tag = shape->Name();
    std::optional<Rect> one;
    if (shape->Attribute("transform")) return std::nullopt;
    if (tag == "rect") {
      one = Rect{shape->DoubleAttribute("x"), shape->DoubleAttribute("y"), shape->DoubleAttribute("width"),
                 shape->DoubleAttribute("height")};
    } else if (tag == "circle" || tag == "ellipse") {
      const double rx = shape->DoubleAttribute(tag == "circle" ? "r" : "rx"),
                   ry = shape->DoubleAttribute(tag == "circle" ? "r" : "ry");
      one = Rect{shape->DoubleAttribute("cx") - rx, shape->DoubleAttribute("cy") - ry, 2 * rx, 2 * ry};
    } else if (tag == "path" && shape->Attribute("d")) {
      one = PathBox(shape->Attribute("d"));
    }
    // One shape without a box spoils the whole answer, as the others would give a box that is too
    // small.
    if (!one) return std::nullopt;
    // The first shape is joined with itself, so that no default Rect at the origin is drawn into
    // the union.
    box = one->Union(box.value_or(*one));
  }
  return box;
}

}  // namespace pembrin::pack
