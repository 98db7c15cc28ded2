/*
 * Drives the shell from start-up through the menu into episodes and back, and finally runs one
 * package as an app of its own. The Shell fixture installs empty background packages, so a start
 * that gets through to one shows up as a refusal in the log. Tests approach the load times by the
 * player's clock: RunTo() waits for a moment, and StartsBy() then takes the log and keeps the
 * refusals. ExpectAWorkingMenu() ends by launching an episode, so a test has to boot again before
 * it goes on with the menu.
 */
#include "game/Ach/AchMain.h"
#include "game/Kez/KezMain.h"
#include "game/Nym/NymMain.h"
#include "game/Yev/YevMain.h"
#include "game/menu/MainScene.h"
#include "game/scenes/EpisodeClasses.h"
#include "runtime/base/Trace.h"
#include "support/GameFixture.h"
#include "support/PackageBuilder.h"

namespace pembrin {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The three background packages are empty ones, which hold no scenes.
class Shell : public GameFixture {
 protected:
  // The directory is changed first, because Install() works on the one that the options name.
  Shell() {
    UseOwnApplicationDirectory();
    for (const std::string name : {"Asset1", "Asset2", "Asset3"}) {
      Install("assets/" + name + ".movie", ToText(PackageBuilder(name).File()));
    }
  }

  // Without content the file is missing.
  void Install(const std::string& file, const std::optional<std::string>& content) const {
    // remove() does not mind a file that is not there, so this serves a first install as well as a
    // replacement.
    std::filesystem::remove(options.applicationDirectory / file);
    if (content) installation.Write("app/" + file, *content);
  }

  // Takes a moment on the player's clock, not a span: at 59.9 s, RunTo(60.1) waits about 200 ms.
  // The moment has to lie ahead.
  void RunTo(double seconds) { game->Wait(seconds * 1000 - game->GetPlayer().clock.Now()); }

  // The starts that have been refused by that time: the background packages hold no scenes, so a start that is served
  // is refused for that.
  Records StartsBy(double seconds) {
    RunTo(seconds);
    // Taking the log empties it, so a second call reports just what came after the first.
    Records lines = game->TakeLog();
    std::erase_if(lines, [](const auto& line) { return !line.starts_with("cannot"); });
    return lines;
  }

  void PressOn(int slot, const char* button) {
    // The boot that follows starts the clock again, so the times a test gives afterwards count
    // from zero.
    WriteSave("main.sav", {"u_5", "1_1", "s_" + std::to_string(slot)});
    BootToMenu();
    game->Tap(button);
  }

