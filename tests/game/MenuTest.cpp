/*
 * Plays the title and the main menu through taps, and checks what they show, sound, log and store.
 * Most tests write their saves, boot through OpenWith and compare Summary, which packs panel,
 * buttons and arrows into one line. Saves have to be in place before the boot, as it is then that
 * they are loaded. StoredProgress adds a file layer that can be made to fail while the game runs,
 * to show that progress in memory and on disk outlives it.
 */
#include "game/Kez/KezMain.h"
#include "game/Yev/YevMain.h"
#include "game/menu/MainScene.h"
#include "porting/BuildSettings.h"
#include "support/GameFixture.h"

namespace pembrin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Menu : public GameFixture {
 protected:
  static MainScene& Model() { return *MainScene::instance; }

  void OpenWith(const Records& mainSave) {
    WriteSave("main.sav", mainSave);
    BootToMenu();
  }

  void OpenOptions() {
    game->Tap("optionsButton");
    game->Step(10);
  }

  void FinishSlide() { game->Until("bgs", 1); }

  // An absent object counts as not shown. Just the object's own flag is read, not those of its
  // parents.
  bool Shows(std::string_view target) const {
    const DisplayObject* object = game->Find(target);
    return object && object->visible;
  }

  // The slot that the panel and the border show, then each game button (a selected one in brackets) and arrow.
  std::string Summary() const {
    // A border that disagrees with the panel adds words to the text, so that a comparison of the
    // summary fails on it too. An episode without a button is left out, as in "kez: [kez] hix >"
    // with two unlocked.
    std::string text(ClipAt("bgs.prevbg").CurrentLabel());
    if (ClipAt("borders").CurrentLabel() != text) text += " with the wrong border";
    text += Shows("larrow") ? ": <" : ":";
    for (const std::string_view code : MenuModel::allGames) {
      const DisplayObject* button = game->Find("start" + std::string(code));
      if (button) text += button->Flag("selected") ? " [" + std::string(code) + "]" : " " + std::string(code);
    }
    return text + (Shows("rarrow") ? " >" : "");
  }

  // The bubbles keep their Kez names whichever slot they count for.
  Records Tallies() const { return {Text("Kez_fails.tally"), Text("Kez_ach.tally"), Text("Kez_bios.tally")}; }
};

TEST_F(Menu, TheTitleTakesOneTapOnceItHasSettledAndHandsOverToAFreshMenu) {
  Boot();
  game->Step(30);
  game->Tap({640, 360});
  game->Step(100);
  // The early tap was ignored, and the title has come to rest here. The second of the later taps
  // does not restart its exit either, which runs on to frame 97.
  EXPECT_EQ(Frame("{Titlescreen}"), 76);
  EXPECT_THAT(Sounds(), Contains("titlesong"));

  game->Tap({5, 5});
  game->Step(20);
  game->Tap({5, 5});
  EXPECT_EQ(Frame("{Titlescreen}"), 97);
  // Empties the log, so that what follows belongs to the menu.
  game->TakeLog();
  game->Until("{menu_MainMenu}", 19);
  game->Wait(3000);
  EXPECT_FALSE(game->Find("{Titlescreen}"));
  EXPECT_THAT(Sounds(), ElementsAre("song_KezMenu2"));
  EXPECT_THAT(game->TakeLog(), testing::Each("play song_KezMenu2"));

  EXPECT_EQ(Summary(), "kez: [kez]");
  EXPECT_FALSE(Shows("prevbg.skipbutt") || Shows("options"));
  EXPECT_THAT(Tallies(), ElementsAre("0 / 5", "0 / 4", "1 / 5"));  // his own bio comes free
  // Showing the menu stores nothing, not even the free bio.
  EXPECT_TRUE(std::filesystem::is_empty(storage.path));
}

