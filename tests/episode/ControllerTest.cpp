#include "episode/EpisodeFixture.h"
#include "game/Kez/KezMain.h"
#include "game/Yev/YevMain.h"

namespace pembrin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Controllers = EpisodeFixture;

// In the plain reading an entry runs to its line feed, the first equals sign parts key from text,
// and a later entry replaces an earlier one with the same key. So "b c= x=y " keeps its spaces and
// second sign, an unfinished last line is dropped, and a line without a sign joins the next key.
TEST(Subtitles, AreReadLineByLine) {
  const std::vector<std::pair<std::string, Subtitles>> cases{
      {"a=1\r\nb c= x=y \r\na=2\r\n", {{"a", "2"}, {"b c", " x=y "}}},
      {"a=好\nb=x\n", {{"a", "好"}, {"b", "x"}}},
      {"a=\r\nb=\nc=unfinished", {{"a", ""}, {"b", ""}}},
      {"stray\r\na=1\r\n", {{"stray\r\na", "1"}}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(ParseSubtitles(text), expected) << text;

  // The Cold Store's reading skips a stray line and reads the last one without its line feed.
  const std::vector<std::pair<std::string, Subtitles>> forgiven{
      {"a=1\r\nb c= x=y \r\na=2\r\n", {{"a", "2"}, {"b c", " x=y "}}},
      {"a=\r\nb=\nc=finished", {{"a", ""}, {"b", ""}, {"c", "finished"}}},
      {"stray\r\n\r\na=1\r\nlast", {{"a", "1"}}},
      {"", {}},
  };
  for (const auto& [text, expected] : forgiven) EXPECT_EQ(ParseSubtitles(text, true), expected) << text;
}

TEST_F(Controllers, TheLanguageNamesTheSubtitleFileButCannotLeaveItsFolder) {
  BootToMenu();
  for (const auto& [language, shown] : {std::pair{"english", true}, {"none", false}}) {
    MenuModel::instance->subs = language;
    auto& main = Open<NymMain>("nym");
    main.DriveSub("nym_0_intro_open");
    EXPECT_EQ(!Text("subsTarget").empty(), shown) << language;
    game->Start("NymRooftop");
    EXPECT_EQ(Text("subsTarget"), "");
  }

  game.reset();
  const TemporaryFolder folder;
  folder.Write("app/kez_x/file", "");
  folder.Write("outside.txt", "key=text\r\n");
  const Player player({folder.path / "app"}, {});
  EXPECT_TRUE(ReadSubtitles("kez", "x/../../outside").empty());
}

// All four files start with the same records, and each controller writes back just the kinds it
// keeps, in its own order. The stage "junk" comes back as 0, and the record "unknown" goes.
TEST_F(Controllers, EachWritesItsOwnRecordsInOrder) {
  const Records all{"r_2", "b_3", "d_x", "pa_y", "p_a=4", "p_b=junk", "tfc7", "f_one", "unknown"};
  for (const char* file : {"kez.sav", "hix.sav", "nym.sav", "yev.sav"}) WriteSave(file, all);
  BootToMenu();
  KezMain::instance->SaveToDisk();
  HixMain::instance->SetPath("a", 2);
  NymMain::instance->SetPath("b", 3);
  YevMain::instance->SetBiggoronStage(YevMain::BiggoronCodeGot);
  EXPECT_THAT(ReadSave("kez.sav"), ElementsAre("f_one"));
  EXPECT_THAT(ReadSave("hix.sav"), ElementsAre("f_one", "tfc7", "p_a=4", "p_b=0", "d_x", "r_1"));
  EXPECT_THAT(ReadSave("nym.sav"), ElementsAre("f_one", "tfc7", "pa_y", "p_a=4", "p_b=3", "r_0"));
  EXPECT_THAT(ReadSave("yev.sav"), ElementsAre("f_one", "tfc7", "p_a=4", "p_b=0", "b_5"));
  EXPECT_EQ(HixMain::instance->mostRecentPath, "a1");

  // Clearing removes the file and the progress in memory too, so saving again writes zeros and
  // none of the old fails or paths.
  HixMain::ClearSave();
  EXPECT_FALSE(storage.Has("hix.sav"));
  HixMain::instance->SaveToDisk();
  EXPECT_THAT(ReadSave("hix.sav"), ElementsAre("tfc0", "r_0"));
}

TEST_F(Controllers, ADamagedFileKeepsTheRecordsBeforeTheDamage) {
  ByteBuffer records;
  for (const char* record : {"f_one", "f_one", "f_two", "f_cut short"}) records.WriteString(record);
  // Three bytes are cut before the data is compressed, so it still unpacks whole and only the last
  // record ends too early.
  ByteBuffer cut(Bytes(records.Data().begin(), records.Data().end() - 3));
  cut.Deflate();
  for (const char* file : {"kez.sav", "hix.sav", "nym.sav", "yev.sav"}) storage.Write(file, ToText(cut.Data()));
  BootToMenu();
  for (const EpisodeMain* main : std::initializer_list<EpisodeMain*>{&*KezMain::instance, &*HixMain::instance,
                                                                     &*NymMain::instance, &*YevMain::instance}) {
    EXPECT_THAT(main->uniqueFails, ElementsAre("one", "two")) << main->ClassName();
    EXPECT_EQ(main->uniqueFailCount, 3) << "the count is of records";
  }
}

// The two endings store 9 and 10, and having both is stored as 11. From 9, setting 10 gives 11;
// setting 9 or even 2 after that leaves it at 11. HasPath() asks for the exact stage, so 9 is then
// no longer true.
TEST_F(Controllers, TheAirshipsPathCCountsBothItsEndings) {
  BootToMenu();
  YevMain& main = *YevMain::instance;
  EXPECT_FALSE(main.HasPath("c", 0));
  for (const auto& [first, second] : {std::pair{9, 10}, {10, 9}}) {
    YevMain::ClearSave();
    main.SetPath("c", first);
    EXPECT_EQ(main.EndingCount(), 1);
    for (const int stage : {second, first, 2}) main.SetPath("c", stage);
    EXPECT_TRUE(main.HasPath("c", 11));
    EXPECT_FALSE(main.HasPath("c", 9));
    EXPECT_EQ(main.EndingCount(), 2);
  }
}

TEST_F(Controllers, AnUnknownKeyIsLoggedAndTheSceneStays) {
  auto& main = Open<NymMain>("nym");
  // Held as a shared pointer so that the clip can still be asked for its stage if the controller
  // has dropped it.
  const auto scene = game->Require("{StandIn}").shared_from_this();
  main.DriveSub("nym_0_intro_open");
  game->Start("NymNowhere");
  EXPECT_THAT(game->TakeLog(), ElementsAre("couldn't find scene NymNowhere"));
  EXPECT_TRUE(scene->GetStage());
  EXPECT_NE(Text("subsTarget"), "");
}

TEST_F(Controllers, AReplacedSceneAndItsFailScreenStopWhereverTheyAre) {
  for (const bool toMenu : {false, true}) {
    BootToMenu();
    AddStandIn("Runner", {.frames = 50});
    auto& main = Open<HixMain>("hix", "Runner");
    Fail(main, "hix_nrg", "RoofChoice");
    // Shared pointers keep the scene and the fail screen alive after their removal, so that their
    // playing state can be read.
    std::vector<std::shared_ptr<Clip>> shown;
    for (const auto& child : main.Children()) {
      if (Clip* clip = child->AsClip()) shown.push_back(clip->Shared<Clip>());
    }
    Do([&] {
      // Set playing by hand, as a fail screen already at rest would pass the check without being
      // stopped.
      ClipAt("{Hix_FailScreen}").Play();
      toMenu ? main.GotoMainMenu() : main.StartScene("RoofChoice");
    });
    ASSERT_EQ(shown.size(), 2);
    for (const auto& clip : shown) EXPECT_FALSE(clip->Playing()) << clip->ClassName() << (toMenu ? " to the menu" : "");
  }
}

TEST_F(Controllers, FailsAreCountedAndEverySecondAsksForAnAdvert) {
  auto& main = Open<HixMain>("hix");
  for (const auto& [failword, unique, total] : {std::tuple{"hix_rope", 1, 1}, {"hix_rope", 1, 2}, {"hix_nrg", 2, 3}}) {
    Fail(main, failword, "RoofChoice");
    EXPECT_EQ(Text("unique"), std::to_string(unique));
    EXPECT_EQ(Text("fails"), std::to_string(total));
    // Whole division gives 0, 1 and 1 adverts for totals of 1, 2 and 3.
    EXPECT_EQ(game->Adverts(), total / 2);
    game->Tap("retryButton");
    EXPECT_THAT(game->TakeLog(), Contains("Going to RoofChoice"));
    EXPECT_FALSE(game->Find("{Hix_FailScreen}"));
  }
  // The total of 4 comes back from the save, but adverts go by the fails since the launch, here
  // one, so none is added.
  Fail(Open<HixMain>("hix"), "hix_cellphone", "Evidence");
  EXPECT_EQ(game->Adverts(), 1) << "a new launch counts afresh";
  EXPECT_EQ(Frame("{Hix_FailScreen}"), 74);
  EXPECT_EQ(Text("fails"), "4");
  EXPECT_FALSE(game->Find("achievements"));
  game->Tap("hix_menu");
  EXPECT_TRUE(game->Find("{menu_MainMenu}"));
}

TEST_F(Controllers, TheLastFailWinsTheAchievementAndRetryLeadsToTheChoice) {
  // Four fails are saved, so the laser is the fifth and completes the set, though not before its
  // fail screen comes.
  WriteSave("kez.sav", {"f_shovel", "f_explosives", "f_teleporter", "f_wreckingball"});
  Launch(MenuModel::UnlockedKez);
  game->Tap("laserbutton");
  game->Until("{Kez_LaserScene}", 139);
  EXPECT_FALSE(Won("kez_fails"));
  game->Until("{Kez_FailScreen}", 30);
  EXPECT_TRUE(Won("kez_fails"));
  EXPECT_EQ(Text("failcount"), "5");
  EXPECT_EQ(LabelOf("failwords"), "laser");
  game->Tap("kez_retry");
  EXPECT_EQ(Frame("{Kez_Intro}"), 267);
}

TEST_F(Controllers, TheMuseumsSecondLayoutTakesARetryWhileItStillMoves) {
  auto& main = Open<NymMain>("nym");
  // Raised without Fail(), whose fifty frames would run past the moment at which this test taps.
  Do([&] { main.ShowFail("nym_goodball", "NymTimed5"); });
  game->Until("{NymFailScreen}", 34);
  EXPECT_FALSE(game->Find("failLabel"));
  game->Tap("retry");
  EXPECT_THAT(game->TakeLog(), Contains("Going to timed5"));
}

TEST_F(Controllers, TheSmallPrintLiesOnFrame98AndWinsItsAchievement) {
  Fail(Open<NymMain>("nym"), "nym_jumble");
  EXPECT_FALSE(game->Find("tldr"));
  // The fail shown first rests on another frame, so the label is moved to 98 by hand.
  Do([&] { ClipAt("failLabel").GotoAndStop(98); });
  game->Tap("tldr");
  EXPECT_TRUE(Won("nym_tldr"));
}

}  // namespace
}  // namespace pembrin
