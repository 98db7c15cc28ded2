#include "game/Kez/KezMain.h"

namespace pembrin {
namespace {

const Episode& Bank() {
  static const Episode bank{.code = "kez",
                            .totalUniqueFails = 5,
                            .scale = KezMain::Scale,
                            .introKey = "KezIntro",
                            .failScreenKey = "KezFailScreen",
                            .choiceLabels = {{"kez_main", {"KezIntro", "main"}}},
                            .logsScenes = false};
  return bank;
}

}  // namespace

KezMain::KezMain(MenuModel* mainMenu, SceneTable sceneTable) : Controller(Bank(), mainMenu, std::move(sceneTable)) {}

}  // namespace pembrin
