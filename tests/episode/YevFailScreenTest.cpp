#include "episode/EpisodeFixture.h"
#include "game/Yev/YevMain.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/Yev/FailGags.h"
#include "pack/output/Packer.h"
#include "support/TemporaryFolder.h"

namespace pembrin {
namespace {

// One sketched clip stands for every scene here, so a single piece of scene code can be tried
// without the real drawings.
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
    // Both keys show the same class, so a retry from one to the other puts a new clip of the same
    // name on the stage.
    Open<YevMain>(SceneTable{{"YevIntro", "Screen"}, {"YevBoardroom", "Screen"}}, "Screen");
    // Without the airship's package the controller knows no intro of its own.
    game->Start("YevIntro");
  }

  /// Presses at one point, slides to the other and lets go there; tells whether the screen was left for the retry.
  bool Slide(Point from, Point to) {
    // Held by a shared pointer, so the old screen can still be asked for its stage after a retry
    // has removed it. Looking up the name again could find its successor.
    const auto screen = game->Require("{Screen}").shared_from_this();
    // YevBoardroom is a key of the scene table above, so a retry that reads this label has a scene
    // to go to.
    Do([&] { ClipAt("{Screen}").SetProperty("lastLabel", "YevBoardroom"); });
    auto& pointer = game->GetPlayer().pointer;
    pointer.Press(from);
    pointer.Move(to);
    pointer.Release(to);
    game->Step();
    return !screen->GetStage();
  }
};

// The four cases pair each start with each end. Only the end decides: off to on retries, on to off
// does not.
TEST_F(YevFailScreen, TheRetryCountsAReleaseOverItWhereverThePressBegan) {
  Play({.frames = 2, .stopped = true}, {"retryButton"},
       [](SceneScript screen, const SceneCodeBook& book) { book.at("retry-on-release")(screen, 1, {"retryButton"}); });
  const Point on = game->PointOn("retryButton"), off{on.x + 400, on.y + 300};
  const std::vector<std::tuple<Point, Point, bool>> cases{
      {on, on, true}, {off, on, true}, {on, off, false}, {off, off, false}};
  for (const auto& [from, to, retried] : cases) {
    // A retry takes the screen away, so each case starts on a new one, with the log emptied so
    // that only this slide's entries are counted.
    game->Start("YevIntro");
    game->TakeLog();
    EXPECT_EQ(Slide(from, to), retried) << from.x << " to " << to.x;
    EXPECT_EQ(std::ranges::count(game->TakeLog(), "heh"), retried ? 1 : 0);
  }
}

TEST_F(YevFailScreen, TheTicklishWordPlaysOnceHoweverOftenItIsBrushed) {
  Play({.frames = 2, .stopped = true}, {"rover"},
       [](SceneScript screen, const SceneCodeBook& book) { book.at("roll-over")(screen, 1, {"rover"}); });
  // The stand-in's word has a single frame, so its playing shows in its flag rather than on its frame.
  auto& pointer = game->GetPlayer().pointer;
  const Point on = game->PointOn("rover"), off{on.x + 400, on.y + 300};
  // The pointer starts outside the word, so the next move is an entry and not a move within it.
  pointer.Move(off);
  pointer.Move(on);
  EXPECT_TRUE(ClipAt("rover").Playing());
  // Stopped by hand, so that any later start would show in the flag. Without this the final check
  // could not tell a second playing from the first.
  Do([&] { ClipAt("rover").Stop(); });
  for (int brush = 0; brush < 3; ++brush) {
    pointer.Move(off);
    pointer.Move(on);
    game->Tap(on);
  }
  EXPECT_FALSE(ClipAt("rover").Playing());
}

// The airship's own fail screen, packed from its staging with the real kit and cast, around stand-in scenes.
class StagedYevFailScreen : public EpisodeFixture {
 protected:
  // Hides the base fixture's Open, which is why the last line names its class. The files must all
  // be written before packing, and the package must join the domain before the airship opens.
  YevMain& Open() {
    BootToMenu();
    const auto real = std::filesystem::path(PEMBRIN_CONTENT_DIR);
    for (const char* folder : {"kit", "cast"}) {
      std::filesystem::copy(real / folder, content.path / folder, std::filesystem::copy_options::recursive);
    }
    // Copying a single file does not create its folder, so the folder has to exist first.
    std::filesystem::create_directories(content.path / "yev/fittings");
    for (const char* file : {"yev/fittings/fail-screen.yaml", "yev/fittings/fail-screen.svg"}) {
      std::filesystem::copy_file(real / file, content.path / file);
    }
    content.Write("packages.yaml", "packages: {trial: {folders: [yev]}}");
    content.Write("yev/episode.yaml", R"(episode:
  code: yev
  scale: 1.5
  intro: YevIntro
  first: YevIntro
  fail-screen: YevFailScreen
  buttons:
    map: {is: round-button, with: {icon: icon-map}}
    menu: {is: round-button, with: {icon: icon-menu}}
    ach: {as: achievements, is: round-button, with: {icon: icon-star}}
    bio: {as: bios, is: round-button, with: {icon: icon-person}}
)");
    // The intro is one stopped frame, enough to be a target for retries. Mock is a clip of its
    // own, built on the kit's mock screen and given YevIntro as its retry.
    content.Write("yev/intro.yaml",
                  "Yev_Intro:\n  key: YevIntro\n  beats:\n    1: {stop: true}\n"
                  "Mock:\n  like: yev-mock-fail-screen\n  with: {retry: YevIntro}\n");
    pack::PackContent(content.path, ApplicationDirectoryOfThisProgram().parent_path() / "sounds", out.path);
    const auto package = Package::Open(ToBytes(out.Read("trial.movie")));
    ClassSet classes;
    // This is a bare pointer; the shared one beside it keeps the package alive while the scenes
    // are defined, until the domain is given it.
    classes.package = package.get();
    DefineScenes(classes);
    game->GetPlayer().domain->Join(package, std::move(classes));
    return EpisodeFixture::Open<YevMain>("yev");
  }

