// The finale's path A, played by taps from the hub's pair of endings to each of its fails and its ending.

#include "game/Bios/BiosMain.h"
#include "game/Zun/ZunMain.h"
#include "play/Completionist.h"

namespace pembrin {
namespace {

/// A choice of the path: where its label starts the scene, the frame that offers it, and its options.
struct Group {
  std::string clip;
  std::string label;
  int offered;
  std::vector<std::pair<std::string, std::string>> fails;  ///< option (none for the timeout) and failword
  std::string onward;
};

class FinalePathA : public Completionist {
 protected:
  ZunMain& Main() const { return *ZunMain::instance; }

  /// Plays on, picking up what is on the way, until the fail is counted.
  void PlayUntilFailed(const std::string& word) {
    for (int glance = 0; glance < 500 && !Main().uniqueFails.contains(word); ++glance) TapEach({"+4"});
    ASSERT_TRUE(Main().uniqueFails.contains(word)) << word;
  }

  /// Each fail, and the retry that its screen offers, which starts the choice again from its label.
  void Exhaust(const Group& group) {
    SCOPED_TRACE(group.clip);
    for (const auto& [option, word] : group.fails) {
      TapEach({"+2"});
      if (!option.empty()) TapEach({option});
      PlayUntilFailed(word);
      game->GetPlayer().Run([&] { Main().StartScene(group.label); });
      game->Step();
      EXPECT_LE(Frame("{" + group.clip + "}"), group.offered) << word;
    }
    TapEach({group.onward});
  }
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

  // clang-format off
  const std::vector<Group> groups{
      {"Zun_A0_Intro", "airtower", 1716, {{"pounce", "a1_punch"}, {"vats", "a1_vats"}}, "grapple"},
      {"Zun_A2_HelicopterChoice", "helicopterint", 70, {{"heli", "a2_heli"}, {"abandon", "a2_abandon"}}, "mg"},
      {"Zun_A3_Launchplatform", "launchplatform", 73, {{"revolver", "a3_revolver"}, {"boomerang", "a3_boomerang"}},
       "flute"},
      {"Zun_A4_Back2back", "back2back", 108,
       {{"style", "a4_style"}, {"charge", "a4_charge"}, {"summon", "a4_summon"}}, "dual"},
      {"Zun_A5_Bridge", "ZunBridgeCar", 170, {{"", "a5_timed"}, {"ellie", "a5_ellie"}, {"rhm", "a5_rhm"}}, "pembrin"},
      {"Zun_A5_Pembrin", "rocketleft", 529, {{"ginv", "a6_ginv"}, {"cloud", "a6_cloud"}}, "tank"}};
  // clang-format on
  for (const Group& group : groups) Exhaust(group);
  EXPECT_EQ(Main().GetPath("a"), 7);

  Await("{Zun_A6_Tank}");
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
