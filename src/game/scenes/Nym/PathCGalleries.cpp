// Path c: the war room, the landing and the toy gallery.

#include "game/scenes/Nym/NymScenes.h"

namespace pembrin {
namespace {

// The choice opens on 452 while the talk is still going, and the guards' remaining lines run on to
// 1146. A player who never picks reaches the fail on 1151.
void DefineWarRoom(const SceneKit& kit) {
  // The prefix of every line in this room: key + "six" gives "nym_c1_wwiiroom_six". A space, as in
  // "list says", is part of the key.
  const std::string key = "nym_c1_wwiiroom_";
  kit.Scene("Nym_C1_WWIIRoom")
      .Clear(1)
      .Line(76, key + "lastroom", 116)
      .Line(122, key + "list says", 166)
      .Line(172, key + "six", 226)
      .Line(234, key + "ten", 298)
      .Cue(309, key + "eleven")
      .Line(334, key + "eleven", 364)
      .Line(372, key + "littleone", 426)
      .Timed(452, {.path = {"c", 2}, .silence = true}, {{"gun", "NymGun"}, {"plane", "NymPlane"}, {"bomb", "NymBomb"}})
      .Line(456, key + "duster", 506)
      .Line(518, key + "twig", 580)
      .Line(588, key + "inches", 644)
      .Line(652, key + "wax", 680)
      .Line(690, key + "nineyears", 750)
      .Line(762, key + "alsowax", 792)
      .Line(800, key + "sweats", 854)
      .Line(862, key + "moth", 896)
      .Line(904, key + "nowadays", 950)
      .Line(976, key + "stays", 1024)
      .Line(1032, key + "crate", 1078)
      .Line(1102, key + "yes", 1146)
      .Fail(1151, "nym_timedwwii", "ww2")
      .Stop(1151);
  // The guard's bio unlocker still takes the pointer.
  kit.Scene("Nym_C1_WWIIRoom/GuardAngry_36").Do(1, [](Clip& clip) { clip.mouseEnabled = false; }).Stop(272);
  // The body above turns off only itself, so its children still answer the pointer; the head turns
  // off its children too.
  kit.Scene("Nym_C1_WWIIRoom/GuardAngryHead_37")
      .Do(1, [](Clip& clip) { clip.mouseEnabled = clip.mouseChildren = false; })
      .Stop(328);

  // The gun and the bomb fail with "ww2"; the plane goes on to NymSleeping.
  kit.Scene("Nym_C1_Gun").Fail(116, "nym_gun", "ww2").Stop(120);
  kit.Scene("Nym_C1_Bomb").Fail(68, "nym_bomb", "ww2").Stop(72);
  kit.Scene("Nym_C1_Plane").Clears({1, 2}).Line(64, "nym_c1_plane_gottawarm", 91).Transition(110, "NymSleeping");
}

// Stage 3 is recorded on 47, apart from the choice on 74, which therefore names no path. On 178
// play goes to "sleepingloop", so waiting is not a fail here. The diamond hall's label leads to
// the fail on 313, the retro room's to the transition on 598.
void DefineLanding(const SceneKit& kit) {
  kit.Scene("SleepingScenne/SleepingScene_2")
      .SetPath(47, {"c", 3})
      .Timed(74, {.mouseDown = true}, {{"diamondhall", Label{"sleepdiamond"}}, {"retroroom", Label{"retro"}}})
      .PlayFrom(178, "sleepingloop")
      .Fail(313, "nym_sleepdiamond", "NymSleeping")
      .Stop(316)
      .Transition(598, "NymRetroTrans");
  kit.Scene("SleepingScenne/SleepDiamondScene_49").Stop(139);
}

// Stage 4: the mushroom alone leads on, to NymCCC. The other three fail with "retro" and stop four
// frames later.
void DefineToyGallery(const SceneKit& kit) {
  kit.Scene("Nym_C3_RetroTrans")
      .Choice(
          87, {"c", 4},
          {{"alien", "NymAlien"}, {"crowbar", "NymCrowbar"}, {"goodball", "NymGoodball"}, {"mushroom", "NymMushroom"}});
  kit.Scene("Nym_C3_Alien").Fail(194, "nym_alien", "retro").Stop(198);
  kit.Scene("Nym_C3_Crowbar").Fail(291, "nym_crowbar", "retro").Stop(295);
  kit.Scene("Nym_C3_Pokeball").Fail(649, "nym_goodball", "retro").Stop(653);
  MakeErrorPopUp(kit.Scene("PokeballScene/WINError5s_35"));
  MakeErrorPopUp(kit.Scene("PokeballScene/WINError2s_32"));
  kit.Scene("Nym_C3_Mushroom").Transition(829, "NymCCC");
}

}  // namespace

void DefineNymPathCGalleries(const SceneKit& kit) {
  DefineWarRoom(kit);
  DefineLanding(kit);
  DefineToyGallery(kit);
}

}  // namespace pembrin
