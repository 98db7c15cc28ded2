#include "game/scenes/Kez/KezScenes.h"

#include "game/Bios/BiosMain.h"
#include "game/common/Helpers.h"
#include "runtime/display/Stage.h"

namespace pembrin {
namespace {

void DefineFails(const SceneKit& kit) {
  kit.Scene("Kez_ShovelScene").Fail(402, "shovel").Stop(413);
  kit.Scene("Kez_ExplosivesScene").Fail(199, "explosives").Stop(226);
  kit.Scene("Kez_TeleporterScene").Fail(257, "teleporter").Stop(275);
  kit.Scene("Kez_LaserScene").Fail(140, "laser").Stop(151);
  kit.Scene("Kez_WreckingBallScene").Fail(281, "wreckingball").Stop(302);
}

void DefineCarAlarm(const SceneKit& kit) {
  const auto quieten = [](Clip& car) {
    UnlockAchievement(car, "kez_car");
    Helpers::StopMusic("caralarm");
    Helpers::StopMusic("carhorn");
    car.GotoAndPlay("alarm");
  };
  auto car = kit.Scene("ShovelScene/Carachievement_12");
  car.On(1, "carach", Event::Click, quieten).NeedsLabel(1, "alarm");
  car.StartMusic(5, "caralarm", 0.05).StartMusic(13, "carhorn", 0.1).StartMusic(56, "carhorn", 0.1);
  car.Stop(94).StopMusic(94, "caralarm").StopMusic(94, "carhorn").Stop(110);
}

void DefineWin(const SceneKit& kit) {
  auto win = kit.Scene("Kez_DisguiseScene");
  win.Cue(212, "howloseone").Line(270, "throwinback", 303).Line(311, "justbesafe", 337);
  win.Line(414, "youever", 428).Line(433, "wonderwhy", 495).Line(506, "well", 526);
  win.Line(536, "moreofavault", 587).Line(594, "thatmakessense", 640);
  win.Cue(898, "alarm").Line(920, "freeze", 934).Line(942, "dontmove", 956);
  win.Ending(1091, {.next = "kez_nextgame",
                    .menu = "kez_menu",
                    .transition = "prisontrans",
                    .soundtrack = false,
                    .achievement = "kez_win"});
  win.Options(1091, {{"kez_retry", "kez_main"}}).AchievementsButton(1091, "kez_ach").NextGame(1228);

  kit.Scene("DisguiseScene/BiosMain_20").OwnButton([](EpisodeMain& main) {
    if (BiosMain::instance) BiosMain::instance->Toggle(main.GetStage());
  });
}

void DefineFailScreen(const SceneKit& kit) {
  auto screen = kit.Scene("Kez_FailScreen");
  screen.FailText(13, "failwords").FailText(30, "failwords").Stop(30);
  screen.AchievementsButton(13, "kez_ach").BiosButton(13, "kez_bios");
  kit.Scene("Kez_FailScreen/FAILCOUNT_15").Counter(1, "failcount", &EpisodeMain::uniqueFailCount);
  kit.Scene("Kez_FailScreen/Kez_MenuButton_6").OwnButton(&EpisodeMain::GotoMainMenu);
  kit.Scene("Kez_FailScreen/Kez_RetryButton_3").OwnButton([](EpisodeMain& main) { main.StartScene("kez_main"); });
}

}  // namespace

void DefineKezScenes(const SceneKit& kit) {
  kit.Scene("Kez_Intro")
      .SilentBio(100, "kez_pembrin")
      .Choice(267, {{"shovelbutton", "KezShovel"},
                    {"explosivebutton", "KezExplosives"},
                    {"teleporterbutton", "KezTeleporter"},
                    {"laserbutton", "KezLaser"},
                    {"wreckbutton", "KezWreckingBall"},
                    {"disguisebutton", "KezDisguise"}});
  DefineFails(kit);
  DefineCarAlarm(kit);
  DefineWin(kit);
  DefineFailScreen(kit);
}

}  // namespace pembrin
