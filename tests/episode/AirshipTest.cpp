/*
 * Small stagings are packed as an episode and played in the real game, which the tests drive by
 * taps and frame steps. They then read frames, labels, subtitles, the log and the save files. The
 * side quest's stage is kept by YevMain and outlives a change of scene, so what one scene sets
 * decides what the next one shows. Frame numbers and labels in the checks are those of the staging
 * text, and the two must change together.
 */
#include <fstream>

#include "episode/AirshipFixture.h"
#include "game/episode/StagedEpisodes.h"
#include "runtime/package/Package.h"

namespace pembrin {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Each place of the side quest, the keypad, the wheel and the dossier, as small as their scene code allows.
constexpr const char* Stagings = R"(
lines:
  0_intro_hello: ["Hello.", "你好。"]
  a1_vacuum_hum: ["Hmm.", "嗯。"]
tables:
  yev-fails:
    Yev_acid: {title: Acid, remark: Sour.}

YevFailScreen:
  key: YevFailScreen
  frames: 2
  cast: {retry: {box: [100, 50], tap: true, at: [600, 500]}}
  beats:
    1: {retry-button: retry}
    2: {stop: true}

Yev_Intro:
  key: YevIntro
  frames: 30
  labels: {mainchoice: 30}
  cast:
    prison: {is: Yev_Page2}
    museum: {is: Yev_Page3, at: [300, 0]}
  beats:
    1: {clear: true}
    3: {pembrin: {say: [0_intro_hello, 20]}}
    mainchoice:
      choice:
        options:
          earpiece: [coin, Earpiece, YevVacuum]
          grapplegun: [coin, Grapple, YevVent]
          cannonball: [coin, Cannon, YevHallwayRun]
          stickyhand: [coin, Sticky, YevRecords]
          forcegun: [coin, Force, YevForceGun]

dossier-page: {frames: 10, labels: {path-b: 2, path-a: 6, path-c: 10}}
Yev_Page2: {like: dossier-page, beats: {1: {code: [dossier, hix]}}}
Yev_Page3: {like: dossier-page, beats: {1: {code: [dossier, nym]}}}

Yev_Key:
  frames: 30
  cast: {keyhole: {box: [80, 80], tap: true, at: [200, 200]}}
  beats:
    1: {code: quest-key}
    27: {stop: true}
Yev_B2_Vent:
  key: YevVent
  frames: 40
  cast: {key: {is: Yev_Key}}
  beats:
    40: {start: YevLeap}
Yev_B3_Leap:
  key: YevLeap
  frames: 20
  cast: {dave: {box: [80, 80], tap: true, at: [600, 200]}}
  beats:
    10: {code: [quest-remove, 2, dave]}
    20: {code: [quest-start, 1, YevFreeDave, 2, YevBrigVault]}
Yev_B3_FreeDave:
  key: YevFreeDave
  frames: 5
  beats:
    5: {start: YevBrigVault}
Yev_B4_Brigvault:
  key: YevBrigVault
  frames: 5
  cast: {drive: {is: Yev_PaperDrive}}
  beats:
    5: {start: YevVault}
Yev_PaperDrive:
  frames: 30
  labels: {taken: 2}
  cast: {fd: {box: [60, 60], tap: true, at: [100, 400]}}
  beats:
    1: {code: [quest-drive, any]}
    28: {stop: true}
Yev_B5_Vault:
  key: YevVault
  frames: 5
  cast: {drive: {is: Yev_VaultDrive}, vent: {is: Yev_VentOnGround}}
  beats:
    5: {start: YevCCC}
Yev_VaultDrive:
  frames: 30
  labels: {taken: 2, skip: 29}
  cast: {fd: {box: [60, 60], tap: true, at: [100, 400]}}
  beats:
    1: {code: [quest-drive, 2]}
    28: {stop: true}
    30: {stop: true}
Yev_VentOnGround: {frames: 2, beats: {1: {code: [quest-look, from, 2, 2]}}}
Yev_Flash:
  frames: 2
  labels: {plugged: 2}
  cast: {fdb: {box: [60, 60], tap: true, at: [400, 400]}}
  beats:
    1: {code: quest-flash}
Yev_B7_CCC:
  key: YevCCC
  frames: 30
  labels: {bfinal: 5, secret: 20}
  cast: {flash: {is: Yev_Flash}}
  beats:
    bfinal: {stop: true}
    22: {code: [quest-set, 5], stop: true}

Yev_Ladder:
  frames: 2
  cast: {keypad: {box: [60, 60], tap: true, at: [800, 400]}}
  beats:
    1: {code: quest-ladder, stop: true}
Yev_A1_Vacuum:
  key: YevVacuum
  frames: 40
  cast: {ladder: {is: Yev_Ladder}}
  beats:
    2: {pembrin: {say: [a1_vacuum_hum, 38]}}
    40: {start: YevBoardroom}
Yev_A1_Keypad:
  key: YevKeypad
  frames: 140
  labels: {keys: 1, step1: 2, step2: 10, step3: 16, step4: 23, wrong: 124}
  cast:
    k1: {box: [60, 60], tap: true, at: [100, 300]}
    k2: {box: [60, 60], tap: true, at: [200, 300]}
    k3: {box: [60, 60], tap: true, at: [300, 300]}
    k4: {box: [60, 60], tap: true, at: [400, 300]}
  beats:
    1: {code: [keypad, k3, k1, k4, k2], stop: true}
    9: {stop: true}
    15: {stop: true}
    22: {stop: true}
    123: {code: [quest-set, 6], start: YevBoardroom}
    139: {play: keys}
Yev_A2_Boardroom:
  key: YevBoardroom
  frames: 5
  beats:
    5: {stop: true}

Yev_C3_HallwayRun:
  key: YevHallwayRun
  frames: 80
  beats:
    68: {code: [quest-start, 6, YevBiggol, 5]}
    80: {stop: true}
Yev_C3_Biggol:
  key: YevBiggol
  frames: 5
  beats:
    5: {stop: true}

Yev_A5_Recordstimed:
  key: YevRecords
  frames: 40
  cast: {spook: {box: [80, 80], tap: true, at: [1000, 200]}}
  beats:
    2: {pembrin: {say: [0_intro_hello, 38]}, options: {spook: YevPowerVent}}
    39: {fail: [Yev_acid, YevRecords]}
    40: {stop: true}

Yev_A7_Forcegun:
  key: YevForceGun
  frames: 20
  labels: {transition: 12}
  cast:
    nextbutton: {box: [100, 50], tap: true, at: [1100, 600]}
    menu: {box: [100, 50], tap: true, at: [100, 600]}
  beats:
    5: {path: [a, 9], ending-code: gspi}
    10: {ending: {soundtrack: false}}
    20: {next-game: true}

Yev_Wheel:
  frames: 30
  labels: {topright: 10, middleleft: 20}
  cast:
    TR: {box: [60, 60], tap: true, at: [700, 100]}
    L: {box: [60, 60], tap: true, at: [500, 200]}
    TL: {box: [60, 60], tap: true, at: [500, 100]}
  beats:
    1: {code: [wheel, TR, topright, poweroff, L, middleleft, animalnoise]}
    topright: {stop: true}
    middleleft: {stop: true}
Yev_Words: {frames: 3, beats: {1: {code: [flag-look, animal, 3, 2]}}}
Yev_A6_Powerscene:
  key: YevPowerVent
  frames: 50
  labels: {mechoice: 5, animalnoise: 30, poweroff: 40}
  cast:
    wheel: {is: Yev_Wheel, until: 29}
    words: {is: Yev_Words, until: 29}
  beats:
    29: {play: mechoice}
    38: {code: [flag, animal], play: mechoice}
    45: {stop: true}
)";

