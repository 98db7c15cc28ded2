/*
 * Checks the building blocks that scene code is written with, mostly on clips sketched for one
 * test. Play registers a test's scene code under one class, makes that clip serve for every scene
 * of the museum, and opens the episode on it. Code runs a named piece of scene code on a given
 * frame, as a scene's own script would. Because every key then leads to the same clip, the tests
 * can start whichever key they like. The others use the real episodes.
 */
#include "episode/EpisodeFixture.h"
#include "game/scenes/Hix/HixScenes.h"
#include "game/scenes/Nym/NymScenes.h"
#include "porting/BuildSettings.h"

namespace pembrin {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Kit : public EpisodeFixture {
 protected:
  /// Opens the museum with that clip for every scene.
  NymMain& Play(const PackageBuilder::Sketch& sketch, const std::vector<std::string>& children,
                const std::function<void(SceneScript)>& write) {
    // The menu has to be up before the clip is added and the episode opened from it.
    BootToMenu();
    ClassSet classes;
    // The test's callback fills the class set here, before AddStandIn takes it over by move.
    write(SceneKit(classes, {ControllerOf<NymMain>, "map", "menu", "ach", "bios"}).Scene("Scene"));
    AddStandIn("Scene", sketch, children, std::move(classes));
    return Open<NymMain>("nym", "Scene");
  }

  /// Runs the scene code of that name on a frame.
  static void Code(SceneScript& scene, int frame, const std::string& name,
                   const std::vector<std::string>& arguments = {}) {
    // Built on the first call and shared by all tests after it. An unknown name makes at() throw,
    // so a misspelt code fails at once.
    static const SceneCodeBook book = [] {
      SceneCodeBook all;
      AddKitCode(all);
      AddHixCode(all);
      AddNymCode(all);
      return all;
    }();
    book.at(name)(scene, frame, arguments);
  }
};

TEST_F(Kit, ATimedChoiceTakesOnePressAndOnlyWithinItsWindow) {
  auto& main = Play({.frames = 60, .labels = {{"left", 30}, {"right", 40}}}, {"one", "two"}, [](SceneScript scene) {
    scene.Timed(5, {.path = {"b", 5}, .mouseDown = true, .closes = 10},
                {{"one", Label{"left"}}, {"two", Label{"right"}}});
  });
  // Pairs of the frame of the press and the frame expected afterwards. On 4 it is too early and on
  // 10 too late, so the clip stays where it was; on 5 and 9 it goes to left, frame 30.
  for (const auto& [pressedAt, outcome] : {std::pair{4, 4}, {5, 30}, {9, 30}, {10, 10}}) {
    game->Start("NymTimed4");
    game->Until("{Scene}", pressedAt);
    // The option answers to the button going down, so a press without a release is enough. The tap
    // on two that follows must not carry the scene on to frame 40.
    game->GetPlayer().pointer.Press(game->PointOn("one"));
    game->Tap("two");
    EXPECT_EQ(Frame("{Scene}"), outcome) << "pressed at " << pressedAt;
  }
  EXPECT_EQ(main.GetPath("b"), 5);
}

TEST_F(Kit, AScenesLoopsStopByTheirPathsAndOneThatIsNotThereIsLogged) {
  Play({.frames = 4}, {"belt", "gear"}, [](SceneScript scene) {
    // The second path is wrong on purpose: there is no clip hold. The code logs it and goes on,
    // and the gear beside it keeps playing.
    Code(scene, 2, "stop-loops", {"belt", "hold.gear"});
    Code(scene, 3, "log", {"BUBUBUDDF"});
  });
  game->Start("NymTimed4");
  game->Until("{Scene}", 3);
  EXPECT_FALSE(ClipAt("belt").Playing());
  EXPECT_TRUE(ClipAt("gear").Playing());
  EXPECT_THAT(game->TakeLog(), testing::IsSupersetOf({"no clip hold.gear to stop", "BUBUBUDDF"}));
}

TEST_F(Kit, ATapOnTheSergeantWinsTheShowdownAndCollectsHisBio) {
  Launch(MenuModel::UnlockedHix);
  game->Start("showdown");
  game->Until("{Hix_Chase}", 1232);
  game->Tap("bios_sideburns");
  EXPECT_EQ(LabelOf("{Hix_Chase}"), "Matrix");
  EXPECT_THAT(game->TakeLog(), Contains("unlocked hix_sideburns"));
}

TEST_F(Kit, TheEvidenceRingClosesOnItselfAndOnlyTheBagWins) {
  const std::map<std::string, int> labels{{"Evidence", 1392}, {"badge", 1393},  {"bag", 1399},
                                          {"photo", 1404},    {"device", 1410}, {"tape", 1416},
                                          {"note", 1421},     {"efail", 1425},  {"ESuccess", 2045}};
  Play({.frames = 2050, .labels = labels},
       {"map", "menu", "ach", "bios", "badge", "bag", "photo", "device", "tape", "note", "left", "right", "present",
        "back"},
       [&labels](SceneScript scene) {
         // The order is that of the ring: left goes one back, right one on, and the two ends meet.
         const std::array<std::string, 6> ring{"badge", "bag", "photo", "device", "tape", "note"};
         std::vector<Option> items;
         for (size_t index = 0; index < ring.size(); ++index) {
           items.emplace_back(ring[index], Label{ring[index]});
           // Adding the size before subtracting keeps the unsigned index from wrapping at 0. For
           // badge, (0 + 6 - 1) % 6 = 5 is the note; for the note, (5 + 1) % 6 = 0 is the badge.
           std::vector<std::string> neighbours{ring[(index + ring.size() - 1) % ring.size()],
                                               ring[(index + 1) % ring.size()]};
           // A third argument marks the one exhibit that wins when presented; the others lead to
           // efail.
           if (ring[index] == "bag") neighbours.emplace_back("wins");
           Code(scene.Stop(labels.at(ring[index])), labels.at(ring[index]), "exhibit", neighbours);
         }
         scene.Choice(labels.at("Evidence"), items);
       });
  // The taps and the label they end on. From the note, right twice passes the badge and reaches
  // the bag, which wins; from the bag, right once gives the photo, which fails.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
      {{"badge", "left"}, "note"},
      {{"note", "right", "right", "present"}, "ESuccess"},
      {{"bag", "right", "present"}, "efail"},
      {{"tape", "back", "photo", "left", "present"}, "ESuccess"},
  };
  for (const auto& [taps, outcome] : cases) {
    // Back to the overview of the exhibits, so that no case starts from where the last one ended.
    Do([&] { ClipAt("{Scene}").GotoAndPlay("Evidence"); });
    for (const std::string& target : taps) game->Tap(target);
    EXPECT_EQ(LabelOf("{Scene}"), outcome);
  }
}

