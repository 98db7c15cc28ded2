// The unveiling, and the first choice.

#include "game/scenes/Nym/NymScenes.h"

namespace pembrin {

// The choice on 660 records no path stage itself. NymBustin opens path b and NymSneakin path a,
// and the first choice on either side records stage 2.
void DefineNymIntro(const SceneKit& kit) {
  kit.Scene("Nym_0_Intro")
      .Clear(1)
      .Line(36, "nym_0_intro_as the mayor", 79)
      .SilentBio(48, "nym_pembrin")
      .Skip(48, "skipbutton", "main")
      .Line(89, "nym_0_intro_herebydeclare", 141)
      .Line(151, "nym_0_intro_tuniaisnexibit", 234)
      .Line(256, "nym_0_intro_open", 293)
      .Line(340, "nym_0_intro_ty", 390)
      .Choice(660, {{"bustin", "NymBustin"}, {"sneakin", "NymSneakin"}});
}

}  // namespace pembrin
