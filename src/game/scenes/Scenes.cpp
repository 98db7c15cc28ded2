#include "game/scenes/Scenes.h"

#include "game/Hix/HixMain.h"
#include "game/Kez/KezMain.h"
#include "game/Nym/NymMain.h"
#include "game/scenes/Hix/HixScenes.h"
#include "game/scenes/Kez/KezScenes.h"
#include "game/scenes/Nym/NymScenes.h"

namespace pembrin {

void DefineScenes(ClassSet& classes) {
  DefineKezScenes({classes, {.controller = ControllerOf<KezMain>, .menu = "kez_menu"}});

  const SceneKit hix(classes, {ControllerOf<HixMain>, "map", "hix_menu", "achievements", "bios"});
  DefineHixCell(hix);
  DefineHixPathA(hix);
  DefineHixCourtroom(hix);
  DefineHixPathC(hix);
  DefineHixFittings(hix);

  const SceneKit nym(classes, {ControllerOf<NymMain>, "map", "menu", "ach", "bios"});
  DefineNymIntro(nym);
  DefineNymPathAOutside(nym);
  DefineNymPathAInside(nym);
  DefineNymPathB(nym);
  DefineNymPathCGalleries(nym);
  DefineNymPathCControl(nym);
  DefineNymFittings(nym);
}

}  // namespace pembrin
