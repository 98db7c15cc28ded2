/*
 * Builds a colour matrix from four adjustments; with all of them at 0 it is the identity.
 */
#include "runtime/display/Filter.h"

#include <cmath>
#include <numbers>

namespace pembrin {

ColorMatrixFilter ColorMatrixFilter::Adjusting(double brightness, double contrast, double saturation, double hue) {
  // A colour is its luminance plus its chroma; saturation scales the chroma and hue turns it.
  constexpr double Luminance[3] = {0.213, 0.715, 0.072};
  // Each row adds up to 0, so turning the hue leaves greys as they are.
  constexpr double QuarterTurn[3][3] = {{-0.213, -0.715, 0.928}, {0.143, 0.140, -0.283}, {-0.787, 0.715, 0.072}};
  const double chroma = 1 + saturation / 100, gain = 1 + contrast / 100, angle = hue * std::numbers::pi / 180;
  ColorMatrixFilter filter;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const double turned =
          std::cos(angle) * ((row == column) - Luminance[column]) + std::sin(angle) * QuarterTurn[row][column];
      // A saturation of -100 makes the chroma 0, so all three rows hold the luminance weights and
      // the picture turns grey.
      filter.matrix[row * 5 + column] = gain * (Luminance[column] + chroma * turned);
    }
    // Contrast pivots on the middle: 50 gives a gain of 1.5 and an offset of -63.75, and 127.5 *
    // 1.5 - 63.75 is 127.5 again.
    filter.matrix[row * 5 + 4] = 127.5 * (1 - gain) + brightness;
  }
  return filter;
}

}  // namespace pembrin
