#include "runtime/RuntimeTest.h"
#include "runtime/package/Drawing.h"
#include "runtime/paint/Painter.h"
#include "runtime/text/TextField.h"
#include "support/Pixels.h"

namespace pembrin {
namespace {

constexpr uint32_t White = 0xffffff, Red = 0xff0000;

class Painting : public RuntimeTest {
 protected:
  /// A red square of 100 at (100, 100) on white.
  Clip& ShowSquare() {
    const auto square = art.Clip("", {.placements = {{art.Panel({100, 100, 100, 100}, Red)}}});
    art.Clip("scene", {.placements = {{art.Panel({0, 0, 1280, 720}, White)}, {square, "square"}}});
    return *Show("scene").Child("square");
  }

  uint32_t ColorAt(int x, int y) {
    painter.Paint(player);
    return painter.GetCanvas().Row(y)[x] & White;
  }

  static int DifferentPixels(const Canvas& one, const Canvas& other) {
    int count = 0;
    for (int y = 0; y < one.Height(); ++y) {
      const uint32_t *a = one.Row(y), *b = other.Row(y);
      for (int x = one.Width(); x-- > 0;) count += ((a[x] ^ b[x]) & White) != 0;
    }
    return count;
  }

  Painter painter{Canvas(1280, 720, Canvas::Solid)};
};

TEST_F(Painting, AnUnchangedFramePaintsNothingAndASmallChangeLittle) {
  Clip& square = ShowSquare();
  painter.Paint(player);
  Step();
  EXPECT_TRUE(painter.Paint(player).empty());
  square.SetPosition(10, 0);
  const auto areas = painter.Paint(player);
  ASSERT_EQ(areas.size(), 1);
  EXPECT_TRUE((Rect{95, 95, 120, 110}.Contains(areas[0])));
}

TEST_F(Painting, RepaintingOnlyWhatChangedGivesThePixelsOfAFullRepaint) {
  const auto blob = art.Drawing({-60, -60, 120, 120}, R"(<circle r="60" fill="teal"/><path d="M-50 0L9-55 40 40z"/>)");
  art.Clip("actor", {.frames = 7,
                     .placements = {{blob},
                                    {art.Panel({0, 0, 90, 50}, Red, 0.6), "", 1, 4, {0, 0}, Point{33, 7}},
                                    {art.Text("Oi", {-20, -20, 90, 40})}},
                     .stopped = true});
  // Drawn only in shapes that are filled straight into the pixels, so that a repaint of it alone is painted in place.
  const auto figure = art.Drawing({-50, -50, 100, 100}, R"(<circle r="50" fill="#2a7"/><path d="M-40 9L30-45 20 30z"
      fill="#fe4" fill-opacity="0.7" stroke="#123" stroke-width="3"/>)");
  art.Clip("puppet",
           {.frames = 5, .placements = {{figure}, {figure, "", 2, 5, {20, 0}, Point{-9.3, 24.6}}}, .stopped = true});
  art.Clip("wall", {.placements = {{art.Panel({-700, -400, 1400, 800}, 0x806040)}}});
  int straight = 0;
  Container::Walk(Show("puppet"),
                  [&](DisplayObject& object) { straight += object.AsArtwork() && object.AsArtwork()->ClipsCleanly(); });
  ASSERT_EQ(straight, 1);
  Clip& wall = Show("wall");
  wall.SetPosition(640, 360);
  Random& dice = player.random;
  using Change = std::function<void(Clip&)>;
  const std::vector<Change> changes{
      [&](Clip& clip) { clip.SetPosition(dice.Next() * 1280, dice.Next() * 720); },
      [&](Clip& clip) { clip.SetRotation(dice.Below(2) * dice.Next() * 360); },
      [&](Clip& clip) { clip.SetScale(0.5 + dice.Next() * 3); },
      [&](Clip& clip) { clip.SetAlpha(dice.Below(3) / 2.0); },
      [&](Clip& clip) { clip.Playing() ? clip.Stop() : clip.Play(); },
      [&](Clip& clip) {
        clip.mask = Mask{{-30, -40, 85, 70}, dice.Below(2) * 20.0};
      },
      [&](Clip& clip) { clip.cacheAsBitmap = !clip.cacheAsBitmap; },
      [&](Clip& clip) { clip.filters = {DropShadowFilter{.distance = dice.Next() * 20}}; },
      [&](Clip& clip) { stage.SetChildIndex(clip, dice.Below(stage.ChildCount())); },
      [&](Clip& clip) { &clip == &wall ? void() : clip.RemoveFromParent(); }};

  // Of an odd size, so that nothing falls on whole pixels. Both paint vectors alone, as a fresh painter does.
  Painter partial(Canvas(501, 313, Canvas::Solid), false);
  // The pixels in which the next frame, repainted where it changed, differs from a full paint of it.
  const auto differences = [&] {
    Step();
    Painter full(Canvas(501, 313, Canvas::Solid), false);
    full.Paint(player);
    partial.Paint(player);
    return DifferentPixels(partial.GetCanvas(), full.GetCanvas());
  };
  for (int round = 0; round < 400; ++round) {
    if (stage.ChildCount() < 9) changes[0](Show(dice.Below(2) ? "actor" : "puppet"));
    Clip& clip = *stage.Children()[dice.Below(stage.ChildCount())]->AsClip();
    // The wall is only moved and reordered: it has to go on hiding things.
    changes[&clip == &wall ? 8 * dice.Below(2) : dice.Below(int(changes.size()))](clip);
    if (round == 200) stage.scaleMode = Stage::ScaleMode::ExactFit;
    ASSERT_EQ(differences(), 0) << "round " << round;
  }

  // Then puppets alone, only moving over the wall beneath them, which are repainted straight into the canvas.
  while (stage.ChildCount() > 1) stage.Children()[stage.Children()[0].get() == &wall ? 1 : 0]->RemoveFromParent();
  const std::array moves{0, 1, 2, 4, 9};
  for (int round = 0; round < 200; ++round) {
    if (stage.ChildCount() < 9) changes[0](Show("puppet"));
    Clip& clip = *stage.Children()[1 + dice.Below(stage.ChildCount() - 1)]->AsClip();
    changes[size_t(moves[dice.Below(int(moves.size()))])](clip);
    ASSERT_EQ(differences(), 0) << "puppets, round " << round;
  }
}

// A picture that hides all beneath it and counts its paints.
class Mural : public Artwork {
 public:
  Rect Box() const override { return {0, 0, 1280, 720}; }
  Rect Opaque() const override { return Box(); }
  uint64_t Stamp() const override { return 77; }
  void Paint(cairo_t* cr, double) const override {
    ++paints;
    SetColor(cr, 0x336699);
    AddRoundedRect(cr, {0, 0, 1280, 720});
    cairo_fill(cr);
    SetColor(cr, 0xffcc00);
    cairo_arc(cr, 640.3, 360.6, 200, 0, 7);
    cairo_fill(cr);
  }
  std::string ClassName() const override { return "Mural"; }

