// Path c: the bathroom, the chase and its ending.

#include "game/scenes/Hix/HixScenes.h"

namespace pembrin {
namespace {

void DefineBathroom(const SceneKit& kit) {
  kit.Scene("Hix_Drill")
      .SetPath(293, {"c", 2})
      .Choice(293, {{"opacitator", "HixOpacitator"}, {"crowbar", "HixCrowbar"}});
  kit.Scene("Hix_Opacitator")
      .UnlockOnTap(66, "jokemedal", "hix_joke")
      .Skip(66, "dumskip", "DumSkip")
      .Fail(953, "hix_opacitator", "BathroomChoice")
      .Stop(956);
  kit.Scene("OpacitatorScene/Bagel1_3").PressGag("donut");
  kit.Scene("OpacitatorScene/BG2_28").Do(1, [](Clip& background) { background.cacheAsBitmap = true; });
  kit.Scene("Hix_Crowbar").Transition(265, "HixChase");
}

void DefineChase(const SceneKit& kit) {
  const std::string theme = "dnb";
  auto chase = kit.Scene("Hix_Chase");
  chase.SetPath(1, {"c", 3}).SetPath(272, {"c", 4});
  // Frame 272 comes right after the stop at 271, so it is reached by a jump, and the music must be
  // started there too, since the branches that failed have stopped it.
  for (const int frame : {1, 272}) chase.StartMusic(frame, "DrumBassSong", 0.5, theme);
  // Each of the first four stops comes ahead of a fail: 132 before 192, 214 before 268, 538 before
  // 562 and 587 before 614. The shared name is what ties them to the music started above.
  for (const int frame : {132, 214, 538, 587, 795}) chase.StopMusic(frame, theme);

  // Doing nothing is an answer too: with no tap the clip runs on to the time fail at 192.
  chase.Timed(102, {.plain = true}, {{"oneup", Label{"c1"}}, {"onedown", Label{"d1"}}});
  chase.Fail(192, "hix_chase1Time", "HixChase").Stop(196);
  chase.Fail(268, "hix_chase1Up", "HixChase").Stop(271);

  chase.Timed(491, {.plain = true}, {{"twodown", Label{"e1"}}, {"twoleft", Label{"f1"}}});
  chase.Fail(562, "hix_chase2Time", "d1").Stop(566);
  chase.Unlock(602, "hix_brawl").Fail(614, "hix_chase2Down", "d1").Stop(617);

  // The sergeant's unlocker must hear his tap before the option does, which takes him off the stage.
  chase.Do(1232, [](Clip& scene) {
    if (Clip* sergeant = scene.Child("bios_sideburns")) sergeant->RunPendingScript();
  });
  // Both options go to `Matrix`, so tapping the sergeant for his bio does not cost the player the
  // showdown. He is disarmed at 1248, 13 frames ahead of the fail at 1261.
  chase.SetPath(871, {"c", 5})
      .Timed(1232, {.plain = true}, {{"showdown", Label{"Matrix"}}, {"bios_sideburns", Label{"Matrix"}}})
      .Disarm(1248, {"bios_sideburns"});
  chase.Fail(1261, "hix_timedFinal", "showdown").Stop(1266);

  chase.SetPath(2051, {"c", 6}).Stop(2051);
  kit.Scene("Hix_Chase/CreditsBadAss_105").Ending(415, {.achievement = "hix_badass"}).NextGame(561);
}

}  // namespace

void DefineHixPathC(const SceneKit& kit) {
  DefineBathroom(kit);
  DefineChase(kit);
}

}  // namespace pembrin
