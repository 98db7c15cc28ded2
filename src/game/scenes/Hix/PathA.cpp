// Path a: from the corridor to the plunger ending.

#include "game/scenes/Hix/HixScenes.h"

namespace pembrin {
namespace {

void DefineIndoors(const SceneKit& kit) {
  // A timed option leaves the timeline running: a tap on `timed1` before frame 363 jumps to
  // `guard1attack`, otherwise the fail at 363 is reached. The second guard works alike, from 451
  // to 551, and either fail goes back to `FileRetry`.
  kit.Scene("Hix_FileCell")
      .Clear(1)
      .Timed(260, {.path = {"a", 2}, .plain = true}, {{"timed1", Label{"guard1attack"}}})
      .Fail(363, "hix_timed1", "FileRetry")
      .Stop(367)
      .Timed(451, {.plain = true}, {{"timed2", Label{"guard2attack"}}})
      .Fail(551, "hix_timed2", "FileRetry")
      .Stop(554)
      .Cue(747, "filecell_awwtight")
      .Line(774, "filecell_awwtight", 809)
      .Choice(911, Path{"a", 3}, {{"grenades", "HixGrenades"}, {"chair", "HixChair"}});
  kit.Scene("Hix_Grenades")
      .Clear(1)
      .Line(72, "grenades_morning", 100)
      .Line(187, "grenades_toohot", 212)
      .Fail(229, "hix_grenade", "ClosetMenu")
      .Stop(238);
  kit.Scene("Hix_Chair").Choice(135, {{"leftarrow", "HixMeeting"}, {"rightarrow", "HixRooftop"}});
  kit.Scene("Hix_VentLeft")
      .Clear(1)
      .Line(20, "ventleft_item", 128)
      .Line(135, "ventleft_tied", 168)
      .Line(184, "ventleft_but", 203)
      .Line(207, "ventleft_order", 260)
      .Line(269, "ventleft_handsup", 303)
      .Clear(318)
      .Line(387, "ventleft_carried", 399)
      .Fail(399, "hix_ventLeft", "ClosetMenu")
      .Stop(403);
}

void DefineRoof(const SceneKit& kit) {
  // Three of the four options fail and return to `RoofChoice`; only the plungers lead on to the
  // ending that DefineEnding sets up.
  kit.Scene("Hix_Rooftop")
      .Choice(
          271, Path{"a", 4},
          {{"rope", "HixRope"}, {"parachute", "HixParachute"}, {"plungers", "HixPlungers"}, {"jetpack", "HixJetpack"}});
  kit.Scene("Hix_Rope").Fail(545, "hix_rope", "RoofChoice").Stop(549);
  kit.Scene("Hix_Parachute").Fail(402, "hix_parachute", "RoofChoice").Stop(406);
  kit.Scene("Hix_Jetpack")
      .Clear(1)
      .Line(408, "jetpack_ohlookurback", 447)
      .Fail(463, "hix_jetpack", "RoofChoice")
      .Stop(466);
}

void DefineEnding(const SceneKit& kit) {
  // Step 5 completes path a and is set at frame 26, long before the achievement at 198 and the
  // ending at 537, so leaving the credits early still keeps the step on the map.
  kit.Scene("PlungersScene/CreditsMusic1_14").SetPath(26, {"a", 5}).Unlock(198, "hix_sneaky").Ending(537).NextGame(691);
  kit.Scene("PlungersScene/ShoopDaWhoopPress_30").PressGag("bragh");
  kit.Scene("PlungersScene/ShoopDaWhoopAni_32").Unlock(34, "hix_bragh").Stop(34);
}

}  // namespace

void DefineHixPathA(const SceneKit& kit) {
  DefineIndoors(kit);
  DefineRoof(kit);
  DefineEnding(kit);
}

}  // namespace pembrin
