// Each episode played to the last fail, achievement and bio.

#include "game/Hix/HixMain.h"
#include "game/Kez/KezMain.h"
#include "game/Nym/NymMain.h"
#include "game/Wyl/WylMain.h"
#include "game/Yev/YevMain.h"
#include "game/episode/StagedEpisodes.h"
#include "play/Completionist.h"

namespace pembrin {
namespace {

// Adds the course that the prison and the museum share: launch, way in, choices, credits, next
// episode. The airship and the cold store have endings with differing credits and use lambdas of
// their own instead.
class Walkthrough : public Completionist {
 protected:
  /// Plays a path from the episode's launch through its credits to what follows them.
  void PlayPath(int slot, const Taps& wayIn, const std::vector<Choice>& choices, const std::string& next) {
    // The exchange yields false for the first path of a test and true from then on, so the intro
    // is skipped only once it has been played.
    Launch(slot, std::exchange(introSeen_, true));
    TapEach(wayIn);
    for (const Choice& choice : choices) Exhaust(choice);
    // An earlier path has already moved the menu on to slot + 1, so for a later one this also
    // expects that Launch has put it back.
    EXPECT_EQ(MenuModel::instance->GetMenuUnlockedFrame(), slot);
    TapEach({"nextbutton"});
    EXPECT_EQ(MenuModel::instance->GetMenuUnlockedFrame(), slot + 1);
    Await(next);
  }

 private:
  // Googletest builds a new fixture for each test, so every episode starts with this false.
  bool introSeen_ = false;
};

// The only walkthrough that starts from the menu's play button instead of Launch, and the only one
// whose single choice has no map.
TEST_F(Walkthrough, TheBankFromAFirstStart) {
  gags = {"carach"};
  // This name has no default, so it must be set before the first Exhaust, which taps it after each
  // fail.
  retryButton = "kez_retry";
  BootToMenu();
  game->Tap("prevbg.playbutt");
  // The empty node leaves out the return by the map, so the five fails are shown once each and
  // failsShown ends at 5.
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
  // An advert is due on every second fail: 5 / 2 in whole numbers gives 2.
  EXPECT_EQ(game->Adverts(), failsShown / 2);
  // The next episode has to be running before ExpectAllKept boots the game again.
  Await("{Hix_IntroScene}");

  ExpectAllKept("kez", 4, 5);
  // Read after the restart in ExpectAllKept, so the count has to have outlived the session that
  // made it.
  EXPECT_EQ(KezMain::instance->uniqueFailCount, 5);
  EXPECT_EQ(MenuModel::instance->GetMenuUnlockedFrame(), MenuModel::UnlockedHix);
}

// Three paths, each from a launch of its own to its own ending. Gags are remembered for the whole
// test, so one tapped on the first path is left alone on the others.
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
  // The same badge is presented in both cases: without "right" it fails, with it the path goes on.
  // The one fail is shown twice, once for its retry and once for the map.
  const std::vector<Choice> legal{
      {"cellphone", "Hix_Cellphone", 1392, 1392, {{"hix_cellphone", {"badge", "present"}}},
       {"badge", "right", "present"}}};
  // The last three choices lie in one clip and are told apart by their frames alone: 1 to 102, 272
  // to 491 and 871 to 1232. Where the first fail has no taps, the choice is simply missed, and
  // missed again to reach the map.
  const std::vector<Choice> bold{
      {"bathroom", "Hix_Drill", 293, 293, {{"hix_opacitator", {"opacitator"}}}, {"crowbar"}},
      {"backlobby", "Hix_Chase", 1, 102, {{"hix_chase1Time"}, {"hix_chase1Up", {"oneup"}}}, {"onedown"}},
      {"lobbyturn", "Hix_Chase", 272, 491, {{"hix_chase2Time"}, {"hix_chase2Down", {"twodown"}}}, {"twoleft"}},
      {"entrance", "Hix_Chase", 871, 1232, {{"hix_timedFinal"}}, {"showdown"}}};
  // clang-format on
  PlayPath(MenuModel::UnlockedHix, {}, sneaky, "{Nym_0_Intro}");
  // The taps of the way in leave the first choice of the sneaky path without taking its fails
  // again, which would raise the total but not the unique count.
  PlayPath(MenuModel::UnlockedHix, {"cellphone"}, legal, "{Nym_0_Intro}");
  PlayPath(MenuModel::UnlockedHix, {"drill"}, bold, "{Nym_0_Intro}");