TEST_F(Kit, AnEndingUnlocksTheNextEpisodeBeforeItsButtonsLeadThere) {
  Play({.frames = 9, .labels = {{"transition", 6}}}, {"soundtrack", "nextbutton", "map", "menu", "ach", "bios"},
       [](SceneScript scene) { scene.Ending(5).NextGame(9); });
  std::vector<bool> starts;
  // Replaces the start of an episode with a record of it, so that no other episode is launched.
  // Only starts of the expected slot are kept, with their skip flag.
  MenuModel::instance->startEpisode = [&](int slot, bool skip) {
    if (slot == MenuModel::UnlockedYev) starts.push_back(skip);
  };
  // Twenty frames are more than the clip has, so the empty list shows that the next episode waits
  // for its button and does not start by itself.
  game->Step(20);
  EXPECT_EQ(MenuModel::instance->GetMenuUnlockedFrame(), MenuModel::UnlockedYev);
  EXPECT_TRUE(starts.empty());
  game->Tap("nextbutton");
  game->Step(20);
  EXPECT_THAT(starts, ElementsAre(false));
  // The museum has left the stage once the next episode is called for.
  EXPECT_FALSE(NymMain::instance->GetStage());
}

TEST_F(Kit, TheHandStandsInForThePointerUntilTheSceneIsLeft) {
  Play({.frames = 2}, {"nuke", "hand"}, [](SceneScript scene) {
    Code(scene.Stop(1), 1, "hand-pointer");
    scene.Timed(1, {.path = {"c", 5}, .plain = true}, {{"nuke", "NymNuke"}});
  });
  const Stage& stage = *game->GetPlayer().stage;
  game->GetPlayer().pointer.Move({10, 110});
  EXPECT_FALSE(stage.pointerVisible);
  EXPECT_EQ(game->Require("hand").GetPose().position.x, 10);
  // The hand lies where the pointer is, so this also shows that it does not keep the tap from the
  // nuke below.
  game->Tap(Point{12, 112});
  EXPECT_THAT(game->TakeLog(), Contains("Going to NymNuke"));
  Do([] { NymMain::instance->GotoMainMenu(); });
  EXPECT_TRUE(stage.pointerVisible);
}

TEST_F(Kit, TheMuseumsCountedGagsWinOnTheThirdGo) {
  Play({.frames = 2, .labels = {{"pressed", 2}}}, {"pokebutt"}, [](SceneScript scene) {
    // The press sends the clip to its second frame, where the notice is; the counting code sits on
    // frame 1, which every start passes.
    Code(scene.PressGag("pokebutt", Event::MouseDown), 2, "notice-closed");
    Code(scene, 1, "third-jumble");
  });
  for (int go = 1; go <= 3; ++go) {
    game->Start("NymJumble");
    // The first tap presses the gag and the second falls on the frame with the notice.
    game->Tap("pokebutt");
    game->Tap("pokebutt");
    // Both achievements must be missing after the first and second go and come together on the
    // third, so the count has to outlast the restarts of the scene.
    EXPECT_EQ(Won("nym_d6"), go == 3);
    EXPECT_EQ(Won("nym_error"), go == 3);
  }
}

TEST_F(Kit, TheSoundtrackToggleOpensAPanelWhoseLinksAreBuildSettings) {
  // The settings go in before Open, because the device is adjusted while the game is being set up.
  options.adjustDevice = [](Device& device) {
    device.services.Provide(
        std::make_shared<BuildSettings>(BuildSettings{"", {{"hix.credits-sneaky", "https://example.org/tune"}}}));
  };
  Open<HixMain>("hix", "PlungersScene/sountrackbutton__43");
  // The toggle ends open on purpose: the link tapped afterwards is inside the panel.
  for (const bool open : {true, false, true}) {
    game->Tap(Point{10, 10});
    game->Step(10);
    EXPECT_EQ(game->Find("fullsoundtrack") != nullptr, open);
  }
  game->Tap("credits");
  EXPECT_THAT(game->OpenedAddresses(), ElementsAre("https://example.org/tune"));
}

}  // namespace
}  // namespace pembrin
