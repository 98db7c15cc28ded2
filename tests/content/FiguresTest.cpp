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
  int drawings = 0, unread = 0;
  double straying = 0, painted = 0, ink = 0, theirInk = 0;
  for (const auto& [name, code] : GameCode()) {
    auto asset = pack.Open(name);
    if (!asset) continue;
    const Contents file = asset->ReadAll();
    const auto buffer = format::Unseal(file.View());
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
      straying += comparison.straying;
      painted += comparison.painted;
      ink += comparison.ink;
      theirInk += comparison.theirInk;
    }
  }
  EXPECT_GT(drawings, 3000);
  EXPECT_EQ(unread, 0) << "drawings left to librsvg";
  // The same shapes: as much ink (0.05% more, measured), and the smoothing of an edge no further from librsvg's than
  // Cairo's own may stray, but for the pixels where a stroke crosses itself, which the filler covers with both of its
  // sides (1 in 17,000, measured).
  EXPECT_NEAR(ink / theirInk, 1, 0.002);
  EXPECT_LT(straying, painted / 10'000) << "pixels further from librsvg's than Cairo may stray";
}

}  // namespace
}  // namespace pembrin
