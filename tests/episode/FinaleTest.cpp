// The finale's launch from the menu and by itself: its two packages, and its one controller over the scenes of both.

#include <fmt/core.h>

#include <regex>

#include "episode/TrialFixture.h"
#include "game/Ach/AchMain.h"
#include "game/Bios/BiosMain.h"
#include "game/Zun/ZunMain.h"
#include "game/shell/MainZun.h"

namespace pembrin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

// The class of each child of the controller, bottom to top; a text field by its name.
std::vector<std::string> Layers() {
  // Walks the controller's direct children in their drawing order, so the first entry is the scene
  // and the tests can read the whole stack as one list of strings.
  std::vector<std::string> layers;
  for (const auto& child : ZunMain::instance->Children()) {
    // AsClip gives null for a child that is no clip, as the subtitle field is; such a child has no
    // class worth comparing, so its own name stands in.
    const Clip* clip = child->AsClip();
    layers.emplace_back(clip ? std::string(clip->ClassName()) : child->name);
  }
  return layers;
}

// The real content.
class Finale : public GameFixture {};

// Checks the launch from the menu on both sides of one moment: at 99 s the menu must still be up,
// and 2 s later the hub must be open with its layers in place.
TEST_F(Finale, ALaunchWaitsForBothPackagesAndOpensTheHubAtTheStartUpRate) {
  WriteSave("main.sav", {"u_5", "1_1", "s_5"});
  BootToMenu();
  game->GetPlayer().stage->frameRate = 30;  // as another episode may leave it
  game->Tap("playbutt");
  // The wait is counted from the player's clock, not from here, so it ends at 99,000 ms however
  // long the boot and the tap took; with the clock at 4,000 it lasts 95,000.
  game->Wait(99'000 - game->GetPlayer().clock.Now());
  EXPECT_TRUE(game->Find("{menu_MainMenu}")) << "held until the second package has come";
  game->Wait(2'000);

  // Stops the test here when no controller is on the stage, since the lines below dereference the
  // instance.
  ASSERT_TRUE(ZunMain::instance && ZunMain::instance->GetStage());
  const SceneTable& table = ZunMain::instance->Scenes();
  // The scene lies at the bottom, the subtitles above it and the bar on top. The scene and the bar
  // are looked up by key because the table decides which class stands behind each; the text field
  // shows up by name.
  EXPECT_THAT(Layers(), ElementsAre(table.at("ZunHub"), "subsTarget", table.at("VostleBar")));
  // The rate was set to 30 before the tap, so 24 here can only come from the launch itself.
  EXPECT_EQ(game->GetPlayer().stage->frameRate, 24);
  EXPECT_THAT(game->TakeLog(), Contains("Going to ZunHub"));
}

// Shows every fail that the episode knows and expects the achievement to stay out of reach,
// because the total is a fixed 164 and not the size of the list that has been loaded.
TEST_F(Finale, AllOfItsFailsAreThoseOfEveryPathNotOnlyOfThosePathsThatHaveCome) {
  WriteSave("main.sav", {"u_5", "1_1", "s_5"});
  BootToMenu();
  game->Tap("playbutt");
  game->Wait(101'000);
  ASSERT_TRUE(ZunMain::instance);
  ZunMain& main = *ZunMain::instance;
  // With an empty list the loop below would show nothing and 0 would equal 0, so the count check
  // would pass without testing anything.
  ASSERT_FALSE(main.episode.fails.empty());
  EXPECT_EQ(main.TotalUniqueFailCount, 164);
  game->GetPlayer().Run([&] {
    for (const std::string& failword : main.episode.fails) main.ShowFail(failword);
  });
  // Each failword must count once. Together with the next check this needs the loaded list to stay
  // shorter than 164; once it holds that many, HasAllFails is expected to turn true and this test
  // has to change.
  EXPECT_EQ(main.uniqueFailCount, int(main.episode.fails.size()));
  EXPECT_FALSE(main.HasAllFails());
  EXPECT_THAT(ReadSave("ach.sav"), testing::Not(Contains("a_zun_fails")));
}

// Starts the real package as the app, with no menu before it, and looks for the hub at the bottom
// of the stack and for no refusal in the log.
TEST_F(Finale, TheFirstPackagePlaysByItselfWithTheSecondWhereTheBuildLaysItBeside) {
  options.app = "Asset2";
  Boot();
  game->Step();
  ASSERT_TRUE(ZunMain::instance && ZunMain::instance->GetStage());
  EXPECT_EQ(Layers().front(), ZunMain::instance->Scenes().at("ZunHub"));
  EXPECT_THAT(game->TakeLog(), testing::Not(Contains(testing::HasSubstr("cannot start zun"))));
}

// The scene table's keys, by class, where a key is not "Zun" and the name part of its class, or for a path's intro
// "Zun_A0Intro" for "Zun_A0_Intro"; a stand-in for a scene still to come has a class that no scene will have.
// clang-format off
const std::map<std::string, std::string, std::less<>> KeysThatDepart{
    {{"Zun_0_Hub", "ZunHub"}, {"Zun_0_Map", "ZunMap"}, {"Zun_0_Failscreen", "ZunFailScreen"},
     {"VostlesMainbar", "VostleBar"}, {"Zun_A2_HelicopterChoice", "ZunHelichoice"},
     {"Zun_A5_Bridge", "ZunBridgeCar"}, {"Zun_A5_Ellie", "ZunA5Ellie"}, {"Zun_A5_RHM", "ZunA5RHM"},
     {"Zun_A5_Pembrin", "ZunA5Pembrin"}, {"Zun_A6_GravFlip", "ZunGInv"}, {"Zun_B2_Window", "ZunB2Window"},
     {"Zun_B2_Manny", "ZunMannequin"}, {"Zun_B3_Traintop", "ZunTrainTop"}, {"Zun_B3_Window", "ZunB3Window"},
     {"Zun_B3_Freet", "ZunFreeTransform"}, {"Zun_B3_Pincher", "ZunPinchers"}, {"Zun_B4_SukkPakk", "ZunSuccPacc"},
     {"Zun_C2_Itembox", "ZunItemBox"}, {"Zun_C3_Doorblocked", "ZunDoorBlocked"}, {"Zun_C3_Ram", "ZunBatteringRam"},
     {"Zun_C4_Rockettop", "ZunRocketTop"}, {"Zun_C5_Fullspeed", "ZunFullSpeed"}, {"Zun_D1_Fire", "ZunFireC"},
     {"Zun_D3_Underbattle", "ZunUnderBattle"}, {"Zun_E3_Topbot", "ZunRemoteMorvash"},
     {"Zun_E3_TV", "ZunTVBroadcast"}, {"Zun_E4_RedHerring", "ZunHerring"}, {"Zun_E5_Swap", "ZunSwapper"},
     {"Zun_E5_Bugjuice", "ZunBugJuice"}, {"Zun_F1_Danceoff", "ZunDanceOff"}, {"Zun_F2_Dogpile", "ZunDogPile"},
     {"Zun_F2_Danceoff2", "ZunDanceOff2"}, {"Zun_F2_Focusfire", "ZunFocusFire"},
     {"Zun_F3_Face2face", "ZunFace2Face"}, {"Zun_F3_Cheapcombo", "ZunCheapCombo"},
     {"Zun_F3_Danceoff3", "ZunDanceOff3"}, {"Zun_F3_RPS", "ZunRockPaperScissors"},
     {"Zun_F3_Selfdestruct", "ZunSelfDestruct"}, {"Zun_F4_Danceoff4", "ZunDanceOff4"},
     {"Zun_F4_Finish", "ZunFinisher"}, {"Zun_G1_Spacescooter", "ZunSpaceScooter"},
     {"Zun_G1_Barrelroll", "ZunBarrelRoll"}, {"Zun_G2_Bridge", "ZunPitBridge"}, {"Zun_G2_Cannon", "ZunPitCannon"},
     {"Zun_G2_Catapult", "ZunPitCatapult"}, {"Zun_G2_Leap", "ZunPitLeap"}, {"Zun_G2_Ramp", "ZunPitRamp"},
     {"Zun_G2_Polevault", "ZunPitPoleVault"}, {"Zun_G2_Rocket", "ZunPitRocket"},
     {"Zun_G2_Teleporter", "ZunPitTeleporter"}, {"Zun_G5_Sweapon", "ZunSWeapon"},
     {"Zun_G5_Superpembrin", "ZunSuperPembrin"}, {"Zun_G5_Grownshrink", "ZunGrowNShrink"},
     {"Zun_H1_Aircannon", "ZunAirCannon"}, {"Zun_H1_Dropoff", "ZunDropOff"}, {"Zun_H4_Other", "ZunLuxury"},
     {"Zun_J1_Strength", "ZunInnerStrength"}, {"Zun_J2_Portraitroom", "ZunOrbitalCell"},
     {"Zun_J2_Metalhat", "ZunMetalHat"}, {"Zun_J2_Meltray", "ZunMeltRay"}, {"Zun_J3_Lightgun", "ZunLightGun"},
     {"Zun_J3_Noobtube", "ZunNoobTube"}, {"Zun_J4_Bigwindow", "ZunBigWindow"}, {"Zun_J4_Nano", "ZunNanoSuit"},
     {"Zun_J5_Solarpanels", "ZunSolarPanels"}, {"Zun_J5_Maxgrav", "ZunGrav"}, {"Zun_J5_Missiles", "ZunMissile"},
     {"Zun_J6_Biglaser", "ZunBigLaser"}, {"Zun_J6_Droppod", "ZunDropPod"}, {"Zun_K2_Baseballbat", "ZunBat"},
     {"Zun_K2_Zmove", "ZunYMove"}, {"Zun_K3_Finalshowdown", "ZunFinalShowdown"},
     {"Zun_L1_Helihat", "ZunHelicopterHat"}, {"Zun_L1_Savesate", "ZunSaveState"}, {"Zun_M1_Roperpg", "ZunRopeRpg"},
     {"Zun_M1_Ropewings", "ZunRopeWings"}, {"Zun_M1_Controllerrpg", "ZunControllerRpg"},
     {"Zun_M1_Controllerwings", "ZunControllerWings"}, {"Zun_M3_Grapple", "ZunM3Grapple"},
     {"Zun_N1_Tankcaravan", "ZunTankCaravan"}, {"Zun_N2_Sackoholding", "ZunSackHolding"},
     {"Zun_N3_Wombocombo", "ZunWomboCombo"}, {"Zun_N3_Shell", "ZunShellBounce"},
     {"Zun_P2_Snipertower", "ZunSniperTower"}, {"Zun_P2_Lag", "ZunLagswitch"},
     {"Zun_P3_Mechchamber", "ZunMechChamber"}, {"Zun_Q1_Samroof", "ZunSamRoof"},
     {"Zun_Q2_Climbnrun", "ZunClimbNRun"}, {"Zun_Q3_Combotime", "ZunComboTime"},
     {"Zun_Q5_Finalplan", "ZunFinalPlan"}, {"Zun_Q5_Ellieplan", "ZunElliePlan"},
     {"Zun_Q5_Charlesplan", "ZunCharlesPlan"}, {"Zun_Q5_Pembrinplan", "ZunPembrinPlan"}}};
// clang-format on

// The choice labels that retries, map places and the load request start, by the key of the scene that holds each.
// clang-format off
const std::map<std::string, std::string, std::less<>> ChoiceLabels{
    {{"airtower", "Zun_A0Intro"}, {"helicopterint", "ZunHelichoice"}, {"launchplatform", "ZunLaunchplatform"},
     {"back2back", "ZunBack2back"}, {"rocketleft", "ZunA5Pembrin"}, {"aend", "ZunTank"},
     {"parkedtrain", "Zun_B0Intro"}, {"passengercar", "ZunPassengerCar"}, {"traintop", "ZunTrainTop"},
     {"storage", "ZunStorage"}, {"bend", "ZunSuccPacc"}, {"scooterrace", "Zun_C0Intro"},
     {"doorblocked", "ZunDoorBlocked"}, {"cend", "ZunPrecision"}, {"tankassault", "Zun_D0Intro"}, {"run", "ZunRun"},
     {"underbattle", "ZunUnderBattle"}, {"mode", "ZunMode"}, {"dend", "ZunSea"}, {"samturret", "Zun_E0Intro"},
     {"samtop", "ZunSamtop"}, {"storagebay", "ZunStorageBay"}, {"engineroom", "ZunEngineRoom"},
     {"portraitroom", "ZunPortraitRoom"}, {"cockpit", "ZunCockpit"}, {"eend", "ZunHorn"}, {"f0intro", "Zun_F0Intro"},
     {"doorway", "ZunDoorway"}, {"face2face", "ZunFace2Face"}, {"extraction", "ZunExtraction"},
     {"fend", "ZunOcarina"}, {"g0intro", "Zun_G0Intro"}, {"pit", "ZunPit"}, {"vault", "ZunVault"},
     {"lounge", "ZunLounge"}, {"sweapon", "ZunSWeapon"}, {"stateloaddefault", "ZunYell"}, {"gend", "ZunGrowNShrink"},
     {"h0intro", "Zun_H0Intro"}, {"hangon", "ZunHangon"}, {"core", "ZunCore"}, {"evac", "ZunEvac"},
     {"hend", "ZunBroken"}, {"j0intro", "Zun_J0Intro"}, {"orbitalcellagain", "ZunOrbitalCell"},
     {"armory", "ZunArmory"}, {"bigwindow", "ZunBigWindow"}, {"solarpanels", "ZunSolarPanels"},
     {"satellites", "ZunSatellites"}, {"jend", "ZunDropPod"}, {"showdown", "Zun_K0Intro"},
     {"airshiptop", "ZunBlade"}, {"finalshowdown", "ZunFinalShowdown"}, {"kend", "ZunStaple"},
     {"gangplank", "Zun_L0Intro"}, {"brig", "ZunBrig"}, {"escape", "ZunEscape"}, {"lend", "ZunDeuces"},
     {"parkinglot", "Zun_M0Intro"}, {"computers", "ZunComputers"}, {"skybridge", "ZunSkybridge"},
     {"mend1", "ZunGovt"}, {"mend2", "ZunMorvash"}, {"caravan", "ZunTankCaravan"}, {"crashed", "ZunCrashed"},
     {"airborne", "ZunAirborne"}, {"nend", "ZunWomboCombo"}, {"p0intro", "Zun_P0Intro"},
     {"snipertower", "ZunSniperTower"}, {"mechchamber", "ZunMechChamber"}, {"CCC", "ZunCCC"}, {"pend", "ZunMechs"},
     {"dropship", "Zun_Q0Intro"}, {"samroofellie", "ZunSamRoof"}, {"combotime", "ZunComboTime"},
     {"cafeteria", "ZunCafeteria"}, {"finalplan", "ZunFinalPlan"}, {"qend", "ZunPembrinPlan"}}};
// clang-format on

std::string KeyOf(const std::string& clipClass) {
  // The exceptions come first because many of them also fit the pattern below and would get a
  // wrong key from it: "Zun_A5_Bridge" would become "ZunBridge", where the table says
  // "ZunBridgeCar".
  if (const auto departs = KeysThatDepart.find(clipClass); departs != KeysThatDepart.end()) return departs->second;
  // One capital letter, one digit, then the name part. "Zun_0_Hub" has no letter there and does
  // not match, which is why such classes need an entry in the table of exceptions. Being static,
  // the expression is compiled once.
  static const std::regex scene("Zun_([A-Z])([0-9])_(.+)");
  std::smatch parts;
  // An empty key tells the caller that the class follows no rule, and the caller then skips it.
  if (!std::regex_match(clipClass, parts, scene)) return "";
  // "Zun_G4_Yell" gives "ZunYell", dropping letter and digit. An intro keeps its letter, since the
  // name part alone would be the same for every path: "Zun_B0_Intro" gives "Zun_B0Intro".
  return parts[3] == "Intro" ? "Zun_" + parts[1].str() + "0Intro" : "Zun" + parts[3].str();
}

// Compares the tables of the loaded episode with the two maps above. It never taps the play
// button: waiting at the menu is enough for the episode to be found, and no controller is needed.
TEST_F(Finale, EveryKeyIsTheOneThatItsClassNamesAndEachSceneHoldsItsChoiceLabels) {
  WriteSave("main.sav", {"u_5", "1_1", "s_5"});
  BootToMenu();
  game->Wait(101'000);
  const StagedEpisode* zun = StagedEpisodes::Find("zun");
  ASSERT_TRUE(zun);
  // Counts the classes that were really compared, since the loop passes over those without an
  // expected key.
  int named = 0;
  for (const auto& [key, clipClass] : zun->scenes) {
    const std::string expected = KeyOf(clipClass);
    if (expected.empty()) continue;  // a stand-in
    ++named;
    EXPECT_EQ(key, expected) << clipClass;
  }
  // Without this floor, a change that made KeyOf return nothing for every class would leave the
  // loop with no checks and the test would still pass.
  EXPECT_GE(named, 2) << "the hub and the bar at least";
  // Each scene that has come holds its choice labels, which no other holds.
  for (const auto& [label, key] : ChoiceLabels) {
    // A label whose scene is not in the table is passed over, so the map can list all the labels
    // ahead of their scenes.
    if (!zun->scenes.contains(key)) continue;
    // The episode maps a label to a single key, so finding the expected key here shows both that
    // this scene holds the label and that no other scene has taken it.
    const auto held = zun->labels.find(label);
    EXPECT_TRUE(held != zun->labels.end() && held->second == key) << label << " in " << key;
  }
}

// A scene in each package: the hub's pick leads to one in the second, whose fail retries the pick.
constexpr const char* Episode = R"(
episode:
  code: zun
  rate: 24
  intro: ZunHub
  first: ZunHub
  fail-screen: ZunFailScreen
  saves: [fails, total, paths]
  buttons:
    menu: {is: round-button, with: {icon: icon-menu}}
)";

// The hub runs to frame 10, where the beat at its label "pick" offers the one option, "far". The
// fail screen offers the tap target "retry".
constexpr const char* Stagings = R"(
Zun_0_Hub:
  key: ZunHub
  frames: 10
  labels: {pick: 10}
  beats:
    pick: {choice: {options: {far: [coin, Far, ZunFar]}}}
Zun_0_Failscreen:
  key: ZunFailScreen
  frames: 2
  cast: {retry: {box: [100, 50], tap: true}}
  beats: {1: {retry-button: retry}, 2: {stop: true}}
)";

// The scene fails at frame 9 and names "pick" as the place to retry. That label belongs to the
// hub, so a retry has to cross back from the second package to the first.
constexpr const char* Far = R"(
tables:
  zun-fails:
    h1_far: {title: Far, remark: Too far.}
Zun_H1_Far:
  key: ZunFar
  frames: 10
  beats:
    9: {fail: [h1_far, pick]}
    10: {stop: true}
)";

// The first package started as the app, with the second beside it under its own name there.
class FinaleAlone : public TrialFixture {
 protected:
  FinaleAlone() {
    WriteTrial("zun", Episode, Stagings, {{"far.yaml", Far}},
               "packages: {Asset2: {asset: true, folders: [zun], parts: {Asset3: [zun/late]}}}");
    // Comes before the copying below, which writes into options.applicationDirectory and should
    // fill this fixture's own folder.
    UseOwnApplicationDirectory();
    for (const char* package : {"Asset2.movie", "Asset3.movie"}) {
      // copy_file refuses to overwrite an existing file, so any earlier one is removed first;
      // removing a file that is not there is no error.
      std::filesystem::remove(options.applicationDirectory / "assets" / package);
      std::filesystem::copy_file(out.path / "assets" / package, options.applicationDirectory / "assets" / package);
    }
    Beside("assets/Asset3.movie");
    options.app = "Asset2";
  }

  /// What the second package's name beside the first leads to; nothing for none.
  void Beside(const std::string& file) const {
    // The link's name comes from the controller's constant, so the test follows if that name
    // changes.
    const auto second = options.applicationDirectory / (std::string(MainZun::SecondPackage) + ".movie");
    // Makes the call repeatable, as create_symlink fails on a name already in use. Only the link
    // goes; the package it led to stays.
    std::filesystem::remove(second);
    // The target is relative and is resolved from the folder that holds the link, so
    // "assets/Asset3.movie" means the copy in this application directory.
    if (!file.empty()) std::filesystem::create_symlink(file, second);
  }
};

TEST_F(FinaleAlone, OpensTheHubWithTheScenesOfBothPackagesAndOpensItAgainForTheMenu) {
  Boot();
  game->Step();
  EXPECT_THAT(game->TakeLog(), IsSupersetOf({"starting zun (external)", "Going to ZunHub"}));
  ASSERT_TRUE(game->Find("{Zun_0_Hub}"));
  // The achievements run alongside even though the episode was started without the menu.
  EXPECT_TRUE(AchMain::instance);
  EXPECT_FALSE(BiosMain::instance);

  // The pick crosses into the second package, and its fail is kept.
  game->Until("far");
  game->Tap("far");
  game->Until("retry");
  // Read on the fail screen, before the retry, so the count comes from the fail itself.
  EXPECT_EQ(ZunMain::instance->uniqueFailCount, 1);
  game->Tap("retry");
  game->Until("{Zun_0_Hub}");

  // Only the address matters later: it is compared with the new controller's to prove that the hub
  // was opened by a fresh one and not merely rewound.
  ZunMain* first = &*ZunMain::instance;
  Do([&] { first->GotoMainMenu(); });
  game->Step();
  EXPECT_THAT(game->TakeLog(), Contains("starting zun (external)"));
  EXPECT_TRUE(game->Find("{Zun_0_Hub}"));
  EXPECT_NE(&*ZunMain::instance, first);
  EXPECT_EQ(ZunMain::instance->uniqueFailCount, 1) << "read back from its save";
}

// Tries both ways in which the second package can be unusable, absent and unreadable. Each must
// give its own log message and leave no controller behind.
TEST_F(FinaleAlone, DoesNotStartWithoutItsSecondPackage) {
  Beside("");
  Boot();
  game->Step(3);
  EXPECT_THAT(game->TakeLog(), Contains("cannot start zun: PembrinZun2.movie is missing"));
  EXPECT_FALSE(ZunMain::instance);

  // The link has already been taken away by Beside, so this makes a plain file under that name
  // instead of writing through the link into the copied package.
  installation.Write("app/PembrinZun2.movie", "rubbish");
  Boot();
  game->Step(3);
  EXPECT_THAT(game->TakeLog(), Contains("cannot start zun: PembrinZun2.movie is damaged"));
  EXPECT_FALSE(ZunMain::instance);
}

// The controller's own rules: the bar above every scene, the replay of a saved moment, path M's two endings, its save
// and its subtitles. The bar plays over the whole stage; the hub's one option starts the yell of path G.
constexpr const char* RulesEpisode = R"(
episode:
  code: zun
  intro: ZunHub
  first: ZunHub
  fittings: [VostleBar, ZunSaveState]
  subtitles: [700, 120]
  saves: [fails, total, paths, collections]
  endings: {m: [7, 6, 8]}
  lines-without-subtitles: [e2_trapeze_mario]
  collections:
    vostles: {tag: cm_, count: 12, achievement: vostles, pop-up: VostleBar, resident: [0, 0], rest: 1}
  buttons:
    menu: {is: round-button, with: {icon: icon-menu}}
)";

