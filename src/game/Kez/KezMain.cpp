#include "game/Kez/KezMain.h"

namespace pembrin {
namespace {

const Episode& Bank() {
  static const Episode bank{.code = "kez",
                            .scale = KezMain::Scale,
                            .introKey = "KezIntro",
                            .failScreenKey = "KezFailScreen",
                            .logsScenes = false};
  return bank;
}

}  // namespace

KezMain::KezMain(MenuModel* mainMenu, SceneTable sceneTable) : Controller(Bank(), mainMenu, std::move(sceneTable)) {}

}  // namespace pembrin