// Every test packs the same stagings anew in SetUp and then enters at the scene it needs through
// Play, or through the menu slot.
class Airship : public AirshipFixture {
 protected:
  void SetUp() override { Pack(Stagings); }

  /// Plays the scene on until it stops or leaves.
  void Settle(std::string_view scene) {
    // Find comes before ClipAt because the scene may leave during a step. The limit of 200 frames
    // ends the loop for a scene that never stops; it exceeds the longest run needed here, the
    // keypad's 100 frames from step4 to 123.
    for (int frame = 0; frame < 200 && game->Find(scene) && ClipAt(scene).Playing(); ++frame) game->Step();
  }
};

// The frame rate of 24 and the scale of 1.5 come from the episode's description in the fixture.
TEST_F(Airship, StartsFromItsSlotAsItsPackageDescribesIt) {
  for (const bool skip : {false, true}) {
    game->Tap(skip ? "prevbg.skipbutt" : "prevbg.playbutt");
    game->Until("{Yev_Intro}");
    EXPECT_EQ(game->GetPlayer().stage->frameRate, 24);
    EXPECT_EQ(ClipAt("{Yev_Intro}").GetPose().scale.x, 1.5);
    if (skip) {
      // Skipping lands directly on the choice at frame 30, past the line spoken on frame 3.
      EXPECT_EQ(LabelOf("{Yev_Intro}"), "mainchoice");
    } else {
      // One frame after the beat that speaks the line, its subtitle is up, in the second of its
      // two languages.
      game->Until("{Yev_Intro}", 4);
      EXPECT_EQ(Text("subsTarget"), "你好。");
    }
    // Back to the menu, so that the second pass can enter through the slot's other button.
    Do([] { YevMain::instance->GotoMainMenu(); });
    game->Until("{menu_MainMenu}");
  }
}