  ExpectAllKept("hix", 9, 38);
  // The paths list 11, 1 and 6 different fails, which makes 18.
  EXPECT_EQ(HixMain::instance->uniqueFailCount, 18);
  // Repeats count here: the 18 fails and one more for each of the nine choices, whose first fail
  // also leads to the map, make 27.
  EXPECT_EQ(HixMain::instance->totalFailCount, failsShown);
  EXPECT_EQ(HixMain::instance->EndingCount(), 3);
}

// The first choice has no fails, so Exhaust opens the map from the choice itself. The later ones
// open it from the screen of their first fail.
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
  // These clips run on while the choice is open, so a retry may land anywhere in the window and
  // ExpectBackAt then plays to its last frame. The missed fail stands last in each list, so the
  // map is reached through one that is tapped. The fourth and fifth choices share a clip and
  // differ by their frames.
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
  // The last choice is offered on frame 1 of its clip, so its retries and its map node must land
  // on exactly that frame. The two windows before it, 350 to 452 and 1 to 74, leave room.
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
  // Both taps are needed to branch off: "sneakin" alone is how the first path leaves the
  // introduction, and "pick" then takes the place of its first choice.
  PlayPath(MenuModel::UnlockedNym, {"sneakin", "pick"}, epic, "{Yev_Intro}");

  ExpectAllKept("nym", 10, 27);
  // The paths have 15, 15 and 10 different fails. The jumble is listed twice and shown three
  // times, yet it adds only one to these 40.
  EXPECT_EQ(NymMain::instance->uniqueFailCount, 40);
  // No path names a painting: PickUp taps whatever begins with "p_" as it passes. The list is read
  // after the restart, so it has to have been saved.
  EXPECT_THAT(NymMain::instance->collected["paintings"], testing::SizeIs(30));
  EXPECT_EQ(NymMain::instance->EndingCount(), 3);
}