  mutable int paints = 0;
};

TEST_F(Painting, AScreenClosedOverAStillStageShowsItAgainWithoutPaintingIt) {
  const auto mural = std::make_shared<Mural>();
  player.Run([&] { stage.AddChild(mural); });
  art.Clip("dot", {.placements = {{art.Panel({100, 100, 20, 20}, Red)}}});
  art.Clip("screen", {.placements = {{art.Panel({0, 0, 1280, 720}, White)}, {art.Panel({500, 300, 90, 40}, Red)}}});
  Clip& dot = Show("dot");
  painter.Paint(player);
  dot.SetPosition(10, 0);
  painter.Paint(player);  // the mural, standing still, goes into the backdrop
  ASSERT_EQ(mural->paints, 2);
  // A screen covers the stage and then closes.
  Clip& screen = Show("screen");
  painter.Paint(player);
  screen.SetPosition(0, 5);
  painter.Paint(player);
  player.Run([&] { screen.RemoveFromParent(); });
  const int before = mural->paints;
  painter.Paint(player);
  EXPECT_EQ(mural->paints, before) << "copied from the backdrop put away";
  Painter fresh(Canvas(1280, 720, Canvas::Solid));
  fresh.Paint(player);
  EXPECT_EQ(DifferentPixels(painter.GetCanvas(), fresh.GetCanvas()), 0);
  // Hidden and shown again, it comes back from the backdrop put away; moved, it is painted anew.
  const int painted = mural->paints;
  mural->visible = false;
  painter.Paint(player);
  mural->visible = true;
  painter.Paint(player);
  EXPECT_EQ(mural->paints, painted);
  mural->SetPosition(3, 0);
  painter.Paint(player);
  EXPECT_EQ(mural->paints, painted + 1);
}

TEST_F(Painting, ALayerThatFadesWhileItsMembersStandStillIsPaintedOnce) {
  struct Faded : Mural {
    bool FadesItself() const override { return false; }
  };
  const auto mural = std::make_shared<Faded>();
  player.Run([&] { stage.AddChild(mural); });
  for (int frame = 1; frame <= 6; ++frame) {
    mural->SetAlpha(frame / 8.0);
    painter.Paint(player);
  }
  EXPECT_EQ(mural->paints, 2) << "painted into a group, then once into a bitmap that fades";
  Painter fresh(Canvas(1280, 720, Canvas::Solid));
  fresh.Paint(player);
  EXPECT_EQ(DifferentPixels(painter.GetCanvas(), fresh.GetCanvas()), 0);
  // Moved, it is painted into a group again.
  const int painted = mural->paints;
  mural->SetPosition(2, 0);
  painter.Paint(player);
  EXPECT_EQ(mural->paints, painted + 1);
}

TEST_F(Painting, DrawingsCopiedFromBitmapsLookLikeDrawingsPaintedAsVectors) {
  const auto blob = art.Drawing({-60, -60, 120, 120}, R"(<circle r="60" fill="teal"/><path d="M-50 0L9-55 40 40z"/>)");
  art.Clip("actor", {.placements = {{blob}, {art.Text("Oi", {-20, -20, 90, 40})}}});
  art.Clip("wall", {.placements = {{art.Panel({0, 0, 1280, 720}, 0x806040)}}});
  Show("wall");
  Random& dice = player.random;
  Painter copied(Canvas(1280, 720, Canvas::Solid)), drawn(Canvas(1280, 720, Canvas::Solid), false);
  // The actors stand still for a while, now and then turned or scaled, and move by fractions of a pixel.
  for (int actor = 0; actor < 8; ++actor) Show("actor").SetPosition(100 + actor * 140, 200 + dice.Next() * 300);
  int worst = 0, differing = 0;
  for (int round = 0; round < 120; ++round) {
    Clip& clip = *stage.Children()[1 + dice.Below(stage.ChildCount() - 1)]->AsClip();
    if (round % 10 == 0) clip.SetRotation(dice.Next() * 360);
    if (round % 15 == 0) clip.SetScale(0.5 + dice.Next() * 2);
    clip.SetPosition(clip.GetPose().position.x + dice.Next() * 3, clip.GetPose().position.y + dice.Next());
    Step();
    copied.Paint(player);
    drawn.Paint(player);
    for (int y = 0; y < 720; ++y) {
      const uint32_t *a = copied.GetCanvas().Row(y), *b = drawn.GetCanvas().Row(y);
      for (int x = 0; x < 1280; ++x) {
        // Solid canvases: what their alpha bytes hold means nothing.
        const int most = ChannelDifference(a[x] | 0xff000000, b[x] | 0xff000000);
        worst = std::max(worst, most);
        differing += most > 8;
      }
    }
  }
  // A bitmap stands at most an eighth of a pixel from where the vectors would be, which changes only the edges a
  // little.
  // Some edges do differ: the bitmaps are in use.
  EXPECT_GT(differing, 0);
  EXPECT_LE(worst, 48);
  EXPECT_LT(differing, 120 * 1280 * 720 / 1000);
}

TEST(Drawing, ItsPaintLooksAsLibrsvgDrawsItAndKeepsFadedPartsWhenSkewed) {
  // Curves, a rounded rectangle and strokes with round ends, as in the cast's drawings; and a part faded on its own.
  const std::string solid = R"(<circle r="40" fill="#f4b63f"/><rect x="-50" y="10" width="100" height="30" rx="6"
    fill="#5f9466"/><path d="M-40-46L-16 6M18 46h.1" fill="none" stroke="#8d5b3c" stroke-width="7"
    stroke-linecap="round"/>)";
  const std::string faded = R"(<rect x="-58" y="-48" width="16" height="16" rx="4" fill="#e2503c" opacity="0.5"/>)";
  const Rect bounds{-60, -50, 120, 100};
  const auto svgOf = [](const std::string& shapes) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-60 -50 120 100">)" + shapes + "</svg>";
  };
  const std::string svg = svgOf(solid), fadedSvg = svgOf(solid + faded);
  const Drawing drawing(svg, bounds, {}), fadedDrawing(fadedSvg, bounds, {});
  struct Case {
    Matrix matrix;
    double tolerance;
  };
  // Moved by fractions of a pixel, turned, scaled up and down, stretched, and painted with the coarser tolerance of
  // low quality in between, which needs a recording of its own.
  for (const auto& [matrix, tolerance] : std::vector<Case>{{Matrix::Of({120.3, 110.7}, {1, 1}, 0), 0.1},
                                                           {Matrix::Of({120, 120}, {1.6, 1.6}, 33), 0.1},
                                                           {Matrix::Of({121.5, 118.25}, {0.6, 0.6}, 200), 0.2},
                                                           {Matrix::Of({119, 121}, {1.7, 1.2}, 71), 0.1}}) {
    const Comparison comparison =
        CompareWithLibrsvg(svg, bounds, matrix, 240, tolerance, [&](cairo_t* cr) { drawing.Paint(cr); });
    EXPECT_GT(comparison.painted, 1000) << matrix.tx;
    // The same paths with the same tolerance: only the smoothing of an edge may differ, by no more than Cairo's own.
    EXPECT_EQ(comparison.straying, 0) << "worst " << comparison.worst << " at " << matrix.tx;
    EXPECT_NEAR(comparison.ink / comparison.theirInk, 1, 0.005) << matrix.tx;
  }
  // Turned and stretched unevenly, librsvg drawing straight onto the canvas leaves out a part faded on its own.
  const Matrix skewed = Matrix::Of({120, 120}, {1.7, 1.2}, 71);
  const Point corner = skewed.Apply(Point{-50, -40});
  const uint32_t pixel =
      PaintedCanvas(240, skewed, 0.1, [&](cairo_t* cr) { fadedDrawing.Paint(cr); }).Row(int(corner.y))[int(corner.x)];
  EXPECT_NEAR(pixel >> 24, 128, 2);
  EXPECT_NEAR(pixel >> 16 & 255, 0xe2 / 2.0, 2);
}