TEST_F(Airship, TheSideQuestRunsFromTheKeyToThePayoffAndBackToTheCode) {
  Play("YevVent");
  game->Tap("keyhole");
  EXPECT_EQ(Quest(), YevMain::BiggoronKeyGot);
  // Frame 11 is just after the beat that may remove the prisoner and well before frame 20, where
  // the scene is left. With only the key taken, he must still be there.
  game->Until("{Yev_B3_Leap}", 11);
  EXPECT_TRUE(game->Find("dave"));
  game->Until("{Yev_B3_FreeDave}");
  // At stage 1 the leap's last beat starts YevFreeDave and raises the stage to 2; at other stages
  // it would go to YevBrigVault directly.
  EXPECT_EQ(Quest(), YevMain::BiggoronDaveUnlocked);
  // The paperizor's drive, whereupon the vault's is skipped.
  game->Until("{Yev_PaperDrive}");
  game->Tap("fd");
  EXPECT_EQ(Quest(), YevMain::BiggoronFlashGot);
  game->Until("{Yev_VaultDrive}");
  EXPECT_EQ(LabelOf("{Yev_VaultDrive}"), "skip");
  EXPECT_EQ(Frame("{Yev_VentOnGround}"), 2);
  // The scene stops at bfinal, frame 5, and waits there for the tap on the drive.
  game->Until("{Yev_B7_CCC}", 5);
  EXPECT_EQ(Frame("flash"), 2);
  game->Tap("fdb");
  // The tap sends the scene on to its secret part, where frame 22 sets stage 5 and stops.
  Settle("{Yev_B7_CCC}");
  EXPECT_EQ(Frame("{Yev_B7_CCC}"), 22);
  EXPECT_EQ(Quest(), YevMain::BiggoronCodeGot);

  // The ladder room's keypad takes the line away with the scene.
  game->Start("YevVacuum");
  game->Until("{Yev_A1_Vacuum}", 3);
  EXPECT_EQ(Text("subsTarget"), "嗯。");
  game->Tap("keypad");
  EXPECT_EQ(Text("subsTarget"), "");
  game->Step();
  // This is the order given in the keypad's code beat. Each right key plays to the next stop, at
  // 9, 15 and 22; the last runs on to 123, which sets stage 6 and starts the boardroom.
  for (const char* key : {"k3", "k1", "k4", "k2"}) {
    game->Tap(key);
    Settle("{Yev_A1_Keypad}");
  }
  game->Until("{Yev_A2_Boardroom}");
  EXPECT_EQ(Quest(), YevMain::BiggoronCodeUsed);

  game->Start("YevHallwayRun");
  game->Until("{Yev_C3_Biggol}");
  // The payoff is played at stage 6 only and puts the stage back to 5, so the code can be used
  // again.
  EXPECT_EQ(Quest(), YevMain::BiggoronCodeGot);
  EXPECT_THAT(ReadSave("yev.sav"), Contains("b_5"));
  // The next run is an ordinary one, and the ladder room offers the keypad again.
  game->Start("YevHallwayRun");
  // At stage 5 the beat on frame 68 does not leave, so the run reaches its own end on frame 80.
  game->Until("{Yev_C3_HallwayRun}", 80);
  game->Start("YevVacuum");
  game->Tap("keypad");
  EXPECT_TRUE(game->Find("{Yev_A1_Keypad}"));
}

