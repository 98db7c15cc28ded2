// Path b: the chain of timed choices and the aggressive ending.

#include "game/scenes/Nym/NymScenes.h"

namespace pembrin {
namespace {

// The pattern of path b's timed choices: the buttons open on 39, and if nothing is picked the
// scene plays on to 90 and leaves for the miss. Kick, jump and miss all fail with NymTimed1; the
// ram goes on to NymTimed2.
void DefineDoors(const SceneKit& kit) {
  kit.Scene("Nym_B1_Bustin").Transition(334, "NymTimed1");
  kit.Scene("Nym_B1_Timed1")
      .Timed(39, {.path = {"b", 2}, .silence = true},
             {{"kick", "NymTimed1Kick"}, {"ram", "NymTimed1Ram"}, {"jump", "NymTimed1Jump"}})
      .Transition(90, "NymTimed1Miss");
  kit.Scene("Nym_B1_Timed1Kick").Fail(109, "nym_timed1kick", "NymTimed1").Stop(109);
  kit.Scene("Nym_B1_Timed1Jump").Fail(109, "nym_timed1jump", "NymTimed1").Stop(109);
  kit.Scene("Nym_B1_Timed1Miss").Fail(102, "nym_timed1miss", "NymTimed1").Stop(102);
  kit.Scene("Nym_B1_Timed1Ram")
      .Clear(1)
      .Line(201, "nym_b1_timed1ram_tickets", 220)
      .Line(231, "nym_b1_timed1ram_coat", 307)
      .Cue(330, "nym_b1_timed1ram_armour")
      .Transition(404, "NymTimed2");
}

// The music outlasts the choice, so every way out of it has to stop the music.
void DefineArmourHall(const SceneKit& kit) {
  // StartMusic and the four StopMusic calls must agree on this name, or a track started here would
  // not be the one they stop.
  const std::string music = "scooter1";
  kit.Scene("Nym_B2_Timed2")
      .StartMusic(1, music, 0.8)
      .Timed(53, {.path = {"b", 3}},
             {{"lance", "NymTimed2Lance"}, {"shield", "NymTimed2Shield"}, {"flail", "NymTimed2Flail"}})
      .Transition(95, "NymTimed2Miss");
  // Each way out stops the music ahead of its own end: here on 66 with the fail on 113, for the
  // flail 76 and 158, for the miss 19 and 48.
  kit.Scene("Nym_B2_Lance").StopMusic(66, music).Fail(113, "nym_timed2lance", "NymTimed2").Stop(113);
  kit.Scene("Nym_B2_Flail").StopMusic(76, music).Fail(158, "nym_timed2flail", "NymTimed2").Stop(158);
  kit.Scene("Nym_B2_Timed2Miss").StopMusic(19, music).Fail(48, "nym_timed2miss", "NymTimed2").Stop(48);
  kit.Scene("Nym_B2_Shield").StopMusic(160, music).StopAllSounds(216).Transition(216, "NymTimed3");
}

// With no pick between 50 and 148, all sounds stop on the frame that leaves for the miss. The tow
// cable is the way on to NymTimed4.
void DefineDiamondHall(const SceneKit& kit) {
  kit.Scene("Nym_B3_Timed3")
      .Timed(50, {.path = {"b", 4}, .silence = true},
             {{"towcable", "NymTimed3TowCable"}, {"basket", "NymTimed3Basket"}})
      .StopAllSounds(148)
      .Transition(148, "NymTimed3Miss");
  kit.Scene("Nym_B3_Timed3Basket").Fail(113, "nym_timed3basket", "NymTimed3").Stop(113);
  // This clip is called a fail, but it is the miss: its fail is recorded as nym_timed3miss.
  kit.Scene("Nym_B3_Timed3Fail")
      .Clear(1)
      .Line(6, "nym_b3_timed3fail_an exhibit", 42)
      .Line(47, "nym_b3_timed3fail_now", 86)
      .Fail(96, "nym_timed3miss", "NymTimed3")
      .Stop(96);
  kit.Scene("Nym_B3_TowCable")
      .Clears({1, 20, 77, 106, 107})
      .Line(110, "nym_b3_timed3towcable_moving", 169)
      .Line(172, "nym_b3_timed3towcable_touching", 206)
      .Line(209, "nym_b3_timed3towcable_no", 224)
      .Line(230, "nym_b3_timed3towcable_touring", 298)
      .Line(306, "nym_b3_timed3towcable_poster", 403)
      .Line(468, "nym_b3_timed3towcable_pedal", 483)
      .Transition(501, "NymTimed4");
}

// One scene holds two timed choices and all their outcomes, so the buttons go to labels in it
// instead of other scenes. The Stop after each Fail keeps one outcome from playing on into the
// next.
void DefineChase(const SceneKit& kit) {
  auto chase = kit.Scene("Nym_B4_Timed4");
  // The choice is open from 144 to 172. A player who picks nothing runs on into the miss, which
  // fails on 214 and stops on 217.
  chase.Timed(144, {.path = {"b", 5}, .mouseDown = true, .closes = 172},
              {{"branch", Label{"branch"}}, {"rock", Label{"rock"}}});
  chase.Fail(214, "nym_timed4miss", "NymTimed4").Stop(217);
  chase.Fail(414, "nym_timed4branch", "NymTimed4").Stop(418);
  chase.Line(485, "nym_b4_timed4_nojohnny", 513).Line(527, "nym_b3_timed4_officerdown", 592);

  // The second choice opens on 731, and its fails name NymTimed5 instead of NymTimed4, so the
  // label "timed5" has to stay with this frame.
  chase.NeedsLabel(731, "timed5");
  chase.Timed(731, {.path = {"b", 6}, .mouseDown = true, .closes = 760},
              {{"bubble", Label{"bubble"}}, {"snade", Label{"snade"}}});
  chase.Line(787, "nym_b4_timed4_aussie", 833).Fail(834, "nym_timed5miss", "NymTimed5").Stop(837);
  chase.Fail(978, "nym_timed5snade", "NymTimed5").Stop(981);
  chase.Transition(1415, "NymTimed6");
}

// Again one scene for the choice and its outcomes, laid end to end: the miss stops on 300, the
// drive runs from 301 to 379, the bribe from 380 to 526, and the ending from 527. Moving one Stop
// or Clear means checking its neighbours.
void DefineTollBridge(const SceneKit& kit) {
  auto bridge = kit.Scene("Nym_B6_Timed6");
  bridge.Clear(1).Line(17, "nym_b6_timed6final_evening", 29).Line(32, "nym_b6_timed6final_declare", 74);
  bridge.Timed(38, {.path = {"b", 7}},
               {{"drive", Label{"drive"}}, {"bribe", Label{"bribe"}}, {"diamondkick", Label{"diamond"}}});
  bridge.Line(88, "nym_b6_timed6final_toll", 165).Line(191, "nym_b6_timed6final_place", 235).Clears({253, 254, 255});
  bridge.Fail(296, "nym_timed6miss", "NymTimed6").Stop(300);

  bridge.Clear(301).Fail(375, "nym_timed6drive", "NymTimed6").Stop(379);

  bridge.Clears({380, 405, 424}).Line(428, "nym_b6_timed6final_form", 480).Clear(481);
  bridge.Fail(522, "nym_timed6bribe", "NymTimed6").Stop(526);

  // Unlike path a's ending, this one unlocks its achievement and records its last stage on the
  // same frame, 981.
  bridge.Clears({527, 555, 754, 871}).Unlock(981, "nym_aggressive").SetPath(981, {"b", 8});
  bridge.Ending(1198).NextGame(1348);
}

}  // namespace

void DefineNymPathB(const SceneKit& kit) {
  DefineDoors(kit);
  DefineArmourHall(kit);
  DefineDiamondHall(kit);
  DefineChase(kit);
  DefineTollBridge(kit);
}

}  // namespace pembrin
