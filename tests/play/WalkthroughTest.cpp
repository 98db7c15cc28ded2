// Each episode played to the last fail, achievement and bio.

#include "game/Hix/HixMain.h"
#include "game/Kez/KezMain.h"
#include "game/Nym/NymMain.h"
#include "play/Completionist.h"

namespace pembrin {
namespace {

class Walkthrough : public Completionist {
 protected:
  /// Plays a path from the episode's launch through its credits to what follows them.
  void PlayPath(int slot, const Taps& wayIn, const std::vector<Choice>& choices, const std::string& next) {
    Launch(slot, std::exchange(introSeen_, true));
    TapEach(wayIn);
    for (const Choice& choice : choices) Exhaust(choice);
    EXPECT_EQ(MenuModel::instance->GetMenuUnlockedFrame(), slot);
    TapEach({"nextbutton"});
    EXPECT_EQ(MenuModel::instance->GetMenuUnlockedFrame(), slot + 1);
    Await(next);
  }

 private:
  bool introSeen_ = false;
};

TEST_F(Walkthrough, TheBankFromAFirstStart) {
  gags = {"carach"};
  retryButton = "kez_retry";
  BootToMenu();
  game->Tap("prevbg.playbutt");
  Exhaust({"",
           "Kez_Intro",
           267,
           267,
           {{"shovel", {"shovelbutton"}},
            {"explosives", {"explosivebutton"}},
            {"teleporter", {"teleporterbutton"}},
            {"laser", {"laserbutton"}},
            {"wreckingball", {"wreckbutton"}}},
           {"disguisebutton", "kez_nextgame"}});
  EXPECT_EQ(game->Adverts(), failsShown / 2);
  Await("{Hix_IntroScene}");

  ExpectAllKept("kez", 4, 5);
  EXPECT_EQ(KezMain::instance->uniqueFailCount, 5);
  EXPECT_EQ(MenuModel::instance->GetMenuUnlockedFrame(), MenuModel::UnlockedHix);
}

TEST_F(Walkthrough, ThePrison) {
  gags = {"nrgdonut", "ventd1", "ventd2", "ventd3", "opdonut_6", "jokemedal", "bragh"};
  retryButton = "retryButton";
  // clang-format off
  const std::vector<Choice> sneaky{
      {"cell", "Hix_IntroScene", 1124, 1124,
       {{"hix_fileWindow", {"file", "filewindow"}}, {"hix_nrg", {"nrg"}}, {"hix_rocket", {"rocketlauncher"}},
        {"hix_teleporter", {"teleporter"}}}, {"file", "filecell"}},
      {"hallway", "Hix_FileCell", 200, 260, {{"hix_timed1"}, {"hix_timed2", {"timed1"}}}, {"timed1", "timed2"}},
      {"closet", "Hix_FileCell", 911, 911, {{"hix_grenade", {"grenades"}}, {"hix_ventLeft", {"chair", "leftarrow"}}},
       {"chair", "rightarrow"}},
      {"roof", "Hix_Rooftop", 271, 271,
       {{"hix_rope", {"rope"}}, {"hix_parachute", {"parachute"}}, {"hix_jetpack", {"jetpack"}}}, {"plungers"}}};
  const std::vector<Choice> legal{
      {"cellphone", "Hix_Cellphone", 1392, 1392, {{"hix_cellphone", {"badge", "present"}}},
       {"badge", "right", "present"}}};
  const std::vector<Choice> bold{
      {"bathroom", "Hix_Drill", 293, 293, {{"hix_opacitator", {"opacitator"}}}, {"crowbar"}},
      {"backlobby", "Hix_Chase", 1, 102, {{"hix_chase1Time"}, {"hix_chase1Up", {"oneup"}}}, {"onedown"}},
      {"lobbyturn", "Hix_Chase", 272, 491, {{"hix_chase2Time"}, {"hix_chase2Down", {"twodown"}}}, {"twoleft"}},
      {"entrance", "Hix_Chase", 871, 1232, {{"hix_timedFinal"}}, {"showdown"}}};
  // clang-format on
  PlayPath(MenuModel::UnlockedHix, {}, sneaky, "{Nym_0_Intro}");
  PlayPath(MenuModel::UnlockedHix, {"cellphone"}, legal, "{Nym_0_Intro}");
  PlayPath(MenuModel::UnlockedHix, {"drill"}, bold, "{Nym_0_Intro}");

  ExpectAllKept("hix", 9, 38);
  EXPECT_EQ(HixMain::instance->uniqueFailCount, 18);
  EXPECT_EQ(HixMain::instance->totalFailCount, failsShown);
  EXPECT_EQ(HixMain::instance->EndingCount(), 3);
}

TEST_F(Walkthrough, TheMuseum) {
  gags = {"tldr"};
  retryButton = "retry";
  // clang-format off
  const std::vector<Choice> undetected{
      {"introbutt", "Nym_0_Intro", 660, 660, {}, {"sneakin"}},
      // With the fail that leads to the map, the bell is rung three times.
      {"a1butt", "Nym_A1_Sneakin", 109, 109,
       {{"nym_jumble", {"jumble"}}, {"nym_jumble", {"jumble"}}, {"nym_teleporter", {"antigrav"}},
        {"nym_shrinkray", {"shrinkray"}}, {"nym_liquid", {"liquid"}}}, {"teleporter"}},
      {"a2butt", "Nym_A2_Rooftop", 97, 97,
       {{"nym_tranq", {"tranq"}}, {"nym_fpunch", {"fpunch"}}, {"nym_invisible", {"invis"}}}, {"penny"}},
      {"a3butt", "Nym_A3_DiamondAbove", 102, 102, {{"nym_drop", {"drop"}}, {"nym_wormhole", {"wormhole"}}}, {"wire"}},
      {"a4butt", "Nym_A4_DiamondSneak", 88, 88, {{"nym_lasercut", {"lcutter"}}}, {"hammer"}},
      {"a5butt", "Nym_A5_BoxTrans", 191, 191, {{"nym_cannon", {"cannon"}}, {"nym_cheese", {"cheese"}}}, {"plank"}},
      {"a6butt", "Nym_A6_Backdoor", 123, 123,
       {{"nym_neck", {"neck"}}, {"nym_rifle", {"rifle"}}, {"nym_jump", {"jump"}}}, {"diamond"}}};
  const std::vector<Choice> aggressive{
      {"b1butt", "Nym_B1_Timed1", 1, 39,
       {{"nym_timed1kick", {"kick"}}, {"nym_timed1jump", {"jump"}}, {"nym_timed1miss"}}, {"ram"}},
      {"b2butt", "Nym_B2_Timed2", 1, 53,
       {{"nym_timed2lance", {"lance"}}, {"nym_timed2flail", {"flail"}}, {"nym_timed2miss"}}, {"shield"}},
      {"b3butt", "Nym_B3_Timed3", 1, 50, {{"nym_timed3basket", {"basket"}}, {"nym_timed3miss"}}, {"towcable"}},
      {"b4butt", "Nym_B4_Timed4", 1, 144, {{"nym_timed4branch", {"branch"}}, {"nym_timed4miss"}}, {"rock"}},
      {"b5butt", "Nym_B4_Timed4", 650, 731, {{"nym_timed5snade", {"snade"}}, {"nym_timed5miss"}}, {"bubble"}},
      {"b6butt", "Nym_B6_Timed6", 1, 38,
       {{"nym_timed6drive", {"drive"}}, {"nym_timed6bribe", {"bribe"}}, {"nym_timed6miss"}}, {"diamondkick"}}};
  const std::vector<Choice> epic{
      {"c1butt", "Nym_C1_WWIIRoom", 350, 452, {{"nym_gun", {"gun"}}, {"nym_bomb", {"bomb"}}, {"nym_timedwwii"}},
       {"plane"}},
      {"c2butt", "SleepingScenne/SleepingScene_2", 1, 74, {{"nym_sleepdiamond", {"diamondhall"}}}, {"retroroom"}},
      {"c3butt", "Nym_C3_RetroTrans", 87, 87,
       {{"nym_alien", {"alien"}}, {"nym_crowbar", {"crowbar"}}, {"nym_goodball", {"goodball"}}}, {"mushroom"}},
      {"c4butt", "Nym_C4_CCCChoice", 1, 1,
       {{"nym_nuke", {"nuke"}}, {"nym_zero", {"dividezero"}}, {"nym_satellite", {"satellite"}}}, {"robot"}}};
  // clang-format on
  PlayPath(MenuModel::UnlockedNym, {}, undetected, "{Yev_Intro}");
  PlayPath(MenuModel::UnlockedNym, {"bustin"}, aggressive, "{Yev_Intro}");
  PlayPath(MenuModel::UnlockedNym, {"sneakin", "pick"}, epic, "{Yev_Intro}");

  ExpectAllKept("nym", 10, 27);
  EXPECT_EQ(NymMain::instance->uniqueFailCount, 40);
  EXPECT_THAT(NymMain::instance->collected["paintings"], testing::SizeIs(30));
  EXPECT_EQ(NymMain::instance->EndingCount(), 3);
}

}  // namespace
}  // namespace pembrin