TEST_F(Menu, OpensOnTheStoredSlotClampedToWhatIsUnlockedAndOffersSkippingByTheRule) {
  struct Case {
    Records save;
    const char* summary;
    bool skip;
  };
  for (const auto& [save, summary, skip] : {
           Case{{"u_0", "??", "u_2", "s_1"}, "hix: < kez [hix] nym >", true},
           Case{{"u_1", "1_0", "s_4"}, "hix: < kez [hix]", false},
           Case{{"u_1", "1_1", "s_-1"}, "kez: [kez] hix >", true},
           Case{{"u_-3", "1_1", "s_2"}, "kez: [kez]", true},
           Case{{"u_99", "1_1", "s_99999999999"}, "zun: < kez hix nym yev wyl [zun]", false},
       }) {
    OpenWith(save);
    EXPECT_EQ(Summary(), summary);
    EXPECT_EQ(Shows("prevbg.skipbutt"), skip) << summary;
  }
}

TEST_F(Menu, SlidesOneSavedSlotAtATimeToTheLastChoice) {
  OpenWith({"u_5", "1_0", "s_1"});
  game->Tap("startwyl");
  Records passed;
  while (ClipAt("bgs").Playing()) {
    game->Step();
    // The third record is the current slot. It is read from the disk after each step, and repeats
    // are folded, so a slot that was skipped or not saved would be missing from the list.
    const std::string slot = ReadSave("main.sav").at(2);
    if (passed.empty() || passed.back() != slot) passed.push_back(slot);
  }
  EXPECT_THAT(passed, ElementsAre("s_1", "s_2", "s_3", "s_4"));
  EXPECT_EQ(Summary(), "wyl: < kez hix nym yev [wyl] zun >");

  // It cannot be turned back to the slot that it is leaving.
  game->Tap("rarrow");
  game->Step(2);
  game->Tap("startwyl");
  FinishSlide();
  EXPECT_EQ(Summary(), "zun: < kez hix nym yev wyl [zun]");
  EXPECT_FALSE(Shows("prevbg.skipbutt"));

  // The taps come faster than the slides, and each still moves the goal on by one, from slot 5 to
  // 0.
  for (int i = 0; i < 5; ++i) game->Tap("larrow");
  FinishSlide();
  EXPECT_EQ(Summary(), "kez: [kez] hix nym yev wyl zun >");
  EXPECT_TRUE(Shows("prevbg.skipbutt"));
}

TEST_F(Menu, EachSlotHasItsThemeWhichResumesWhereItFadedOut) {
  OpenWith({"u_5"});
  game->Wait(5000);
  for (const auto& [button, theme] : {std::pair{"starthix", "song_PrisonTitle"},
                                      {"startnym", "song_DiamondMenu"},
                                      {"startyev", "song_YevMenu"},
                                      {"startwyl", "song_WylTitle"},
                                      {"startzun", "song_Zun"},
                                      {"startkez", "song_KezMenu2"}}) {
    game->Tap(button);
    game->Wait(1500);
    EXPECT_THAT(Sounds(), ElementsAre(theme));
  }
  // The first theme had 5000 ms and its fade of about a second behind it when it was left. Started
  // afresh, it could not be past 1500 ms by now.
  EXPECT_GT(game->GetPlayer().sounds.Channels().at(0)->Position(), 6000);
}

