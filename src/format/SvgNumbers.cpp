/*
 * Folds an SVG transform list into one matrix. Each round reads a name, its numbers and the
 * closing parenthesis, and chooses a step by the name and the count of numbers. One item that does
 * not fit refuses the whole list, while an empty text gives the identity.
 */
#include "format/SvgNumbers.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace pembrin {

std::optional<Matrix> ReadSvgTransform(std::string_view text) {
  Matrix matrix;
  SvgNumbers numbers(text);
  while (!numbers.AtEnd()) {
    const auto name = numbers.Function();
    if (!name) return std::nullopt;
    std::vector<double> values;
    while (const auto value = numbers.Number()) values.push_back(*value);
    // Number stops at whatever it cannot read, so a stray character inside the parentheses is
    // caught here.
    if (!numbers.Close()) return std::nullopt;
    const size_t count = values.size();
    const auto radians = [](double degrees) { return degrees * std::numbers::pi / 180; };
    Matrix step;
    if (*name == "matrix" && count == 6) {
      step = {values[0], values[1], values[2], values[3], values[4], values[5]};
    } else if (*name == "translate" && (count == 1 || count == 2)) {
      step = {1, 0, 0, 1, values[0], count == 2 ? values[1] : 0};
    } else if (*name == "scale" && (count == 1 || count == 2)) {
      step = {values[0], 0, 0, count == 2 ? values[1] : values[0], 0, 0};
    } else if (*name == "rotate" && (count == 1 || count == 3)) {
      const double cos = std::cos(radians(values[0])), sin = std::sin(radians(values[0]));
      step = {cos, sin, -sin, cos, 0, 0};
      // Moves the centre to the origin, turns, and moves it back. For "rotate(90 10 0)" the point
      // (20, 0) goes to (10, 0), then (0, 10), then (10, 10).
      if (count == 3)
        step = Matrix{1, 0, 0, 1, values[1], values[2]} * step * Matrix{1, 0, 0, 1, -values[1], -values[2]};
    } else if (*name == "skewX" && count == 1) {
      step = {1, 0, std::tan(radians(values[0])), 1, 0, 0};
    } else if (*name == "skewY" && count == 1) {
      step = {1, std::tan(radians(values[0])), 0, 1, 0, 0};
    } else {
      return std::nullopt;
    }
    // The new step goes on the right, so the last one written acts first: "translate(10) scale(2)"
    // takes x = 1 to 12, not 22.
    matrix = matrix * step;
  }
  return matrix;
}

}  // namespace pembrin
