/*
 * Changes a canvas's pixels in place, either laying a blurred shadow beneath the drawing or
 * passing each colour through a matrix. ApplyFilter flushes the surface, then picks the Apply
 * overload for the filter's kind. Both work on premultiplied pixels directly, so Cairo has to be
 * told of what they write.
 */
#include "runtime/paint/Filtering.h"

#include <vector>

#include "runtime/paint/Digest.h"

namespace pembrin {
namespace {

// Averages each of `count` values, `step` apart, with its `radius` neighbours on both sides.
void BoxBlur(float* values, int count, int step, int radius, std::vector<float>& sums) {
  // Running totals make each average one subtraction, whatever the radius. The window is cut at
  // the ends but the divisor is not, so values beyond them count as zero: 3, 3, 3 with radius 1
  // begins with 6 / 3 = 2.
  sums.assign(count + 1, 0);
  for (int i = 0; i < count; ++i) sums[i + 1] = sums[i] + values[i * step];
  for (int i = 0; i < count; ++i) {
    values[i * step] = (sums[std::min(i + radius + 1, count)] - sums[std::max(i - radius, 0)]) / float(2 * radius + 1);
  }
}

void Apply(const DropShadowFilter& filter, const Canvas& canvas, double scale) {
  const int width = canvas.Width(), height = canvas.Height();
  std::vector<float> shade(size_t(width) * height), sums;
  for (int y = 0; y < height; ++y) {
    std::transform(canvas.Row(y), canvas.Row(y) + width, &shade[y * width], [](uint32_t p) { return float(p >> 24); });
    BoxBlur(&shade[y * width], width, 1, int(filter.blurX * scale / 2), sums);
  }
  // Blurring the blurred rows again down each column averages over a rectangle. The radius is cut
  // to a whole number, so a blur of 5 at scale 1 reaches 2 pixels.
  for (int x = 0; x < width; ++x) BoxBlur(&shade[x], height, width, int(filter.blurY * scale / 2), sums);

  const Canvas shadow(width, height, Canvas::Transparent);
  for (int y = 0; y < height; ++y) {
    std::transform(&shade[y * width], &shade[y * width] + width, shadow.Row(y),
                   [&](float alpha) { return uint32_t(std::clamp(alpha * filter.strength, 0.0, 255.0)) << 24; });
  }
  cairo_surface_mark_dirty(shadow.Surface());
  const Point offset = Matrix::Of({}, {scale, scale}, filter.angle).Apply(Point{filter.distance, 0});
  const Pen pen(canvas);
  // Paints beneath what the canvas already holds, so the drawing stays on top of its shadow.
  cairo_set_operator(pen, CAIRO_OPERATOR_DEST_OVER);
  SetColor(pen, filter.color, filter.alpha);
  cairo_mask_surface(pen, shadow.Surface(), offset.x, offset.y);
}

// The pixel's alpha must not be zero, as it is divided by. Colours are unpremultiplied first, so
// red 64 under alpha 128 enters the matrix as 127.5.
uint32_t Recoloured(uint32_t pixel, const std::array<double, 20>& matrix) {
  const double alpha = pixel >> 24, unit = 255 / alpha;
  const double in[5] = {(pixel >> 16 & 255) * unit, (pixel >> 8 & 255) * unit, (pixel & 255) * unit, alpha, 1};
  double out[4] = {};
  for (int i = 0; i < 20; ++i) out[i / 5] += matrix[i] * in[i % 5];
  for (double& channel : out) channel = std::clamp(channel, 0.0, 255.0);
  const auto premultiplied = [&](double channel) { return uint32_t(std::lround(channel * out[3] / 255)); };
  return premultiplied(255) << 24 | premultiplied(out[0]) << 16 | premultiplied(out[1]) << 8 | premultiplied(out[2]);
}

void Apply(const ColorMatrixFilter& filter, const Canvas& canvas, double) {
  uint32_t before = 0, after = 0;  // flat colours come in long runs
  for (int y = 0; y < canvas.Height(); ++y) {
    for (uint32_t *pixel = canvas.Row(y), *end = pixel + canvas.Width(); pixel != end; ++pixel) {
      if (*pixel >> 24 == 0) continue;
      // Starting from zero is harmless, since transparent pixels never get this far.
      if (*pixel != before) after = Recoloured(before = *pixel, filter.matrix);
      *pixel = after;
    }
  }
  cairo_surface_mark_dirty(canvas.Surface());
}

}  // namespace

// Taking the larger blur covers a shadow cast at any angle: distance 4 with blurs 6 and 10 gives 4
// + 5 + 1 = 10, before scaling.
double ReachOf(const Filter& filter) {
  const auto* shadow = std::get_if<DropShadowFilter>(&filter);
  return shadow ? std::abs(shadow->distance) + std::max(shadow->blurX, shadow->blurY) / 2 + 1 : 0;
}

uint64_t StampOf(const Filter& filter) {
  Digest digest;
  if (const auto* s = std::get_if<DropShadowFilter>(&filter)) {
    digest.Add(s->distance).Add(s->angle).Add(s->color).Add(s->alpha).Add(s->blurX).Add(s->blurY).Add(s->strength);
  } else {
    for (const double weight : std::get<ColorMatrixFilter>(filter).matrix) digest.Add(weight);
  }
  return digest.value;
}

void ApplyFilter(const Filter& filter, const Canvas& canvas, double scale) {
  cairo_surface_flush(canvas.Surface());
  std::visit([&](const auto& kind) { Apply(kind, canvas, scale); }, filter);
}

}  // namespace pembrin