TEST_F(Menu, TheBubblesCountTheCurrentSlotAndTurnCompleteAtTheTotal) {
  WriteSave("kez.sav", {"f_a", "f_b", "f_c", "f_d", "f_e"});
  WriteSave("wyl.sav", {"f_twice", "p_a=2", "f_twice"});
  WriteSave("ach.sav", {"a_kez_one", "a_wyl_one", "a_wyl_two", "a_wyl_three"});
  WriteSave("bios.sav", {"b_wyl_pembrin=1"});
  OpenWith({"u_4"});
  EXPECT_THAT(Tallies(), ElementsAre("5 / 5", "1 / 4", "1 / 5"));
  // Frame 2 marks a complete bubble: 5 of 5 fails here, against 1 of 4 achievements, which stays
  // on frame 1.
  EXPECT_EQ(Frame("Kez_fails.button"), 2);
  EXPECT_EQ(Frame("Kez_ach.button"), 1);
  // Five from the first episode and two from wyl, whatever the current slot is.
  EXPECT_EQ(Model().FullFailCount(), 7);
  // The airship counts the fails of the scenes that its package holds.
  EXPECT_EQ(Model().FullTotalFailCount(), 287 + YevMain::instance->TotalUniqueFailCount);

  game->Tap("startwyl");
  FinishSlide();
  EXPECT_THAT(Tallies(), ElementsAre("2 / 60", "3 / 15", "1 / 75"));
  EXPECT_EQ(Frame("Kez_fails.button"), 1);
  game->Tap("Kez_fails");
  // Frame 1 stands for zero, so a number n is on frame n + 1.
  EXPECT_EQ(Frame("failbubble.bubble.count"), 2 + 1);
  EXPECT_EQ(Frame("failbubble.bubble.totalCount"), 60 + 1);
}

TEST_F(Menu, ProgressOnlyGrowsAndSurvivesARestart) {
  OpenWith({"u_3", "1_1", "s_3"});
  EXPECT_TRUE(Model().IsUnlocked("tb"));  // every code is, until one has been recorded
  // Lower than the stored 3, and therefore ignored.
  Model().SetMenuUnlockedFrame(2);
  EXPECT_THAT(ReadSave("main.sav"), ElementsAre("u_3", "1_1", "s_3"));
  // Raises the highest slot to 4 and resets the "1_" record to 0, but leaves the current slot
  // alone.
  Model().UnlockYev("pbt");
  EXPECT_THAT(ReadSave("main.sav"), ElementsAre("u_4", "1_0", "s_3", "i_pbt"));
  Model().UnlockWyl("ca");

  Boot();
  EXPECT_EQ(Model().GetMenuUnlockedFrame(), 5);
  EXPECT_TRUE(Model().IsUnlocked("pbt") && Model().IsUnlocked("ca"));
  EXPECT_FALSE(Model().IsUnlocked("tb"));
}

TEST_F(Menu, TakesNoInputOnceThePlayTransitionHasBegun) {
  OpenWith({"u_2", "s_1"});
  std::vector<Point> buttons;
  for (const char* name : {"startkez", "larrow", "rarrow", "skipbutt", "playbutt", "optionsButton", "Kez_ach"}) {
    // The places are noted beforehand because the taps go to points of the screen, whatever the
    // transition has since done to the buttons.
    buttons.push_back(game->PointOn(name));
  }
  game->Tap("playbutt");
  game->TakeLog();
  for (const Point point : buttons) {
    game->Tap(point);
    game->Step();
  }
  // One frame for each of the seven steps after frame 20: the taps neither halt nor restart the
  // transition.
  EXPECT_EQ(Frame("{menu_MainMenu}"), 20 + int(buttons.size()));
  EXPECT_EQ(Summary(), "hix: < kez [hix] nym >");
  EXPECT_FALSE(Shows("options") || Shows("{AchievementScreen}"));
  EXPECT_THAT(game->TakeLog(), IsEmpty());
}

TEST_F(Menu, PlayPressedDuringASlideShowsTheCardOfTheEpisodeThatStarts) {
  OpenWith({"u_5", "s_5"});
  game->Tap("startkez");
  game->Tap("prevbg.playbutt");
  // The slide from slot 5 has hardly begun, so the card must follow the chosen episode and not the
  // panel still in view.
  EXPECT_EQ(ClipAt("{_0_MainMenu/playtransRside_166}").CurrentLabel(), "kez");
  game->Step(45);
  EXPECT_THAT(game->TakeLog(), Contains("starting kez"));
}

