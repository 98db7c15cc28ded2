#pragma once

#include <array>
#include <cstdint>
#include <variant>

namespace pembrin {

struct DropShadowFilter {
  double distance = 4;
  double angle = 45;  ///< degrees, clockwise from the right
  uint32_t color = 0x000000;
  double alpha = 1;
  double blurX = 4;
  double blurY = 4;
  double strength = 1;
};

struct ColorMatrixFilter {
  /// Brightness, contrast and saturation run from -100 to 100; hue is in degrees.
  static ColorMatrixFilter Adjusting(double brightness, double contrast, double saturation, double hue);

  /// Rows for red, green, blue and alpha, each with the weights of those four and an offset (0 to 255).
  std::array<double, 20> matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
};

using Filter = std::variant<DropShadowFilter, ColorMatrixFilter>;

}  // namespace pembrin