// The yell stops at frame 9, just before its label at 10, so a start from the top and a start at
// the label can be told apart. The bar's strip covers the stage, so a tap on the hub's option has
// to pass through it.
constexpr const char* RulesStagings = R"(
lines:
  e2_trapeze_mario: ["Oh. What do you think of the new leader?", "哦。你觉得新首领怎么样？"]
  g4_yell_hey: ["HEY!", "嘿！"]
Zun_0_Hub:
  key: ZunHub
  frames: 10
  labels: {pick: 10}
  beats:
    pick: {choice: {options: {near: [coin, Near, ZunYell]}}}
Zun_G4_Yell:
  key: ZunYell
  frames: 20
  labels: {stateloaddefault: 10}
  beats: {1: {cue: g4_yell_hey}, 9: {stop: true}, 20: {stop: true}}
Zun_L1_Savesate:
  key: ZunSaveState
  frames: 5
  beats: {5: {stop: true}}
VostlesMainbar:
  key: VostleBar
  frames: 24
  cast: {strip: {box: [1280, 720], color: paper, opacity: 0.3, at: [640, 360]}}
)";

class FinaleRules : public TrialFixture {
 protected:
  FinaleRules() { PackTrial("zun", RulesEpisode, RulesStagings, {"u_5", "1_1", "s_5"}); }

