// Path a: the side wall and the roof.

#include "game/scenes/Nym/NymScenes.h"

namespace pembrin {
namespace {

// Stage 2 of path a, with two ways on among six picks: the teleporter leads to the roof, while the
// pick leads to NymWW2Room and so over to path c. The other four fail, each naming "sneakinmain".
void DefineSideWall(const SceneKit& kit) {
  kit.Scene("Nym_A1_Sneakin")
      .Choice(109, {"a", 2},
              {{"jumble", "NymJumble"},
               {"antigrav", "NymAntigrav"},
               {"teleporter", "NymTeleporter"},
               {"shrinkray", "NymShrinkRay"},
               {"pick", "NymPick"},
               {"liquid", "NymLiquid"}});
  // The chain is built first and its result passed on, so the gag joins the same scene that fails
  // and stops on 318.
  AddJumbleGag(kit.Scene("Nym_A1_Jumble").Fail(318, "nym_jumble", "sneakinmain").Stop(318), 247);
  // Saved games know this fail as "nym_teleporter", although the teleporter itself works.
  kit.Scene("Nym_A1_AntiGrav").Fail(248, "nym_teleporter", "sneakinmain").Stop(248);
  kit.Scene("Nym_A1_Shrink").Fail(366, "nym_shrinkray", "sneakinmain").Stop(366);
  // This is the longest of the failing scenes here, and the one with a skip button, offered from
  // frame 49.
  kit.Scene("Nym_A1_Liquid").Skip(49, "skipbutton", "skipped").Fail(553, "nym_liquid", "sneakinmain").Stop(553);
  kit.Scene("Nym_A1_Teleporter").Transition(345, "NymRooftop");
  kit.Scene("Nym_A1_Pick").Transition(93, "NymWW2Room");
}

// Stage 3: only the penny leads on, to NymDiamondAbove. The other three fail with "rooftop".
void DefineRoof(const SceneKit& kit) {
  kit.Scene("Nym_A2_Rooftop")
      .Choice(97, {"a", 3},
              {{"penny", "NymPenny"}, {"tranq", "NymTranq"}, {"fpunch", "NymFPunch"}, {"invis", "NymInvis"}});
  kit.Scene("Nym_A2_Tranq").Fail(211, "nym_tranq", "rooftop").Stop(211);
  kit.Scene("Nym_A2_FPunch")
      .Clear(1)
      .Line(17, "nym_a2_fpunch_nice", 39)
      .Line(44, "nym_a2_fpunch_pairs", 66)
      .Line(87, "nym_a2_fpunch_draught", 111)
      .Fail(146, "nym_fpunch", "rooftop")
      .Stop(146);
  kit.Scene("Nym_A2_Invis").Fail(197, "nym_invisible", "rooftop").Stop(197);
  kit.Scene("Nym_A2_Penny").Clear(1).Cue(55, "nym_a2_penny_lost").Transition(98, "NymDiamondAbove");
}

}  // namespace

void DefineNymPathAOutside(const SceneKit& kit) {
  DefineSideWall(kit);
  DefineRoof(kit);
}

}  // namespace pembrin