TEST(Drawing, ARecordingUnusedForAWhileIsDroppedAndMadeAgainWhenNeeded) {
  const auto svgOf = [](const std::string& colour) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 20"><circle cx="10" cy="10" r="8" fill=")" +
           colour + R"("/></svg>)";
  };
  const std::string kept = svgOf("teal"), left = svgOf("crimson");
  const Drawing shown({kept}, {0, 0, 20, 20}, {}), gone({left}, {0, 0, 20, 20}, {});
  const auto centre = [](const Drawing& drawing) {
    const Canvas canvas(20, 20, Canvas::Transparent);
    drawing.Paint(Pen(canvas));
    cairo_surface_flush(canvas.Surface());
    return canvas.Row(10)[10];
  };
  // Minutes of paints: any recording of an earlier test still alive goes.
  for (int paint = 0; paint < 24 * 300; ++paint) Drawing::EndPaint();
  const size_t before = Drawing::Recordings();
  const uint32_t crimson = centre(gone);
  centre(shown);
  EXPECT_EQ(Drawing::Recordings(), before + 2);
  // Some five minutes of paints, in which only one of them is shown.
  for (int paint = 0; paint < 24 * 300; ++paint) {
    if (paint % 100 == 0) centre(shown);
    Drawing::EndPaint();
  }
  EXPECT_EQ(Drawing::Recordings(), before + 1) << "the one not shown lost its recording";
  EXPECT_EQ(centre(gone), crimson);
  EXPECT_EQ(crimson, 0xffdc143c);
  EXPECT_EQ(Drawing::Recordings(), before + 2);
}