  ZunMain& Play() { return PlayTrial<ZunMain>("zun", "ZunHub"); }

  // The scene is the lowest child, as in Layers. The pointer is not checked, so call this only
  // after Play.
  Clip& Scene() const { return *ZunMain::instance->Children().front()->AsClip(); }
};

TEST_F(FinaleRules, TheBarPlaysOnAboveEverySceneAndLetsItsTapsThrough) {
  Play();
  // The reference is held across the scene change, so that the address check below can show the
  // bar is the same object and was not built anew.
  Clip& bar = ClipAt("{VostlesMainbar}");
  Do([&] { bar.Play(); });
  game->Until("near");
  game->Tap("near");
  game->Step(2);
  EXPECT_THAT(Layers(), ElementsAre("Zun_G4_Yell", "subsTarget", "VostlesMainbar"));
  EXPECT_EQ(&ClipAt("{VostlesMainbar}"), &bar);
  EXPECT_TRUE(bar.Playing()) << "a scene change stops the scene, not the bar";
}

// Asks for a missing scene directly and through the load request; both must only log it and leave
// scene and subtitle alone.
TEST_F(FinaleRules, AnUnknownKeyChangesNothingThoughItComesAsTheSavedMoment) {
  ZunMain& main = Play();
  const Clip* hub = &Scene();
  // Puts a line on the screen first, so that a start which wiped the subtitles before finding out
  // that the key is unknown would be noticed.
  Do([&] { main.DriveSub("e2_trapeze_mario"); });
  const std::string line = Text("subsTarget");
  ASSERT_FALSE(line.empty());
  // The load request takes its key from here, so both rounds of the loop end at the same missing
  // scene.
  main.savestate = "ZunNowhere";
  for (const char* key : {"ZunNowhere", ZunMain::LoadRequest}) {
    game->Start(key);
    EXPECT_THAT(game->TakeLog(), Contains("couldn't find scene ZunNowhere")) << key;
    EXPECT_EQ(&Scene(), hub) << key;
    EXPECT_EQ(Text("subsTarget"), line) << key;
  }
}

