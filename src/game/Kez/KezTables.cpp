/*
 * Supplies the table that turns a scene key into the name of the clip class to build when that
 * scene starts.
 */
#include "game/Kez/KezMain.h"

namespace pembrin {

SceneTable KezSceneTable() {
  return {
      {"KezIntro", "Kez_Intro"},
      {"KezShovel", "Kez_ShovelScene"},
      {"KezExplosives", "Kez_ExplosivesScene"},
      {"KezTeleporter", "Kez_TeleporterScene"},
      {"KezLaser", "Kez_LaserScene"},
      {"KezWreckingBall", "Kez_WreckingBallScene"},
      {"KezDisguise", "Kez_DisguiseScene"},
      {"KezFailScreen", "Kez_FailScreen"},
  };
}

}  // namespace pembrin