// Five endings and branches share state from launch to launch, so the order of the paths matters:
// the side quest's code is got on one, used on the next and expected again after the third.
TEST_F(Walkthrough, TheAirship) {
  // The side quest's key, drives, code and return, and the wheel's animal noise, wherever they are met.
  gags = {"quest", "fd", "fdb", "secretback"};
  retryButton = "retryButton";
  // clang-format off
  const Choice mainChoice{"hubbutt", "Yev_Intro", 1354, 1354, {}, {}};
  // The fail in the vault shows how onScreen works: after the claw pack has failed,
  // "butterfingers" is tapped and 24 frames are played before the retry. When the same fail then
  // leads to the map, that part is left out.
  const std::vector<Choice> prototype{
      {"b1butt", "Yev_B0_Grapple", 121, 121,
       {{"Yev_joybuzzer", {"joybuzzer"}}, {"Yev_expandingfoam", {"expandingfoam"}}, {"Yev_bomb", {"bomb"}}}, {"wait"}},
      {"b2butt", "Yev_B2_Surveillance", 93, 93, {{"Yev_computer", {"computer"}}, {"Yev_elevator", {"elevator"}}},
       {"vent"}},
      {"b3butt", "Yev_B3_EngineGem", 165, 165,
       {{"Yev_teleporter", {"teleporter"}}, {"Yev_stretch", {"stretch"}}, {"Yev_pencil", {"pencil"}}}, {"leap"}},
      {"b4butt", "Yev_B4_Brigvault", 97, 97,
       {{"Yev_magic", {"magic"}}, {"Yev_hack", {"hack"}}, {"Yev_retroglove", {"retroglove"}}}, {"paperizor"}},
      {"b5butt", "Yev_B5_Vault", 39, 39,
       {{"Yev_clawpack", {"clawpack"}, {"butterfingers", "+24"}}, {"Yev_gravgun", {"gravmanip"}}}, {"shrinkngrow"}},
      {"b6butt", "Yev_B6_Wing", 69, 69,
       {{"Yev_shell", {"shell"}}, {"Yev_propane", {"propane"}}, {"Yev_umbrella", {"umbrella"}}}, {"armor"}},
      {"b7butt", "Yev_B7_CCC", 15, 15,
       {{"Yev_lcut", {"lcut"}}, {"Yev_deb", {"deb"}}, {"Yev_unknown", {"unknown"}}}, {"prototype"}}};
  // By now the code has been shown in the final room: the vacuum's ladder room leads to the keypad.
  const std::vector<Choice> forceGun{
      {"a1butt", "Yev_A0_Earpiece", 293, 293,
       {{"Yev_c4", {"c4"}}, {"Yev_knock", {"knock"}}, {"Yev_acid", {"acid"}}},
       {"vacuum", "+620", "keypad", "k1", "+9", "k7", "+7", "k9", "+8", "k0"}},
      {"a2butt", "Yev_A2_Boardroom", 48, 48, {{"Yev_disguise", {"disguise"}}, {"Yev_transd", {"transd"}}}, {"glue"}},
      {"a3butt", "Yev_A3_engineroom", 269, 269,
       {{"Yev_platform", {"platform"}}, {"Yev_gravbubble", {"gravbubble"}}, {"Yev_charles", {"charles"}}},
       {"robohelper"}},
      {"a4butt", "Yev_A4_RampRoom", 187, 187,
       {{"Yev_mindcontrol", {"mindcontrol"}}, {"Yev_gatling", {"gatling"}}, {"Yev_remote", {"remote"}}}, {"bonemelt"}},
      {"a5butt", "Yev_A5_Recordstimed", 1, 159,
       {{"Yev_ninjastar", {"ninjastar"}}, {"Yev_falconkick", {"falconkick"}},
        {"Yev_records", {}, {"q1", "+2", "u1", "+2", "e1", "+2", "u5", "+2", "e2", "+60"}}}, {"spook"}},
      // The animal noise brings the wheel back.
      {"a6butt", "Yev_A6_Powerscene", 1, 86, {{"Yev_poweroff", {"TR"}}, {"Yev_nohelp", {"BR"}}}, {"L", "+160", "R"}},
      // The sleeping gas is retried from the cargo bay's first frame.
      {"a7butt", "Yev_A7_cargobay", 1, 24,
       {{"Yev_flashbang", {"flashbang"}}, {"Yev_sleepinggas", {"sleepinggas"}},
        {"Yev_banana", {"banana"}, {"banana", "+130"}}}, {"forcegun"}}};
  // The key entered, the hallway run turns off to the payoff, whose retry runs it again.
  const std::vector<Choice> tank{
      {"c1butt", "Yev_C0_Cannonball", 366, 366, {{"Yev_laser", {"laser"}}, {"Yev_thruster", {"thruster"}}}, {"chair"}},
      {"c2butt", "Yev_C2_BoilerChoice", 1, 38, {{"Yev_spikes", {"spikes"}}, {"Yev_boost", {"boost"}}, {"Yev_boiler"}},
       {"eject", "retryButton"}},
      {"c3butt", "Yev_C3_HallwayRun", 1, 221, {{"Yev_metalfist", {"metalfist"}}, {"Yev_warp", {"warp"}}, {"Yev_hallwayrun"}},
       {"beans"}},
      {"c4butt", "Yev_C4_BrigChoice", 173, 173,
       {{"Yev_metalbend", {"metalbend"}}, {"Yev_technotrousers", {"technotrousers"}}}, {"rocketjump"}},
      {"c5butt", "Yev_C5_RHMChoice", 37, 37,
       {{"Yev_FF_fight", {"dirk", "fightbutt"}}, {"Yev_FF_blitz", {"dirk", "blitzbutt"}},
        {"Yev_FF_magic", {"dirk", "magicbutt"}}, {"Yev_EB_bash", {"yoyo", "bash"}},
        {"Yev_EB_defend", {"yoyo", "defend"}, {"rover", "+40"}}, {"Yev_EB_psi", {"yoyo", "psi"}}},
       {"yoyo", "goods"}},
      {"c6butt", "Yev_C6_AfterVG", 184, 184, {{"Yev_beefup", {"beefup"}}, {"Yev_jetboots", {"jetboots"}}}, {"glider"}},
      {"c7butt", "Yev_C7_Choice", 51, 51, {{"Yev_missile", {"missile"}}, {"Yev_parachute", {"parachute"}}}, {"tank"}}};
  // The onward taps are empty, so Exhaust ends with the clip standing at its choice. This branch
  // is played for its two fails and adds no ending.
  const Choice safe{"d1butt", "Yev_D0_Stickyhand", 139, 139,
                    {{"Yev_ballnchain", {"ballnchain"}}, {"Yev_zpe", {"zpenergy"}}}, {}};
  // clang-format on
  const auto leave = [&](const Taps& credits, const std::string& code) {
    // The credits differ from path to path, but each must reach the same next episode and leave
    // its own mark in the save: the code "pbt" is looked for as the whole entry "i_pbt".
    TapEach(credits);
    Await("{Wyl_IntroScene}");
    EXPECT_THAT(ReadSave("main.sav"), testing::Contains("i_" + code));
    EXPECT_EQ(MenuModel::instance->GetMenuUnlockedFrame(), MenuModel::UnlockedWyl);
  };
  // Stops after the last choice, without touching the credits, so the caller decides whether an
  // ending follows. An empty list of choices makes it a mere launch with taps.
  const auto path = [&](bool skipIntro, const Taps& wayIn, const std::vector<Choice>& choices) {
    Launch(MenuModel::UnlockedYev, skipIntro);
    TapEach(wayIn);
    for (const Choice& choice : choices) Exhaust(choice);
  };

  // The intro is played in full this once, up to the main choice and back to it by the map. The
  // paths below launch afresh with it skipped.
  Launch(MenuModel::UnlockedYev, false);
  Exhaust(mainChoice);
  path(true, {"grapplegun"}, prototype);
  leave({"nextbutton"}, "pbt");
  EXPECT_EQ(YevMain::instance->goronStage, YevMain::BiggoronCodeGot);
  // Must come after the prototype path, since its first choice is left through the keypad with the
  // code that was got there. The stage moves on to BiggoronCodeUsed.
  path(true, {"earpiece"}, forceGun);
  leave({"nextbutton"}, "gspi");
  EXPECT_EQ(YevMain::instance->goronStage, YevMain::BiggoronCodeUsed);
  path(true, {"cannonball"}, tank);
  leave({"shoop", "+175", "nextbutton"}, "rbh");
  // The stage is expected back at BiggoronCodeGot, although the path before this one had left it
  // at BiggoronCodeUsed.
  EXPECT_EQ(YevMain::instance->goronStage, YevMain::BiggoronCodeGot);
  // The tank path has been at this node already, so the map can go straight to it. The 30 frames
  // match the slide that Exhaust allows the map. From here other taps lead to the second ending of
  // the same choice.
  path(true, {"map", "+30", "c7butt"}, {});
  leave({"dummies", "tf2", "+35", "nextbutton"}, "rpe");
  // The letter-opener duel, won with the tools.
  path(true, {"map", "+30", "c5butt", "dirk", "toolsbutt"}, {});
  // A won duel shows no fail screen, so only the clip that follows it tells that it was won, and
  // failsShown stays as it was.
  Await("{Yev_C6_AfterVG}");
  path(true, {"stickyhand"}, {safe});

  ExpectAllKept("yev", 17, 58);
  // The paths add 19, 19 and 20 different fails, and the sticky hand the last 2.
  EXPECT_EQ(YevMain::instance->uniqueFailCount, 60);
  // One more showing for each of the 22 choices with fails brings the 60 to 82. The other launches
  // must add none, or the two counts would part.
  EXPECT_EQ(YevMain::instance->totalFailCount, failsShown);
  // One for each call of leave; neither the won duel nor the sticky hand runs to the credits.
  EXPECT_EQ(YevMain::instance->EndingCount(), 4);
  EXPECT_TRUE(YevMain::instance->HasPath("c", 11));
}