TEST_F(FinaleRules, TheLoadRequestPlaysTheSavedMomentAgainAsAReload) {
  struct Case {
    const char* saved;  ///< by the save-state scene; none for a launch that has not seen it
    const char* key;
    const char* shown;
    int frame;
    bool loaded;
  };
  // With nothing saved, the request falls back to the yell's label at frame 10; with a saved key
  // it opens that scene at frame 1. The last case reaches frame 10 by the label's own name and
  // stays unflagged: the flag marks the request, not the place.
  for (const Case& each :
       {Case{nullptr, ZunMain::LoadRequest, "Zun_G4_Yell", 10, true}, Case{nullptr, "ZunYell", "Zun_G4_Yell", 1, false},
        Case{"ZunSaveState", ZunMain::LoadRequest, "Zun_L1_Savesate", 1, true},
        Case{"ZunSaveState", "stateloaddefault", "Zun_G4_Yell", 10, false}}) {
    ZunMain& main = Play();  // a launch of its own
    // Left alone for null, so those cases run with the value that a fresh controller starts with.
    if (each.saved) main.savestate = each.saved;
    game->Start(each.key);
    EXPECT_EQ(Scene().ClassName(), each.shown) << each.key;
    EXPECT_EQ(Scene().CurrentFrame(), each.frame) << each.key;
    EXPECT_EQ(Scene().Flag(ZunMain::LoadedFlag), each.loaded) << each.key;
  }
}

