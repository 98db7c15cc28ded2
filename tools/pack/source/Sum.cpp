/*
 * Works out sums by recursive descent: Sum calls Product, Product calls Factor, and Factor calls
 * Sum for a bracket, all eating one text from the front, so * and / bind tighter than + and -.
 */
#include "pack/source/Sum.h"

#include <charconv>
#include <cmath>

namespace pembrin::pack {
namespace {

// Whatever cannot be read counts as NaN, which then spoils the whole sum.
struct Reader {
  std::string_view rest;

  bool Take(char sign) {
    while (rest.starts_with(' ')) rest.remove_prefix(1);
    if (!rest.starts_with(sign)) return false;
    rest.remove_prefix(1);
    return true;
  }

  double Factor() {
    if (Take('-')) return -Factor();
    if (Take('(')) {
      const double inner = Sum();
      return Take(')') ? inner : NAN;
    }
    double number = NAN;
    // If no number starts here, from_chars moves nothing and leaves the NaN.
    rest = {std::from_chars(rest.begin(), rest.end(), number).ptr, rest.end()};
    return number;
  }

  double Product() {
    for (double value = Factor();;) {
      if (Take('*')) {
        value *= Factor();
      } else if (Take('/')) {
        value /= Factor();
      } else {
        return value;
      }
    }
  }

  double Sum() {
    for (double value = Product();;) {
      if (Take('+')) {
        value += Product();
      } else if (Take('-')) {
        value -= Product();
      } else {
        return value;
      }
    }
  }
};

}  // namespace

std::optional<double> EvaluateSum(std::string_view text) {
  Reader reader{text};
  const double value = reader.Sum();
  // Text left over, as in `2 x`, gives no value, and neither does `1 / 0`.
  return reader.rest.empty() && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace pembrin::pack
