// The intro, the box file's choice, and the four fails that go back to the cell.

#include "game/scenes/Hix/HixScenes.h"

namespace pembrin {
namespace {

void DefineIntro(const SceneKit& kit) {
  auto intro = kit.Scene("Hix_IntroScene");
  // The numbers of a Line are its first and last frame, and each line ends before the next begins:
  // 120 comes before 144, 177 before 211.
  intro.Line(85, "intro_oiyou", 120).Line(144, "intro_onepen", 177).Line(211, "intro_sentence", 243);
  intro.Line(266, "intro_label", 285).Line(303, "intro_lastman", 347).Line(394, "intro_grass", 429);
  intro.Line(441, "intro_post", 518).Cue(529, "intro_openit").Cue(549, "intro_bylaw").Cue(628, "intro_ringing");
  intro.Line(728, "intro_lovely", 768).Line(794, "intro_well", 825).Line(838, "intro_freetgoleaving", 943);
  // Skipping jumps to `MainMenu`, the label that the cell's fails also give as their way back, so
  // renaming it touches both.
  intro.Skip(94, "skipButton", "MainMenu").SilentBio(94, "hix_pembrin");
  // An intro started at its choice never passes frame 94.
  intro.SilentBio(1124, "hix_pembrin");
  intro.Choice(1124, {{"file", "HixFile"},
                      {"nrg", "HixNRG"},
                      {"drill", "HixDrill"},
                      {"rocketlauncher", "HixRocket"},
                      {"teleporter", "HixTeleport"},
                      {"cellphone", "HixCellphone"}});
}

}  // namespace

// Of the intro's six options, three fail straight away and return to the `MainMenu` label; the
// file, drill and cellphone ones lead on to further scenes.
void DefineHixCell(const SceneKit& kit) {
  DefineIntro(kit);
  kit.Scene("Hix_NrGScene").Fail(1387, "hix_nrg", "MainMenu").Stop(1390);
  kit.Scene("Hix_Rocket").Fail(417, "hix_rocket", "MainMenu").Stop(420);

  auto teleporter = kit.Scene("Hix_Teleporter");
  teleporter.Clear(1).Line(165, "teleporter_threeballs", 193).Line(206, "teleporter_blinked", 221);
  // The fail falls on the last frame of the line, 303, so moving one means moving the other.
  teleporter.Line(233, "teleporter_double", 303).Fail(303, "hix_teleporter", "MainMenu").Stop(306);

  kit.Scene("Hix_File").Choice(75, {{"filecell", "HixFileCell"}, {"filewindow", "HixFileWindow"}});
  kit.Scene("Hix_fileWindow").Fail(193, "hix_fileWindow", "MainMenu").Stop(196);
}

}  // namespace pembrin
