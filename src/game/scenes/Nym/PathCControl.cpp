// Path c: the committee and the epic ending.

#include "game/scenes/Nym/NymScenes.h"

namespace pembrin {

// The committee's talk and the choice are separate scenes. The fails name NymCCCChoice, so they
// point past the long talk in NymCCC. Only the robot leads on, through the escape to the ending.
void DefineNymPathCControl(const SceneKit& kit) {
  kit.Scene("Nym_C4_CCC")
      .Clear(1)
      .Line(70, "nym_c4_ccc_code doily", 140)
      .Line(148, "nym_c4_ccc_judges", 222)
      .Line(250, "nym_c4_ccc_before", 312)
      .Line(322, "nym_c4_ccc_after", 385)
      .Line(395, "nym_c4_ccc_wool", 460)
      .Line(468, "nym_c4_ccc_colour", 522)
      .Line(590, "nym_c4_ccc_man", 640)
      .Line(662, "nym_c4_ccc_crisp packet", 735)
      .Line(742, "nym_c4_ccc_second", 805)
      .Line(815, "nym_c4_ccc_key", 868)
      .Line(985, "nym_c4_ccc_tidy", 1051)
      .Transition(1051, "NymCCCChoice");
  AddHandChoice(kit.Scene("Nym_C4_CCCChoice"), {"c", 5},
                {{"nuke", "NymNuke"}, {"dividezero", "NymZero"}, {"robot", "NymRobot"}, {"satellite", "NymSatellite"}});
  // The three failing scenes stop four frames after they fail, here on 474 after 470.
  kit.Scene("Nym_C4_Nuke").Fail(470, "nym_nuke", "NymCCCChoice").Stop(474);
  kit.Scene("Nym_C4_Zero").Fail(477, "nym_zero", "NymCCCChoice").Stop(481);
  kit.Scene("Nym_C4_Satellite").Fail(320, "nym_satellite", "NymCCCChoice").Stop(324);
  kit.Scene("Nym_C4_Robot").Transition(780, "NymEscape");
  kit.Scene("Nym_C4_Escape").Transition(564, "NymEpicEnd");
  // The achievement comes on 273, well before stage 6 on 489 and Ending on 515.
  kit.Scene("Nym_C4_EpicEnd").Unlock(273, "nym_epic").SetPath(489, {"c", 6}).Ending(515).NextGame(664);
}

}  // namespace pembrin