TEST_F(Airship, EachPlaceOfTheQuestShowsOnlyWhatItsStageAllows) {
  // Any scene will do here: playing one creates the YevMain instance whose stage the loop sets.
  Play("YevBoardroom");
  // Stage, and then whether the key is offered, the prisoner stays, the vault's drive is armed, the final room's drive
  // shows and the ladder room leads to the keypad.
  const std::vector<std::tuple<int, bool, bool, bool, bool, bool>> cases{
      {0, true, true, false, false, false},  {1, false, true, false, false, false},
      {2, false, false, true, false, false}, {3, false, false, false, true, false},
      {5, false, false, false, true, true},  {6, false, false, false, true, false},
  };
  for (const auto& [stage, key, prisoner, vaultDrive, flash, ladder] : cases) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    YevMain::instance->SetBiggoronStage(stage);
    game->Start("YevVent");
    game->Step();
    EXPECT_EQ(game->Find("keyhole") != nullptr, key);
    if (key) {
      game->Tap("keyhole");
      game->Tap("keyhole");
      EXPECT_EQ(Quest(), YevMain::BiggoronKeyGot) << "a second tap takes nothing";
      // The tap has moved the quest on to the key's stage, so the case's own stage is put back
      // before the other places are looked at.
      YevMain::instance->SetBiggoronStage(stage);
    }
    game->Start("YevLeap");
    game->Until("{Yev_B3_Leap}", 11);
    EXPECT_EQ(game->Find("dave") != nullptr, prisoner);
    game->Start("YevVault");
    game->Step();
    // The drive stays off its skip label only at stage 2, when the prisoner is free but no drive
    // has been taken.
    EXPECT_EQ(LabelOf("{Yev_VaultDrive}") != "skip", vaultDrive);
    game->Start("YevCCC");
    game->Until("{Yev_B7_CCC}", 5);
    // Frame 2 is the plugged label; frame 1 is the clip without the drive.
    EXPECT_EQ(Frame("flash"), flash ? 2 : 1);
    game->Start("YevVacuum");
    game->Tap("keypad");
    EXPECT_EQ(game->Find("{Yev_A1_Keypad}") != nullptr, ladder);
  }
}