  void ExpectAWorkingMenu() {
    game->Wait(3000);
    // A failed ASSERT leaves this function but not the test that called it.
    ASSERT_EQ(Frame("{menu_MainMenu}"), 19);
    // Exactly one sound may be playing, so a song left over from an episode fails here.
    EXPECT_THAT(Sounds(), ElementsAre(testing::StartsWith("song_")));
    game->Tap("startkez");
    game->Until("bgs", 1);
    game->Tap("skipbutt");
    EXPECT_TRUE(game->Find("{Kez_Intro}"));
  }
};

TEST_F(Shell, AStartUpThatLacksAPackageSaysWhichAndFails) {
  // Files are not put back, so the ones already tried stay missing. The list therefore runs
  // against the order of loading: with game.movie gone, the failure must still name classes.movie,
  // and launcher.movie after that.
  for (const std::string file : {"assets/game.movie", "classes.movie", "launcher.movie"}) {
    for (const auto& content : {std::optional<std::string>("rubbish"), std::optional<std::string>()}) {
      Install(file, content);
      Boot();
      const Application& application = game->GetPlayer().application;
      EXPECT_EQ(application.ExitCode(), 1);
      EXPECT_THAT(application.Failure(), HasSubstr(std::filesystem::path(file).filename().string() +
                                                   (content ? " is damaged" : " is missing")));
    }
  }
}

TEST_F(Shell, StartsUpInOrderAndShowsTheOverlayFromTheSixtiethSecondUntilALaunch) {
  WriteSave("main.sav", {"1_1"});
  Boot();
  Records log = game->TakeLog();
  // The two prefixes pick out the lines of interest, and ElementsAre then checks their order.
  std::erase_if(log, [](const auto& line) { return !line.starts_with("load c") && !line.starts_with('g'); });
  EXPECT_THAT(log, ElementsAre("load classes=====================", "gameLoaded", "getStage"));
  const Stage& stage = *game->GetPlayer().stage;
  EXPECT_TRUE(stage.frameRate == 24 && stage.quality == Stage::Quality::Low &&
              stage.scaleMode == Stage::ScaleMode::ExactFit);

  BootToMenu();
  const auto overlay = [&] {
    // The overlay counts as shown when the topmost child of the stage is a text field. back()
    // needs a stage that has children.
    const auto* top = dynamic_cast<const TextField*>(game->GetPlayer().stage->Children().back().get());
    return top ? top->Text() : "none";
  };
  // The two times close in on the sixtieth second from both sides.
  RunTo(59.9);
  EXPECT_EQ(overlay(), "none");
  RunTo(60.1);
  EXPECT_THAT(game->TakeLog(), Contains("loadZun1 11111111111 start"));
  EXPECT_EQ(overlay(), "Zun1 loaded");
  game->Tap("skipbutt");
  // The later package still loads and is logged, but after a launch no text may appear over the
  // episode.
  RunTo(100.1);
  EXPECT_THAT(game->TakeLog(), Contains("Zun2 loaded"));
  EXPECT_EQ(overlay(), "none");
}

TEST_F(Shell, PlayAndSkipReplaceTheStageWithTheEpisodeWhichGivesTheMenuBack) {
  Launch(MenuModel::UnlockedKez, false);
  EXPECT_EQ(Frame("{Kez_Intro}"), 1);
  // A single child means that the episode took the menu's place and does not lie on top of it.
  EXPECT_EQ(game->GetPlayer().stage->ChildCount(), 1);
  EXPECT_THAT(Sounds(), Not(Contains("song_KezMenu2")));
  game->GetPlayer().Run([] { KezMain::instance->GotoMainMenu(); });

  ExpectAWorkingMenu();
  // The helper came in by the skip button, which enters the intro beyond frame 200, whereas the
  // launch above began at frame 1.
  EXPECT_GT(Frame("{Kez_Intro}"), 200);
  EXPECT_THAT(Sounds(), Not(Contains("song_KezMenu2")));
  EXPECT_FALSE(MainScene::instance->skipIntro);
}

TEST_F(Shell, TheMuseumSetsItsRateWhichOutlastsTheBackgroundAndWhichTheBankLeavesAlone) {
  Launch(MenuModel::UnlockedNym);
  Player& player = game->GetPlayer();
  // Stands for a trip to the background and back, which must not reset the rate.
  player.SetActive(false);
  player.SetActive(true);
  EXPECT_EQ(player.stage->frameRate, 30);
  player.Run([] { NymMain::instance->GotoMainMenu(); });
  ExpectAWorkingMenu();
  // Start-up sets 24, so 30 is the museum's doing. The menu and another episode have run since,
  // and neither may set it back.
  EXPECT_EQ(player.stage->frameRate, 30);
}

TEST_F(Shell, MovingOnToAnEpisodeWithoutScenesSaysWhyAndLandsOnAWorkingMenu) {
  Launch(MenuModel::UnlockedKez, false);
  game->GetPlayer().Run([] {
    const auto airship = YevMain::Create(&*MainScene::instance);
    Player::Get().stage->AddChild(airship);
    MainScene::instance->SetMenuUnlockedFrame(MenuModel::UnlockedWyl);
    airship->GotoNextGame();
  });
  // By 101 s the background packages have been loaded, so the start has had its answer.
  EXPECT_THAT(StartsBy(101), ElementsAre(testing::StartsWith("cannot start wyl: ")));
  EXPECT_EQ(ClipAt("prevbg").CurrentLabel(), "wyl");
  ExpectAWorkingMenu();
}

TEST_F(Shell, AStartBeforeItsPackagesIsHeldAndThenServedOnce) {
  PressOn(MenuModel::UnlockedWyl, "skipbutt");
  // A second tap while the first start is held; the one line expected below shows that the two are
  // answered once.
  game->Tap("skipbutt");
  EXPECT_THAT(StartsBy(29.9), IsEmpty());
  const auto served = ElementsAre("cannot start wyl: it has no scenes yet");
  EXPECT_THAT(StartsBy(101), served);
  game->Tap("skipbutt");
  // With the package loaded, a tap is answered within the second, and again with one line.
  EXPECT_THAT(StartsBy(102), served);

  // It waits for both of its packages.
  PressOn(MenuModel::UnlockedZun, "playbutt");
  // Just before the second package arrives, at about 100 s, having the first is not enough.
  EXPECT_THAT(StartsBy(99.9), IsEmpty());
  EXPECT_EQ(Frame("{menu_MainMenu}"), 65);
  EXPECT_THAT(StartsBy(101), ElementsAre("cannot start zun: it has no scenes yet"));
}

TEST_F(Shell, AStartWhosePackageFailsToLoadIsLoggedAndLeavesAWorkingMenu) {
  Install("assets/Asset1.movie", std::nullopt);
  Install("assets/Asset3.movie", "rubbish");
  PressOn(MenuModel::UnlockedWyl, "playbutt");
  const auto refusal = ElementsAre(AllOf(HasSubstr("cannot start wyl"), HasSubstr("Asset1.movie is missing")));
  EXPECT_THAT(StartsBy(31), refusal);
  game->Tap("skipbutt");  // and at once, now that the load is known to have failed
  EXPECT_THAT(StartsBy(32), refusal);
  ExpectAWorkingMenu();

  PressOn(MenuModel::UnlockedZun, "playbutt");
  // Asset2 is intact, so the refusal has to name the package that failed.
  EXPECT_THAT(StartsBy(101), ElementsAre("cannot start zun: Asset3.movie is damaged"));
  ExpectAWorkingMenu();
}

TEST_F(Shell, AHeldStartIsDroppedByAnotherLaunchOrByClearingTheData) {
  PressOn(MenuModel::UnlockedWyl, "skipbutt");
  game->Tap("startkez");
  game->Until("bgs", 1);
  game->Tap("skipbutt");
  // The package is due by 31 s, as the test above shows, so a start still held would have been
  // refused by now.
  EXPECT_THAT(StartsBy(31), IsEmpty());
  EXPECT_TRUE(game->Find("{Kez_Intro}"));

  PressOn(MenuModel::UnlockedWyl, "skipbutt");
  for (const char* button : {"optionsButton", "cleardataButton", "deleteButt"}) game->Tap(button);
  EXPECT_THAT(StartsBy(31), IsEmpty());
}

}  // namespace
}  // namespace pembrin