TEST_F(FinaleRules, PathMStoresEitherEndingAndBothAsOneStage) {
  struct Case {
    const char* letter;
    int stored;  ///< 0 for none
    int given;
    int kept;
    const char* place;
  };
  ZunMain& main = Play();
  // 6 and 7 are path M's two endings and become 8 in either order; 8 then stays. Path A simply
  // keeps the higher stage, 5 over 3. The place follows the stage given and not the one kept, one
  // lower: 6 gives "m5" even where 8 is stored.
  for (const Case& each : {Case{"m", 7, 6, 8, "m5"}, Case{"m", 6, 7, 8, "m6"}, Case{"m", 8, 6, 8, "m5"},
                           Case{"m", 0, 7, 7, "m6"}, Case{"a", 5, 3, 5, "a2"}}) {
    // All cases share one controller, and four use path M. Without this, the case with nothing
    // stored would still find the 8 of the case before it.
    ZunMain::ClearSave();
    if (each.stored) main.SetPath(each.letter, each.stored);
    main.SetPath(each.letter, each.given);
    EXPECT_EQ(main.GetPath(each.letter), each.kept) << each.letter << each.stored << "+" << each.given;
    EXPECT_EQ(main.mostRecentPath, each.place) << each.letter << each.stored << "+" << each.given;
    // Checks the file as well as the memory: the merged stage must be what is written, for example
    // "p_m=8".
    EXPECT_THAT(ReadSave("zun.sav"), Contains(fmt::format("p_{}={}", each.letter, each.kept)));
  }
}