TEST_F(Airship, TheKeypadTakesTheNextKeyOfTheCodeOnlyWhileItWaits) {
  // The keypad waits on frames 1, 9, 15 and 22, for the first to the fourth key. A wrong key plays
  // from 124 to 139 and then returns to frame 1.
  Play("YevKeypad");
  // The presses, each given time to play out unless it is marked "at once", and where the keypad then rests.
  const std::vector<std::pair<std::vector<std::string>, int>> cases{
      {{"k3"}, 9},
      {{"k3", "k1", "k4"}, 22},
      {{"k3", "k1", "k2"}, 1},
      {{"k1"}, 1},
      {{"k3", "k2", "k3"}, 9},
      {{"k3", "k1", "k2 at once", "k4 at once"}, 1},
      {{"k3 at once", "k1 at once"}, 9},
  };
  // For k3, k2, k3 the wrong k2 leads back to frame 1, so the last k3 counts as a first key and
  // rests on 9. For k3 and k1 both at once, k1 falls while frames 2 to 9 are playing, is ignored,
  // and the rest is 9 again.
  for (const auto& [presses, rest] : cases) {
    SCOPED_TRACE(testing::PrintToString(presses));
    // Rewinding the clip gives each case a keypad that waits for its first key.
    Do([this] { ClipAt("{Yev_A1_Keypad}").GotoAndStop(1); });
    for (const std::string& press : presses) {
      // The first two characters name the key; the rest is only the "at once" mark.
      game->Tap(press.substr(0, 2));
      if (!press.ends_with("at once")) Settle("{Yev_A1_Keypad}");
    }
    Settle("{Yev_A1_Keypad}");
    EXPECT_EQ(Frame("{Yev_A1_Keypad}"), rest);
  }
  // No case enters the whole code, so frame 123 is never reached and the stage stays as it was.
  EXPECT_EQ(Quest(), YevMain::BiggoronNotStarted);
}

TEST_F(Airship, TheWheelHighlightsAndPlaysItsSlotsAndTheWordsRememberTheAnimal) {
  Play("YevPowerVent");
  game->Until("{Yev_Wheel}");
  // The words show frame 3 when the animal flag is set and frame 2 when it is not.
  EXPECT_EQ(Frame("words"), 2);
  game->GetPlayer().pointer.Move(game->PointOn("TR"));
  game->Step();
  EXPECT_EQ(LabelOf("wheel"), "topright");
  // TL has a box but no entry in the wheel's code beat, so this tap must change nothing before L
  // plays its slot.
  game->Tap("TL");
  game->Tap("L");
  EXPECT_EQ(LabelOf("{Yev_A6_Powerscene}"), "animalnoise");
  // The words are gone from frame 30 on. They return once frame 38 has set the flag and sent the
  // scene back to mechoice, frame 5.
  game->Until("{Yev_Words}");
  EXPECT_EQ(Frame("words"), 3);
  game->Tap("TR");
  EXPECT_EQ(LabelOf("{Yev_A6_Powerscene}"), "poweroff");
  game->Start("YevPowerVent");
  game->Until("{Yev_Words}");
  EXPECT_EQ(Frame("words"), 2) << "a new scene has no flag";
}

TEST_F(Airship, TheDossierShowsTheLastPathOfThePrisonAndOfTheMuseum) {
  // The records of hix choose the prison's page: none gives path-b on frame 2, r_1 path-a on 6,
  // r_2 path-c on 10. The unmatched r_7 leaves the page on frame 1.
  const std::vector<std::pair<Records, std::pair<int, int>>> cases{
      {{}, {2, 2}},
      {{"r_1"}, {6, 2}},
      {{"r_2"}, {10, 2}},
      {{"r_7"}, {1, 2}},
  };
  // Their descriptions, with the records that they keep, are the real package's.
  std::ifstream real(ApplicationDirectoryOfThisProgram() / "assets" / "game.movie", std::ios::binary);
  // From here on, game is the opened package and hides the fixture's game of the same name.
  const auto game = Package::Open(ToBytes(std::string(std::istreambuf_iterator<char>(real), {})));
  ASSERT_TRUE(game);
  StagedEpisodes::Read(*game);
  for (const auto& [hix, pages] : cases) {
    WriteSave("hix.sav", hix);
    Do([] {
      HixMain::Create();
      // Nym's path a puts the museum on path-a, frame 6, whatever hix has.
      NymMain::Create()->SetPath("a", 2);
    });
    Play("YevIntro");
    EXPECT_EQ(Frame("prison"), pages.first) << testing::PrintToString(hix);
    EXPECT_EQ(Frame("museum"), 6);
  }
}

