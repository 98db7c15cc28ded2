#include "game/scenes/Kez/KezScenes.h"

#include "game/Bios/BiosMain.h"
#include "game/common/Helpers.h"
#include "runtime/display/Stage.h"

namespace pembrin {
namespace {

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
  DefineCarAlarm(kit);
  DefineWin(kit);
  DefineFailScreen(kit);
}

}  // namespace pembrin
