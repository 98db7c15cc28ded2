// The prison's clips with a will of their own: the medal to tap, the bagel, the brag and the sergeant's bio.

#include "game/scenes/Hix/HixScenes.h"

namespace pembrin {

void DefineHixGags(const SceneKit& kit) {
  kit.Scene("Hix_Opacitator").UnlockOnTap(66, "jokemedal", "hix_joke");
  kit.Scene("OpacitatorScene/Bagel1_3").PressGag("donut");
  kit.Scene("OpacitatorScene/BG2_28").Do(1, [](Clip& background) { background.cacheAsBitmap = true; });

  kit.Scene("PlungersScene/ShoopDaWhoopPress_30").PressGag("bragh");
  kit.Scene("PlungersScene/ShoopDaWhoopAni_32").Unlock(34, "hix_bragh").Stop(34);

  // The sergeant's unlocker must hear his tap before the showdown's option does, which takes him off the stage.
  kit.Scene("Hix_Chase").Do(1232, [](Clip& scene) {
    if (Clip* sergeant = scene.Child("bios_sideburns")) sergeant->RunPendingScript();
  });
}

}  // namespace pembrin