// Five endings, two of them behind the same telephone and two behind the same junction. Those
// shared choices are exhausted on one path and merely tapped through on the other, so that their
// fails are not taken twice over.
TEST_F(Walkthrough, TheColdStore) {
  // The man about the meter and the Bittern of the shadozer's moon, wherever they are met.
  gags = {"gman1", "gman2", "gman3", "gman4", "gman5", "moonbutton"};
  retryButton = "retryButton";
  // Used only for the junction and the telephone, which have no fails; elsewhere in this episode
  // the map is opened from a fail screen, where it is still called "map".
  choiceMap = "choicemap";
  // The airship's two endings of path c let both numbers of the telephone answer.
  WriteSave("yev.sav", {"p_c=11"});
  // Seven taps on the same control, then 50 frames. Each tap waits until the control can be
  // reached again, so the list needs no pauses between them.
  Taps hiccups(7, "aeiou");
  hiccups.emplace_back("+50");
  // The form is filled in on a fail screen, before its retry, and its pages accept the buttons in
  // this order only as far as each is within reach. The entries come to 5 + 18 + 4 + 3 + 14 = 44:
  // 43 taps and one pause of 60 frames.
  Taps claimForm{"herebutt", "nextbutt", "nextbutt", "nextbutt", "nextbutt"};
  claimForm.insert(claimForm.end(), 18, "nextbutt2");
  claimForm.insert(claimForm.end(), 4, "failbutt");
  claimForm.insert(claimForm.end(), {"nextbutt2", "nextbutt2", "+60"});
  claimForm.insert(claimForm.end(), 14, "nextbutt");
  // clang-format off
  const Choice mainChoice{"introbutt", "Wyl_IntroScene", 767, 767, {{"wyl_dead", {"dead"}, hiccups}}, {}};
  // With neither fails nor onward taps, Exhaust only goes to the map and back, and leaves the
  // choice open for the tap that picks a direction.
  const Choice junction{"ad1butt", "Wyl_AD0_Boostup", 412, 412, {}, {}};
  // Where "landing" follows in the onward taps, the first tap alone does not finish the choice;
  // TapEach waits for the second control to appear before the next choice is looked for.
  const std::vector<Choice> alone{
      {"a1butt", "Wyl_A1_Storage", 313, 313,
       {{"wyl_command", {"command"}, claimForm}, {"wyl_pickpocket", {"pickpocket"}}, {"wyl_sprint", {"sprint"}}},
       {"whoopee"}},
      {"a2butt", "Wyl_A2_Outsec", 64, 64, {{"wyl_longshot", {"longshot"}}, {"wyl_spring", {"spring"}}},
       {"powerjump", "landing"}},
      {"a3butt", "Wyl_A3_Security", 41, 41, {{"wyl_button", {"button"}}, {"wyl_bungee", {"bungee"}}}, {"balloon"}},
      {"a4butt", "Wyl_A4_Bowels", 42, 42, {{"wyl_balance", {"balance"}}, {"wyl_plungerboots", {"plungerboots"}}},
       {"helium", "landing"}},
      {"a5butt", "Wyl_A5_Docks", 129, 129, {{"wyl_box", {"box"}}, {"wyl_shadozer", {"shadozer"}}},
       {"leaf", "landing"}},
      {"a6butt", "Wyl_A6_Outerdocks", 21, 21, {{"wyl_boat", {"boat"}}, {"wyl_rocket", {"rocket"}}}, {"dinghy"}}};
  // Three of these choices can also be missed, and that fail stands last. The cliffside has a
  // window too, from frame 1 to 155, but each of its listed fails is tapped.
  const std::vector<Choice> chase{
      {"b1butt", "Wyl_B1_Timed1", 1, 78, {{"wyl_speedshoes", {"shoes"}}, {"wyl_hide", {"hide"}}, {"wyl_timed1"}},
       {"acro"}},
      {"b2butt", "Wyl_B2_Timed2", 1, 40,
       {{"wyl_webthrow", {"web"}}, {"wyl_toolgun", {"tool", "close"}}, {"wyl_timed2"}}, {"item", "shoopbutt"}},
      {"b3butt", "Wyl_B3_Grid", 18, 18,
       {{"wyl_fnaf", {"fnaf", "+60"}}, {"wyl_punchout", {"punchout"}}, {"wyl_aw", {"aw"}}}, {"fe"}},
      {"b4butt", "Wyl_B4_Behindtruck", 35, 35, {{"wyl_sandwich", {"sandwich"}}, {"wyl_costume", {"costume"}}},
       {"truck"}},
      {"b5butt", "Wyl_B5_Carchase", 1, 82,
       {{"wyl_shoot", {"shoot"}}, {"wyl_bail", {"bail"}}, {"wyl_carchase"}}, {"slam"}},
      {"b6butt", "Wyl_B6_Cliffside", 1, 155,
       {{"wyl_warpstar", {"star"}}, {"wyl_airbag", {"airbag"}}, {"wyl_surrender", {"surrender"}}}, {"shoopbutt"}}};
  // Its onward tap leads to the telephone. The path of the keepers passes here with "laser" alone,
  // so these four fails are taken on one path only.
  const Choice cell{"e1butt", "Wyl_C1_Wait", 67, 67,
                    {{"wyl_teleporter", {"teleporter"}}, {"wyl_sonic", {"sonic"}}, {"wyl_illness", {"illness"}},
                     {"wyl_cookie", {"cookie"}}}, {"laser"}};
  // Left open like the junction: the test itself dials, "govt" on one path and "morvash" on the
  // other.
  const Choice telephone{"e2butt", "Wyl_C2_CE", 31, 31, {}, {}};
  const std::vector<Choice> post{
      {"c1butt", "Wyl_C3_Cafeteriagovt", 122, 122,
       {{"wyl_bubbleshield", {"bubbleshield"}}, {"wyl_earthbend", {"earthbend"}}}, {"flashc"}},
      {"c2butt", "Wyl_C4_FireEscape", 110, 110, {{"wyl_snipe", {"snipe"}}, {"wyl_charles", {"charles"}}},
       {"minicopter"}},
      {"c3butt", "Wyl_C5_Helipad", 89, 89,
       {{"wyl_cup", {"up"}}, {"wyl_cdown", {"down"}}, {"wyl_cright", {"right"}}}, {"left"}}};
  const std::vector<Choice> keepers{
      {"e3butt", "Wyl_E1_Cafeteria", 80, 80,
       {{"wyl_undercover", {"undercover"}}, {"wyl_neurotoxin", {"neurotoxin"}}}, {"drillpod"}},
      {"e4butt", "Wyl_E2_Extraction", 81, 81, {{"wyl_slingshot", {"slingshot"}}, {"wyl_magnet", {"magnet"}}},
       {"ride"}}};
  // The standoff takes two taps, and only the pair of taser and sniper goes on. Its first fail
  // also leads to the map, so "mitten" is waited for twice and has to be within reach both times.
  const std::vector<Choice> duo{
      {"d1butt", "Wyl_D1_Storage", 396, 396,
       {{"wyl_distract", {"distract"}}, {"wyl_bouncebros", {"bouncebros"}}, {"wyl_tallguy", {"tallguy"}}},
       {"takedown"}},
      {"d2butt", "Wyl_D2_Outsec", 93, 93, {{"wyl_judothrow", {"judo"}}, {"wyl_gravitor", {"gravitor"}}}, {"force"}},
      {"d3butt", "Wyl_D3_Standoff", 89, 89,
       {{"wyl_grenadecrossbow", {"mitten", "+50", "grenade", "crossbow"}}, {"wyl_grenadetaser", {"grenade", "taser"}},
        {"wyl_snipercrossbow", {"sniper", "crossbow"}, {"mlgbutton", "+400"}}},
       {"taser", "sniper"}},
      {"d4butt", "Wyl_D4_Hats", 42, 42, {{"wyl_passby", {"passby"}}, {"wyl_blendin", {"blendin"}}}, {"toss"}},
      {"d5butt", "Wyl_D5_Captured", 88, 88, {{"wyl_adrenaline", {"adrenaline"}}, {"wyl_knee", {"knee"}}}, {"face"}},
      {"d6butt", "Wyl_D6_Wayout", 1, 1, {{"wyl_pilein", {"pilein"}}, {"wyl_hole", {"fence"}}}, {"motorcycle"}}};
  // clang-format on
  const auto ending = [&](const Taps& credits, const std::string& code) {
    // Taps for the credits come first and may be none; "nextbutt" ends every path. The save is
    // read right after that tap, so the mark, such as "f_gi", must be written before the hub
    // appears.
    TapEach(credits);
    TapEach({"nextbutt"});
    EXPECT_THAT(ReadSave("main.sav"), testing::Contains("f_" + code));
    EXPECT_EQ(MenuModel::instance->GetMenuUnlockedFrame(), MenuModel::UnlockedZun);
    // The hub's clip name comes from the episode's table of scenes, and at() throws if the table
    // has no such entry.
    Await("{" + StagedEpisodes::Find("zun")->scenes.at("ZunHub") + "}");
  };
  const auto path = [&](const Taps& wayIn, const std::vector<Choice>& choices) {
    Launch(MenuModel::UnlockedWyl, true);
    TapEach(wayIn);
    for (const Choice& choice : choices) Exhaust(choice);
  };

  Launch(MenuModel::UnlockedWyl, false);
  Exhaust(mainChoice);
  // The junction is exhausted here and then left by "left"; the duo's way in passes it with "up"
  // and goes straight on to its own choices.
  path({"boostup"}, {junction});
  TapEach({"left"});
  for (const Choice& choice : alone) Exhaust(choice);
  ending({"soundtrack"}, "gi");
  path({"boostup", "up"}, duo);
  ending({}, "ca");
  path({"charge"}, chase);
  ending({}, "pd");
  path({"wait"}, {cell, telephone});
  TapEach({"govt"});
  for (const Choice& choice : post) Exhaust(choice);
  ending({}, "iro");
  path({"wait", "laser", "morvash"}, keepers);
  ending({"toggle", "creditz"}, "tb");

  // The other walkthroughs restart first and then count. Here the counts are those of the running
  // game, and the reference is last used before ExpectAllKept boots it again.
  const WylMain& main = *WylMain::instance;
  EXPECT_EQ(main.uniqueFailCount, 60);
  // The 60 different fails and one more showing for each of the 25 choices that have any make 85.
  EXPECT_EQ(main.totalFailCount, failsShown) << "the action replay's screen is shown but not counted";
  EXPECT_EQ(main.EndingCount(), 5);
  // Other entries may stand in the save beside these five, which come from gags that PickUp tapped
  // along the way.
  EXPECT_THAT(ReadSave("wyl.sav"), testing::IsSupersetOf({"g_gman1", "g_gman2", "g_gman3", "g_gman4", "g_gman5"}));
  ExpectAllKept("wyl", 15, 75);
}

}  // namespace
}  // namespace pembrin
