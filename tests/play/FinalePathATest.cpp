// The finale's path A, played by taps from the hub's pair of endings to each of its fails and its ending.

#include "game/Bios/BiosMain.h"
#include "game/Zun/ZunMain.h"
#include "play/Completionist.h"

namespace pembrin {
namespace {

class FinalePathA : public Completionist {
 protected:
  ZunMain& Main() const { return *ZunMain::instance; }
};

TEST_F(FinalePathA, FromTheHubsPairToEachFailAndItsEnding) {
  Launch(MenuModel::UnlockedZun, false);
  game->Wait(101'000);
  TapEach({"rpeButton", "caButton", "startButton"});
  Await("{Zun_A0_Intro}");

  // The skip goes straight to the first choice, with the line empty.
  TapEach({"+80", "skipbutton"});
  EXPECT_EQ(Frame("{Zun_A0_Intro}"), 1716);
  EXPECT_EQ(Text("subsTarget"), "");
  EXPECT_EQ(Main().GetPath("a"), 2);

  // Each fail, its retry, and the map's place of the choice, which start the choice again.
  retryButton = "retryButton";
  // clang-format off
  const std::vector<Choice> choices{
      {"a1butt", "Zun_A0_Intro", 1716, 1716, {{"a1_punch", {"pounce"}}, {"a1_vats", {"vats"}}}, {"grapple"}},
      {"a2butt", "Zun_A2_HelicopterChoice", 70, 70, {{"a2_heli", {"heli"}}, {"a2_abandon", {"abandon"}}}, {"mg"}},
      {"a3butt", "Zun_A3_Launchplatform", 73, 73, {{"a3_revolver", {"revolver"}}, {"a3_boomerang", {"boomerang"}}},
       {"flute"}},
      {"a4butt", "Zun_A4_Back2back", 108, 108,
       {{"a4_style", {"style"}}, {"a4_charge", {"charge"}}, {"a4_summon", {"summon"}}}, {"dual"}},
      {"a5butt", "Zun_A5_Bridge", 1, 170, {{"a5_timed"}, {"a5_ellie", {"ellie"}}, {"a5_rhm", {"rhm"}}}, {"pembrin"}},
      {"a6butt", "Zun_A5_Pembrin", 529, 529, {{"a6_ginv", {"ginv"}}, {"a6_cloud", {"cloud"}}}, {"tank"}}};
  // clang-format on
  for (const Choice& choice : choices) Exhaust(choice);
  EXPECT_EQ(Main().GetPath("a"), 7);

  // The ending's map opens over its credits while they play on.
  Await("{Zun_A6_Tank}");
  game->Until("{Zun_A6_Tank}", 1524);
  game->Tap("map");
  game->Step(10);
  EXPECT_TRUE(game->Find("{Zun_0_Map}"));
  EXPECT_EQ(Frame("{Zun_A6_Tank}"), 1534);
  game->Tap("map");
  game->Until("{Zun_A6_Tank}", 1590);
  game->Step(5);
  EXPECT_EQ(Frame("{Zun_A6_Tank}"), 1590);
  EXPECT_EQ(Main().GetPath("a"), 8);
  EXPECT_EQ(Main().uniqueFailCount, 14);
  EXPECT_THAT(ReadSave("ach.sav"), testing::Contains(testing::EndsWith("zun_aending")));

  // Everybody met on the way gave up a bio.
  for (const char* bio :
       {"zun_ellie",           "zun_helifallout",    "zun_reginald",       "zun_yeahsure",       "zun_bombplanted",
        "zun_closebomb",       "zun_isntemp",        "zun_back2back1",     "zun_back2back2",     "zun_back2back3",
        "zun_back2back4",      "zun_back2backcapt",  "zun_armoredgovt",    "zun_bridgeholdoff1", "zun_bridgeholdoff2",
        "zun_bridgeholdoff3",  "zun_bridgeholdoff4", "zun_bridgeholdoff5", "zun_purplerocket",   "zun_govtmissrocket",
        "zun_govtmissrocket2", "zun_sleuth"}) {
    EXPECT_NE(BiosMain::instance->CardState(bio), BiosMain::Locked) << bio;
  }
}

}  // namespace
}  // namespace pembrin
