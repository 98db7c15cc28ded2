// Path a: from the diamond hall to the undetected ending.

#include "game/scenes/Nym/NymScenes.h"

namespace pembrin {
namespace {

// Stage 4 of path a. The wire is the one way on, to NymDiamondSneak; the other two picks fail and
// stop on a single frame, 158 or 315, and both fails name "diamondabove".
void DefineBeam(const SceneKit& kit) {
  kit.Scene("Nym_A3_DiamondAbove")
      .Choice(102, {"a", 4}, {{"drop", "NymDrop"}, {"wire", "NymWire"}, {"wormhole", "NymWormhole"}});
  kit.Scene("Nym_A3_Drop").Fail(158, "nym_drop", "diamondabove").Stop(158);
  kit.Scene("Nym_A3_Wormhole").Fail(315, "nym_wormhole", "diamondabove").Stop(315);
  kit.Scene("Nym_A3_Wire").Transition(55, "NymDiamondSneak");
}

// Stage 5: the hammer goes on to NymBoxTrans, and the laser cutter fails.
void DefineCase(const SceneKit& kit) {
  kit.Scene("Nym_A4_DiamondSneak").Choice(88, {"a", 5}, {{"lcutter", "NymLaserCutter"}, {"hammer", "NymHammer"}});
  kit.Scene("Nym_A4_LaserCut").Fail(135, "nym_lasercut", "diamondsneak").Stop(135);
  kit.Scene("Nym_A4_Hammer").Transition(128, "NymBoxTrans");
}

// Stage 6: the plank goes on to NymBackdoor, after its closing cue at 175; the cannon and the
// cheese fail.
void DefineStoreRoom(const SceneKit& kit) {
  kit.Scene("Nym_A5_BoxTrans")
      .Choice(191, {"a", 6}, {{"cannon", "NymCannon"}, {"cheese", "NymCheese"}, {"plank", "NymPlank"}});
  kit.Scene("Nym_A5_Cannon").Fail(330, "nym_cannon", "storage").Stop(330);
  kit.Scene("Nym_A5_Cheese").Fail(172, "nym_cheese", "storage").Stop(172);
  kit.Scene("Nym_A5_Plank")
      .Clear(1)
      .Line(74, "nym_a5_plank_what", 134)
      .Line(137, "nym_a5_plank_derivative", 171)
      .Cue(175, "nym_a5_plank_out")
      .Transition(188, "NymBackdoor");
}

// Stage 7: the diamond leads to the ending, which unlocks its achievement on 355 but records stage
// 8 only on 578, before Ending on 643.
void DefineBackYard(const SceneKit& kit) {
  kit.Scene("Nym_A6_Backdoor")
      .Choice(123, {"a", 7},
              {{"neck", "NymNeck"}, {"diamond", "NymDiamondDrop"}, {"rifle", "NymRifle"}, {"jump", "NymJump"}});
  // Unlock and Fail share frame 118, so this wrong pick wins an achievement as well.
  kit.Scene("Nym_A6_Neck").Unlock(118, "nym_bunp").Fail(118, "nym_neck", "backdoor").Stop(118);
  kit.Scene("Nym_A6_Rifle").Fail(209, "nym_rifle", "backdoor").Stop(209);
  kit.Scene("Nym_A6_Jump").Fail(174, "nym_jump", "backdoor").Stop(174);
  kit.Scene("Nym_A6_DiamondDrop").Unlock(355, "nym_undetected").SetPath(578, {"a", 8}).Ending(643).NextGame(801);
}

}  // namespace

// The helpers follow the order of play, stages 4 to 7, and share nothing but the kit.
void DefineNymPathAInside(const SceneKit& kit) {
  DefineBeam(kit);
  DefineCase(kit);
  DefineStoreRoom(kit);
  DefineBackYard(kit);
}

}  // namespace pembrin