  TemporaryFolder content, out;
};

TEST_F(StagedYevFailScreen, EachLayoutSetsUpOnItsFrameAndRetriesOnReleaseOnlyWhereItShould) {
  auto& main = Open();
  // Each case gives the failword, the frame its layout rests on, and whether a press begun outside
  // the button retries when let go over it.
  const std::vector<std::tuple<std::string, int, bool>> cases{{"Yev_acid", 9, true},
                                                              {"Yev_deb", 38, false},
                                                              {"Yev_unknown", 80, false},
                                                              {"Yev_EB_psi", 95, true},
                                                              {"Yev_FF_blitz", 115, true}};
  for (const auto& [failword, stop, slides] : cases) {
    SCOPED_TRACE(failword);
    Fail(main, failword, "YevIntro");
    EXPECT_EQ(Frame("{Yev_0_Failscreen}"), stop);
    EXPECT_EQ(LabelOf("failLabel"), failword);
    const auto screen = game->Require("{Yev_0_Failscreen}").shared_from_this();
    const Point on = game->PointOn("retryButton"), off{on.x, on.y + 250};
    auto& pointer = game->GetPlayer().pointer;
    pointer.Press(off);
    pointer.Move(on);
    pointer.Release(on);
    game->Step();
    EXPECT_EQ(!screen->GetStage(), slides);
    // Where the slide did nothing, a whole tap must still work: Yev_deb stays on frame 38 after
    // the slide and leaves only now.
    if (screen->GetStage()) game->Tap("retryButton");
    game->Step();
    EXPECT_FALSE(screen->GetStage());
  }
}

TEST_F(StagedYevFailScreen, AMissInTheLetterPuzzleLeavesOnlyTheFirstStepLive) {
  auto& main = Open();
  Fail(main, "Yev_records", "YevIntro");
  ASSERT_EQ(Frame("queue"), 2);
  // Each tap and the waiting frame after it: 2 to 6 wait for Q, U, E, U and E.
  const std::vector<std::pair<std::string, int>> taps{
      {"q1", 3}, {"q2", 3}, {"u1", 4}, {"e1", 5}, {"miss", 2}, {"u5", 2}, {"e2", 2}, {"u2", 2}, {"e1", 2}, {"q2", 3},
      {"u4", 4}, {"q1", 4}, {"e1", 5}, {"u5", 6}, {"miss", 2}, {"q1", 3}, {"u3", 4}, {"e1", 5}, {"u5", 6}, {"e2", 7}};
  for (const auto& [tile, frame] : taps) {
    game->Tap(tile);
    EXPECT_EQ(Frame("queue"), frame) << "after " << tile;
  }
  // Frame 7 completes the word but wins nothing yet. The queue plays on by itself and rests on 52,
  // with the achievement won by then.
  EXPECT_FALSE(Won("yev_mulan"));
  game->Step(60);
  EXPECT_EQ(Frame("queue"), 52);
  EXPECT_TRUE(Won("yev_mulan"));
}

TEST_F(StagedYevFailScreen, TheBananaStartsAgainWhenTappedAndTheToastAndTheWordWinToo) {
  auto& main = Open();
  Fail(main, "Yev_banana", "YevIntro");
  game->Tap("banana");
  game->Step(30);
  game->Tap("banana");
  game->Step();
  EXPECT_LT(Frame("goldbanana"), 5);
  // Counted from the first tap, 131 steps have now passed, more than the 124 frames of the
  // animation. A banana that had not started again would have won already.
  game->Step(100);
  EXPECT_FALSE(Won("yev_banana"));
  game->Step(30);
  EXPECT_EQ(Frame("goldbanana"), 124);
  EXPECT_TRUE(Won("yev_banana"));

  game->Tap("retryButton");
  Fail(main, "Yev_clawpack", "YevIntro");
  game->Tap("butterfingers");
  game->Step(30);
  EXPECT_EQ(Frame("toast"), 18);
  EXPECT_TRUE(Won("yev_buttery"));

  game->Tap("retryButton");
  Fail(main, "Yev_EB_defend", "YevIntro");
  // Moving onto the word is enough; nothing is pressed.
  game->GetPlayer().pointer.Move(game->PointOn("rover"));
  game->Step(45);
  EXPECT_EQ(Frame("rover"), 37);
  EXPECT_TRUE(Won("yev_lmao"));
}

TEST_F(StagedYevFailScreen, TheMockScreenRetriesItsOwnKeyOnReleaseAndHasNoMap) {
  auto& main = Open();
  const auto scene = game->Require("{StandIn}").shared_from_this();
  // The mock is put straight into the running scene instead of being reached by a fail, so the
  // count of unique fails stays at zero.
  Do([&] { scene->AsContainer()->AddChild(game->GetPlayer().domain->NewClip("Mock")); });
  game->Step(12);
  EXPECT_EQ(Frame("{Mock}"), 10);
  // The episode's settings do define a map button, so its absence comes from the mock itself.
  EXPECT_EQ(game->Find("map"), nullptr);
  const Point on = game->PointOn("retryButton");
  auto& pointer = game->GetPlayer().pointer;
  pointer.Press({on.x, on.y + 250});
  pointer.Move(on);
  pointer.Release(on);
  game->Step();
  // The release took away the whole scene that held the mock, though the press began 250 below the
  // button.
  EXPECT_FALSE(scene->GetStage());
  EXPECT_EQ(main.uniqueFailCount, 0);
}

}  // namespace
}  // namespace pembrin