TEST_F(Airship, AnEndingKeepsItsCodeBeforeItsStageAndLeavesForTheComplexEpisode) {
  YevMain& main = Play("YevForceGun");
  // Dropping the launch's entries lets the exact match below see only what the ending writes.
  game->TakeLog();
  game->Until("{Yev_A7_Forcegun}", 5);
  EXPECT_THAT(game->TakeLog(), ElementsAre("unlocked 4", "set path a to 9"));
  EXPECT_THAT(ReadSave("main.sav"), ElementsAre("u_4", "1_0", "s_3", "i_gspi"));
  EXPECT_THAT(ReadSave("yev.sav"), Contains("p_a=9"));
  EXPECT_EQ(main.EndingCount(), 1);
  // The ending holds the scene on frame 10; five more steps must not move it until the next button
  // is tapped.
  game->Until("{Yev_A7_Forcegun}", 10);
  game->Step(5);
  EXPECT_EQ(Frame("{Yev_A7_Forcegun}"), 10);
  game->Tap("nextbutton");
  // From the transition label on 12 it is eight frames to next-game on 20, so 20 steps are ample.
  game->Step(20);
  EXPECT_THAT(game->TakeLog(), Contains("Opening wyl"));
  EXPECT_FALSE(main.GetStage());
  // The complex episode's package comes 30 seconds after the start; then its intro plays.
  game->Wait(31'000 - game->GetPlayer().clock.Now());
  EXPECT_THAT(game->TakeLog(), Contains("starting wyl"));
  EXPECT_TRUE(game->Find("{Wyl_IntroScene}"));
}

TEST_F(Airship, FailsAreCountedOnTheLaunchedControllerUntilTheDataIsCleared) {
  YevMain& main = Play("YevIntro");
  for (const int total : {1, 2, 3}) {
    Fail(main, "Yev_acid", "YevRecords");
    // The integer division gives 0, 1 and 1: an advert comes with every second fail.
    EXPECT_EQ(game->Adverts(), total / 2);
    EXPECT_TRUE(Won("yev_fails")) << "a package of one fail is complete at once";
  }
  game->Tap("retry");
  EXPECT_TRUE(game->Find("{Yev_A5_Recordstimed}"));
  // Clearing must reset the counters of the controller that is already running as well as remove
  // its file.
  YevMain::ClearSave();
  EXPECT_EQ(main.uniqueFailCount, 0);
  EXPECT_EQ(main.totalFailCount, 0);
  EXPECT_FALSE(storage.Has("yev.sav"));
}

TEST_F(Airship, ADamagedSaveReadsAsNoProgress) {
  // The entries hold a negative path, a path without a value, one that is no number, a negative
  // quest stage and a counter without its number.
  WriteSave("yev.sav", {"p_a=-3", "p_b", "p_c=junk", "b_-2", "tfc"});
  YevMain& main = Play("YevVent");
  EXPECT_EQ(Quest(), YevMain::BiggoronNotStarted);
  EXPECT_TRUE(game->Find("keyhole"));
  EXPECT_EQ(main.EndingCount(), 0);
  // Asking for path 0 shows that a missing or unreadable value is not taken for a zero; d has no
  // entry at all.
  for (const char* letter : {"b", "c", "d"}) EXPECT_FALSE(main.HasPath(letter, 0)) << letter;
  // The damaged entry for a must not keep a new path from being recorded.
  main.SetPath("a", 2);
  EXPECT_TRUE(main.HasPath("a", 2));
}

TEST_F(Airship, AnOptionThatStartsASceneTakesTheLineWithIt) {
  Play("YevRecords");
  // The line and the option both come on frame 2, so on frame 3 the subtitle is up and spook can
  // be tapped.
  game->Until("{Yev_A5_Recordstimed}", 3);
  EXPECT_NE(Text("subsTarget"), "");
  game->Tap("spook");
  EXPECT_TRUE(game->Find("{Yev_A6_Powerscene}"));
  EXPECT_EQ(Text("subsTarget"), "");
}

}  // namespace
}  // namespace pembrin