namespace pembrin {
namespace {

// The Cold Store's package started as the app, without the shell.
class ColdStoreAlone : public GameFixture {};

TEST_F(ColdStoreAlone, PlaysItsIntroWithTheLinesOfEveryLanguageAndStartsAgainForTheMenu) {
  // Chooses what is started, so it has to be set before Boot().
  options.app = "Asset1";
  Boot();
  game->Step();
  EXPECT_THAT(game->TakeLog(), testing::IsSupersetOf({"starting wyl (external)", "Going to WylIntro"}));
  ASSERT_TRUE(game->Find("{Wyl_IntroScene}"));
  EXPECT_EQ(game->GetPlayer().stage->frameRate, 24);
  EpisodeMain& main = *EpisodeClassOf("wyl")->instance();
  game->GetPlayer().Run([&] {
    main.DriveSub("b_item_where");
    // AchMain has no instance when the package runs alone, so the ending's code is logged and
    // unlocks nothing.
    main.RecordEnding("tb");
  });
  EXPECT_EQ(Text("subsTarget"), "Where did he...");
  // This key leaves the subtitle empty, which takes the former text off the screen.
  game->GetPlayer().Run([&] { main.DriveSub("wyl_0_intro_welcomet"); });
  EXPECT_EQ(Text("subsTarget"), "");
  EXPECT_THAT(game->TakeLog(), Contains("would unlock for Zun: tb"));
  EXPECT_FALSE(AchMain::instance);

  game->GetPlayer().Run([&] { main.GotoMainMenu(); });
  game->Step();
  EXPECT_THAT(game->TakeLog(), Contains("starting wyl (external)"));
  EXPECT_TRUE(game->Find("{Wyl_IntroScene}"));
  // `main` belongs to the first run and serves here for its address alone. The lines below ask for
  // the instance anew.
  EXPECT_NE(EpisodeClassOf("wyl")->instance(), &main);

  // It plays to a fail, and to an ending, whose code goes nowhere.
  game->Start("WylBox");
  game->Until("{Wyl_0_FailScreen}", 14);
  // The new instance began without fails, so this first one makes 1.
  EXPECT_EQ(EpisodeClassOf("wyl")->instance()->uniqueFailCount, 1);
  game->Start("WylDinghy");
  game->Until("{Wyl_A6_Dinghy}", 643);
  EXPECT_THAT(game->TakeLog(), Contains("would unlock for Zun: gi"));
  game->Tap("nextbutt");
  game->Until("{Wyl_IntroScene}");
  EXPECT_THAT(game->TakeLog(), Contains("starting wyl (external)"));
}

}  // namespace
}  // namespace pembrin