TEST_F(Painting, AMaskShowsOnlyWhatLiesInsideItsRoundedRectangle) {
  ShowSquare().mask = Mask{{100, 100, 60, 100}, 30};
  EXPECT_EQ(ColorAt(130, 150), Red);
  EXPECT_EQ(ColorAt(170, 150), White);
  EXPECT_EQ(ColorAt(102, 102), White);
}

TEST_F(Painting, FiltersCastAShadowBeneathAndTurnColoursGrey) {
  Clip& square = ShowSquare();
  square.filters = {DropShadowFilter{.distance = 20, .angle = 90, .color = 0x0000ff}};
  EXPECT_EQ(ColorAt(150, 190), Red);
  EXPECT_EQ(ColorAt(150, 210), 0x0000ff);
  EXPECT_EQ(ColorAt(210, 150), White);
  square.filters = {ColorMatrixFilter::Adjusting(0, 0, -100, 0)};
  EXPECT_EQ(ColorAt(150, 150), 0x363636);
  EXPECT_EQ(ColorAt(150, 210), White);
}

TEST(Text, EnglishAndChineseWrapWithinTheirBoxAndAreCentred) {
  const auto ink = [](const std::string& text, bool wrap) {
    TextField field;
    field.SetFormat({.size = 30, .align = TextFormat::Align::Centre});
    field.SetBox({0, 0, 200, 400});
    field.SetWordWrap(wrap);
    field.SetText(text);
    return field.Ink();
  };
  for (const char* text : {"Please keep off the grass at all times", "请勿践踏草坪因为鸽子正在那里吃午饭"}) {
    const Rect line = ink(text, false), column = ink(text, true);
    EXPECT_GT(line.width, 400) << text;
    EXPECT_GT(column.height, 2.5 * line.height) << text;
    EXPECT_TRUE((Rect{0, 0, 200, 400}.Contains(column))) << text;
    EXPECT_NEAR(column.x + column.width / 2, 100, 6) << text;
  }
  EXPECT_LT(ink("一", false).height, 8) << "a real glyph, and not the box that stands for a missing one";
}

}  // namespace
}  // namespace pembrin