TEST_F(FinaleRules, ItsSaveKeepsFailsTotalStagesAndFindsInThatOrderAndDropsTheRest) {
  // Written before the launch so that the controller reads it, with its entries out of order and
  // one that no part of the save claims.
  WriteSave("zun.sav", {"cm_red", "zz_unknown", "f_a1_vats", "tfc3"});
  ZunMain& main = Play();
  EXPECT_EQ(main.uniqueFailCount, 1);
  Do([&] {
    // This fail is already in the save, so it raises the total from 3 to 4 but adds no second "f_"
    // entry.
    main.ShowFail("a1_vats", "pick");
    main.SetPath("a", 2);
    main.Take("vostles", "blue");
  });
  // The groups follow the order of "saves" in the episode: fails, total, paths, collections.
  // Within the collection blue precedes red, though red was found first, and the unknown entry is
  // gone.
  EXPECT_THAT(ReadSave("zun.sav"), ElementsAre("f_a1_vats", "tfc4", "p_a=2", "cm_blue", "cm_red"));
  EXPECT_FALSE(storage.Has("zun.temp")) << "written whole, then moved over the old file";
}

TEST_F(FinaleRules, ItsSubtitlesForgiveStrayLinesBreakOnceAndTheLanguageCannotLeaveTheFolder) {
  // Clears the name first, so that the next line makes a new file there.
  std::filesystem::remove(options.applicationDirectory / "zun_english.txt");
  // Holds a line without "=", an empty one, both kinds of line ending and a last line with none.
  // The doubled backslashes put a literal \n into the file: the first becomes a line break, the
  // second stays as text.
  installation.Write("app/zun_english.txt", "a=one\nstray\n\nb=two\\nlines\\nat most\r\nlast=no line feed");
  // Lies one folder above the application's. Its "a" has a text of its own, so if the second
  // language reached this file, "outside" would show instead of nothing.
  installation.Write("outside.txt", "a=outside\r\n");
  struct Case {
    const char* language;
    std::vector<std::pair<const char*, const char*>> shown;
  };
  // "stray" is asked for after a line that shows, so the empty text proves that an unknown key
  // clears the field. In the second case no file is taken, and the line comes from the staging's
  // own text.
  for (const Case& each :
       {Case{"english", {{"a", "one"}, {"b", "two\nlines\\nat most"}, {"last", "no line feed"}, {"stray", ""}}},
        Case{"x/../../outside", {{"a", ""}, {"e2_trapeze_mario", "Oh. What do you think of the new leader?"}}}}) {
    // Set before Play, so each case gets a launch that already has its language.
    MenuModel::instance->subs = each.language;
    ZunMain& main = Play();
    for (const auto& [key, text] : each.shown) {
      const std::string cue = key;  // the Clang that tidies cannot capture a structured binding
      Do([&] { main.DriveSub(cue); });
      EXPECT_EQ(Text("subsTarget"), text) << each.language << ": " << key;
    }
  }
}

}  // namespace
}  // namespace pembrin