TEST_F(Menu, TheSwitchesAreSavedAndOnlyEnteringFullScreenAsksFirst) {
  // Asks the game anew at each call, as the test boots a second one.
  const auto fullScreen = [this] { return game->GetPlayer().stage->fullScreen; };
  BootToMenu();
  OpenOptions();
  EXPECT_EQ(Frame("subs"), 2);
  game->Tap("subs");
  EXPECT_EQ(storage.Read("settings.txt"), "subs=none\r\nfullscreen=0\r\n");
  game->Tap("fullscreenButton");
  EXPECT_FALSE(fullScreen());
  // The question covers the menu, and a tap on a target that cannot be reached throws.
  EXPECT_THROW(game->Tap("quitButton"), std::runtime_error);
  game->Tap("okButt");
  EXPECT_TRUE(fullScreen());
  EXPECT_EQ(Frame("fullscreenButton"), 2);
  game->Step(3);
  EXPECT_EQ(Frame("fullConfirm"), 1);

  // Full screen outlasts a restart, and so does the subtitle switch, now on frame 1 for off.
  BootToMenu();
  EXPECT_TRUE(fullScreen());
  OpenOptions();
  EXPECT_EQ(Frame("subs"), 1);
  game->Tap("subs");
  game->Tap("fullscreenButton");
  EXPECT_FALSE(fullScreen());
  EXPECT_EQ(storage.Read("settings.txt"), "subs=english\r\nfullscreen=0\r\n");
  game->Tap("optionsButton");
  EXPECT_FALSE(Shows("options"));
}

TEST_F(Menu, AHandEditedSubtitleSettingIsKeptButNamesNoFileOutsideTheApplicationDirectory) {
  // With this folder in place, "kez_/../../outside.txt" would be a real path.
  UseOwnApplicationDirectory();
  // The file name is put together from "kez_", the setting and ".txt". From inside this folder,
  // two steps up lead to outside.txt beside the application directory, so the empty line below
  // comes from a refusal and not from a path that leads nowhere.
  std::filesystem::create_directory(options.applicationDirectory / "kez_");
  installation.Write("outside.txt", "greeting=from outside\r\n");
  installation.Write("app/kez_inside.txt", "greeting=from inside\r\n");

  for (const auto& [subs, line] :
       {std::pair<std::string, std::string>{"inside", "from inside"}, {"/../../outside", ""}}) {
    storage.Write("settings.txt", "fullscreen=yes\nvolume=11\nsubs=" + subs);
    OpenWith({"1_1"});
    OpenOptions();
    game->Tap("subs");
    // The file is written anew: the unknown volume line is gone, "yes" has become 0, and the
    // hand-written subtitle value is kept as it was.
    EXPECT_EQ(storage.Read("settings.txt"), "subs=" + subs + "\r\nfullscreen=0\r\n");
    game->Tap("optionsButton");
    // Skipping leads into the episode, whose subtitles are then asked for one line. It is on offer
    // because "1_1" was stored.
    game->Tap("skipbutt");
    KezMain::instance->DriveSub("greeting");
    EXPECT_EQ(Text("subsTarget"), line);
  }
}

TEST_F(Menu, LinksOpenTheAddressesThatTheBuildHasAndQuitEndsTheApplication) {
  options.adjustDevice = [](Device& device) {
    device.services.Provide(std::make_shared<BuildSettings>(
        BuildSettings{.addresses = {{"twitter", "https://a.example"}, {"site", "https://c.example"}}}));
  };
  BootToMenu();
  OpenOptions();
  // The Discord button has no address in this build and opens nothing. Quitting comes last because
  // it ends the application.
  for (const char* button : {"twitterButt", "discordButt", "siteButt", "quitButton"}) game->Tap(button);
  EXPECT_THAT(game->OpenedAddresses(), ElementsAre("https://a.example", "https://c.example"));
  EXPECT_EQ(game->GetPlayer().application.ExitCode(), 0);
}

