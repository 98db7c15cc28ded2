// Holds the game's own drawings, painted from their shapes, to librsvg's paint of them.

#include <gtest/gtest.h>

#include "format/Envelope.h"
#include "game/shell/GameCode.h"
#include "runtime/Player.h"
#include "runtime/package/Figure.h"
#include "runtime/package/Reading.h"
#include "runtime/services/AssetPack.h"
#include "support/Pixels.h"

namespace pembrin {
namespace {

TEST(Figures, EveryDrawingOfTheGameIsReadAndPaintsAsLibrsvgPaintsIt) {
  Player player({ApplicationDirectoryOfThisProgram()}, {});
  AssetPack pack;
  pack.Initialise();
  int drawings = 0, unread = 0, worst = 0;
  double differing = 0, painted = 0;
  for (const auto& [name, code] : GameCode()) {
    auto asset = pack.Open(name);
    if (!asset) continue;
    const Bytes file = asset->ReadAll();
    const auto buffer = format::Unseal(file);
    ASSERT_TRUE(buffer) << name;
    const format::Package& data = *format::GetPackage(buffer->data());
    for (const auto* drawing : *data.drawings()) {
      const std::string_view svg = Read(drawing->svg());
      const Rect bounds = Read(drawing->bounds());
      ++drawings;
      const auto figure = Figure::Read(svg, bounds);
      if (!figure) {
        ++unread;
        continue;
      }
      // Turned, scaled to at most 120 pixels a side, and moved by a fraction of a pixel.
      const double scale = std::min(1.0, 120 / std::max(bounds.width, bounds.height));
      const Matrix matrix = Matrix::Of({80.3, 80.6}, {scale, scale}, 23) *
                            Matrix{1, 0, 0, 1, -(bounds.x + bounds.width / 2), -(bounds.y + bounds.height / 2)};
      const Comparison comparison =
          CompareWithLibrsvg(svg, bounds, matrix, 160, 0.1, [&](cairo_t* cr) { figure->Paint(cr); });
      worst = std::max(worst, comparison.worst);
      differing += comparison.differing;
      painted += comparison.painted;
    }
  }
  EXPECT_GT(drawings, 3000);
  EXPECT_EQ(unread, 0) << "drawings left to librsvg";
  // The same shapes, filled and stroked by Cairo alike: only the curves that stand for arcs, and so the smoothing of
  // an edge, may differ, by a few levels and seldom by more than 8 of 255 (11 at most, measured).
  EXPECT_LE(worst, 16);
  EXPECT_LT(differing, painted / 100'000) << "pixels that differ by more than 8";
}

}  // namespace
}  // namespace pembrin
