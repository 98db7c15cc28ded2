/*
 * Attaches behaviour to the pieces around the episode's scenes: the fail screen, the map, the
 * donuts and the credits. DefineHixFittings runs the four groups, and each registers actions under
 * a clip class and a frame number, to be run later when such a clip gets there.
 */
#include "game/Hix/HixMain.h"
#include "game/scenes/Hix/HixScenes.h"

namespace pembrin {
namespace {

void DefineFailScreen(const SceneKit& kit) {
  auto screen = kit.Scene("Hix_FailScreen");
  screen.LayoutFor("hix_cellphone", "cellphoneFail");
  // The screen has two sections, each with its own text and counters: one opens at 5 and stops at
  // 32, the other opens at 63 and stops at 74.
  for (const int frame : {5, 63}) {
    screen.FailText(frame, "failText");
    screen.Counter(frame, "unique", &EpisodeMain::uniqueFailCount)
        .Counter(frame, "fails", &EpisodeMain::totalFailCount);
  }
  screen.RetryButton(31, "retryButton").StandardButtons(31).Stop(32);
  screen.Stop(74).RetryButton(74, "retryButton").MapButton(74, "map").MenuButton(74, "hix_menu");
}

void DefineMap(const SceneKit& kit) {
  const auto refresh = [](EpisodeMain& main, Clip&) { main.RefreshMap(); };
  const auto setUpCell = [](EpisodeMain& main, Clip& inner) { main.SetupMapButtons(inner, ""); };
  kit.Scene("Hix_Map").Tell(6, refresh, {.children = {"inner"}, .labels = {"in", "out"}}).Stop(8).Leave(27);
  kit.Scene("Hix_Map/MAPP_2").Stop(1).Tell(1, setUpCell, {.children = {"bg", "cell", "patha", "pathb", "pathc"}});
  // The numbers are the highest steps that the paths' scenes set: 5 for a, 3 for b and 6 for c.
  // Adding a step means changing both.
  kit.Scene("Hix_Map/Hix_PathA_53").MapPath("a", 5);
  kit.Scene("Hix_Map/Hix_PathB_52").MapPath("b", 3);
  kit.Scene("Hix_Map/Hix_PathC_42").MapPath("c", 6);
  kit.Scene("Hix_Map/Bagel1_17").PressGag("donut");
}

void DefineDonuts(const SceneKit& kit) {
  const auto setUp = [](Clip& donut) {
    // Looked up when the clip runs, as the controller may not exist; the donut is then left as it
    // is.
    if (HixMain::instance) HixMain::instance->SetupDonut(donut);
  };
  kit.Scene("MeetingScene/donut2_9").Stop(1).Do(1, setUp);
  kit.Scene("MeetingScene/donut1_11").Stops({1, 2}).Do(1, setUp);
  kit.Scene("OpacitatorScene/DonutBoxHit_40").Stops({1, 2}).Do(1, setUp);
  kit.Scene("donutGet").Leave(42);
}

void DefineCreditsPieces(const SceneKit& kit) {
  kit.Scene("PlungersScene/sountrackbutton__43").SoundtrackToggle(7);
  kit.Scene("PlungersScene/muiscCreditscopy_47").SoundtrackPanel("hix", "sneaky");
  kit.Scene("Hix_Cellphone/muiscCreditscopy_179").SoundtrackPanel("hix", "legal", {"testimony", "pursuit"});
  kit.Scene("Hix_Chase/muiscCreditscopy_132").SoundtrackPanel("hix", "badass", {"western", "chase"});
  kit.Scene("Hix_Chase/CreditsFails_112").CreditsCounters("fails");
}

}  // namespace

void DefineHixFittings(const SceneKit& kit) {
  DefineFailScreen(kit);
  DefineMap(kit);
  DefineDonuts(kit);
  DefineCreditsPieces(kit);
}

}  // namespace pembrin