// Its storage fails while `files->broken` is set.
class StoredProgress : public Menu {
 protected:
  struct BreakingFiles : FileLayer {
    long Write(int file, std::span<const uint8_t> bytes) override {
      // Puts one byte down before reporting failure, like a disk that fills up midway. A save that
      // overwrote its file in place would be ruined by it.
      const long written = FileLayer::Write(file, broken ? bytes.first(1) : bytes);
      return broken ? -1 : written;
    }
    bool Delete(const Path& path) override {
      // Refuses just the saves, so files with another extension can still be removed.
      return !(broken && path.extension() == ".sav") && FileLayer::Delete(path);
    }
    bool broken = false;
  };

  StoredProgress() {
    // The test shares the layer with the device, and can therefore break and mend it while the
    // game runs.
    options.adjustDevice = [this](Device& device) { device.files = files; };
    for (const std::string_view code : MenuModel::allGames) WriteSave(std::string(code) + ".sav", {"f_one"});
    WriteSave("ach.sav", {"a_kez_one"});
    WriteSave("bios.sav", {"b_kez_pembrin=1"});
    storage.Write("settings.txt", "subs=none\r\n");
    OpenWith({"u_1", "1_1", "s_0", "i_pbt"});
    OpenOptions();
  }

  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> all;
    for (const auto& entry : std::filesystem::directory_iterator(storage.path)) {
      // Collected in a map, so that two snapshots compare equal whatever order the directory is
      // listed in.
      all[entry.path().filename()] = storage.Read(entry.path().filename());
    }
    return all;
  }

  void Clear(const char* answer) {
    game->Tap("cleardataButton");
    game->Tap(answer);
    game->Until("{menu_MainMenu}", 19);
  }

  const std::shared_ptr<BreakingFiles> files = std::make_shared<BreakingFiles>();
};

TEST_F(StoredProgress, IsClearedOnlyWhenConfirmedAndTheSettingsStay) {
  const auto before = Files();
  Clear("cancelButt");
  EXPECT_EQ(Files(), before);

  Clear("deleteButt");
  EXPECT_THAT(Files(), ElementsAre(testing::Pair("settings.txt", "subs=none\r\n")));
  EXPECT_EQ(Summary(), "kez: [kez]");
  // The free bio is gone too, which makes it 0 of 5 and not 1 as in a new game.
  EXPECT_THAT(Tallies(), ElementsAre("0 / 5", "0 / 4", "0 / 5"));
  EXPECT_EQ(Model().FullFailCount(), 0);
  EXPECT_TRUE(Model().IsUnlocked("tb"));
  EXPECT_FALSE(Shows("options") || Shows("deleteButt"));
}

TEST_F(StoredProgress, OutlivesWritesAndDeletesThatFailEachOfWhichLogsOneLine) {
  const auto before = Files();
  files->broken = true;
  game->TakeLog();
  game->Tap("subs");
  Model().UnlockYev("rbh");
  // The unlock saves twice, once for the slot and once for the code, so main.sav is reported
  // twice.
  EXPECT_THAT(game->TakeLog(), ElementsAre("couldn't write settings.txt", "couldn't write main.sav", "unlocked 4",
                                           "couldn't write main.sav"));
  Clear("deleteButt");
  // Six episode files and those of the menu, the achievements and the bios make nine.
  EXPECT_THAT(game->TakeLog(), Contains(testing::StartsWith("couldn't delete ")).Times(9));
  EXPECT_EQ(Files(), before);
  EXPECT_THAT(Tallies(), ElementsAre("1 / 5", "1 / 4", "1 / 5"));
  // One fail for each of the six episodes: a clearing that could not delete the files leaves their
  // progress counted.
  EXPECT_EQ(Model().FullFailCount(), 6);

  files->broken = false;
  Model().SaveToDisk();
  Model().SaveSettings();
  // The slot and the code gained while writing failed were kept in memory, and reach the disk with
  // the first save that works.
  EXPECT_THAT(ReadSave("main.sav"), ElementsAre("u_4", "1_0", "s_0", "i_pbt", "i_rbh"));
  EXPECT_EQ(storage.Read("settings.txt"), "subs=english\r\nfullscreen=0\r\n");
}

}  // namespace
}  // namespace pembrin
