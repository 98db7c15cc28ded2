#include "episode/EpisodeFixture.h"
#include "game/Yev/YevMain.h"
#include "game/scenes/Yev/FailGags.h"

namespace pembrin {
namespace {


class YevFailScreen : public EpisodeFixture {
 protected:
  /// Opens the airship on a screen of that sketch, whose scripts `write` gives, for every scene.
  void Play(PackageBuilder::Sketch sketch, const std::vector<std::string>& children,
            const std::function<void(SceneScript, const SceneCodeBook&)>& write) {
    BootToMenu();
    SceneCodeBook book;
    AddYevFailCode(book);
    ClassSet classes;
    write(SceneKit(classes, {ControllerOf<YevMain>, "map", "menu", "ach", "bio"}).Scene("Screen"), book);
    AddStandIn("Screen", std::move(sketch), children, std::move(classes));
    Open<YevMain>(SceneTable{{"YevIntro", "Screen"}, {"YevBoardroom", "Screen"}}, "Screen");
  }

  /// Presses at one point, slides to the other and lets go there; tells whether the screen was left for the retry.
  bool Slide(Point from, Point to) {
    const auto screen = game->Require("{Screen}").shared_from_this();
    Do([&] { ClipAt("{Screen}").SetProperty("lastLabel", "YevBoardroom"); });
    auto& pointer = game->GetPlayer().pointer;
    pointer.Press(from);
    pointer.Move(to);
    pointer.Release(to);
    game->Step();
    return !screen->GetStage();
  }
};

TEST_F(YevFailScreen, TheRetryCountsAReleaseOverItWhereverThePressBegan) {
  Play({.frames = 2, .stopped = true}, {"retryButton"}, [](SceneScript screen, const SceneCodeBook& book) {
    book.at("retry-on-release")(screen, 1, {"retryButton"});
  });
  const Point on = game->PointOn("retryButton"), off{on.x + 400, on.y + 300};
  const std::vector<std::tuple<Point, Point, bool>> cases{
      {on, on, true}, {off, on, true}, {on, off, false}, {off, off, false}};
  for (const auto& [from, to, retried] : cases) {
    game->Start("YevIntro");
    game->TakeLog();
    EXPECT_EQ(Slide(from, to), retried) << from.x << " to " << to.x;
    EXPECT_EQ(std::ranges::count(game->TakeLog(), "heh"), retried ? 1 : 0);
  }
}

TEST_F(YevFailScreen, TheTicklishWordPlaysOnceHoweverOftenItIsBrushed) {
  Play({.frames = 2, .stopped = true}, {"rover"}, [](SceneScript screen, const SceneCodeBook& book) {
    book.at("roll-over")(screen, 1, {"rover"});
  });
  // The stand-in's word has a single frame, so its playing shows in its flag rather than on its frame.
  auto& pointer = game->GetPlayer().pointer;
  const Point on = game->PointOn("rover"), off{on.x + 400, on.y + 300};
  pointer.Move(off);
  pointer.Move(on);
  EXPECT_TRUE(ClipAt("rover").Playing());
  Do([&] { ClipAt("rover").Stop(); });
  for (int brush = 0; brush < 3; ++brush) {
    pointer.Move(off);
    pointer.Move(on);
    game->Tap(on);
  }
  EXPECT_FALSE(ClipAt("rover").Playing());
}

}  // namespace
}  // namespace pembrin
