// Each episode played to the last fail, achievement and bio.

#include "game/Hix/HixMain.h"
#include "game/Kez/KezMain.h"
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

}  // namespace
}  // namespace pembrin
