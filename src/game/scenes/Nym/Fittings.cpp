/*
 * Attaches behaviour to the fail screen, the map, the paintings and the credits of this episode,
 * by clip class and frame number. DefineNymFittings registers the groups; the actions run later,
 * when a clip of that class reaches the frame. The painting pop-up reads what to show from
 * properties set on the clip itself.
 */
#include "game/Nym/NymMain.h"
#include "game/common/Helpers.h"
#include "game/scenes/Nym/NymScenes.h"

namespace pembrin {
namespace {

void DefineFailScreen(const SceneKit& kit) {
  auto screen = kit.Scene("NymFailScreen");
  screen.LayoutFor("nym_goodball", "nym_goodball");
  screen.Counter(5, "failcount", &EpisodeMain::totalFailCount).Counter(5, "unique", &EpisodeMain::uniqueFailCount);
  screen.FailText(9, "failLabel").Stops({20, 46});
  for (const int frame : {20, 34}) screen.StandardButtons(frame).RetryButton(frame, "retry");

  constexpr int FirstText = 2, FramesPerText = 12, Texts = 40;
  auto texts = kit.Scene("FAILscreen/NymFailtext_19");
  // Puts a stop on each text: frames 2, 14, 26 and so on up to 2 + 39 * 12 = 470.
  for (int text = 0; text < Texts; ++text) texts.Stop(FirstText + text * FramesPerText);
  // Frame 98 is a text's stop, 2 + 8 * 12, so the ninth text is the one with the tap; changing the
  // spacing above moves it.
  texts.UnlockOnTap(98, "tldr", "nym_tldr");
}

void DefineMap(const SceneKit& kit) {
  const auto show = [](EpisodeMain& main, Clip& inner) {
    main.SetupMapButtons(inner, "");
    main.RefreshMap();
  };
  kit.Scene("Nym_0_Map").NeedsLabel(1, "in").Stop(8).NeedsLabel(8, "out").Leave(25);
  kit.Scene("PaintingGet9/mapin_37").Tell(1, show, {.children = {"introbutt", "mapbg", "patha", "pathb", "pathc"}});
  kit.Scene("PaintingGet9/APath_141").MapPath("a", 8);
  kit.Scene("PaintingGet9/BPath_131").MapPath("b", 8);
  kit.Scene("PaintingGet9/CPath_139").MapPath("c", 6);
  kit.Scene("PaintingGet9/MapFailcount_132").Stops({1, 2, 3, 4, 5}).Do(1, [](Clip& counter) {
    // Lets clicks pass through the counter to whatever lies under it.
    counter.mouseEnabled = counter.mouseChildren = false;
  });
}

void ShowCollected(Clip& popUp) {
  const std::string& name = popUp.Property("paintingName");
  // An empty name shows frame 1, and the number is raised to at least 1, because frames count from
  // 1 and a zero would name none.
  Helpers::TryGotoAndStopInside(&popUp, "painting", name.empty() ? FrameRef(1) : FrameRef(name));
  Helpers::TryGotoAndStopInside(&popUp, "num", std::max(1, ReadInteger(popUp.Property("paintingNum"))));
}

void DefinePaintings(const SceneKit& kit) {
  // Every painting has this class for its base.
  kit.Scene("Painting").Stops({1, 2}).Do(1, [](Clip& painting) {
    if (NymMain::instance) NymMain::instance->SetupPainting(painting);
  });
  kit.Scene("PaintingUnlocker").Do(1, ShowCollected, {.children = {"painting", "num"}}).Stop(49);
}

void DefineCreditsPieces(const SceneKit& kit) {
  kit.Scene("DiamondScene/muiscCreditscopy_52").SoundtrackPanel("nym", "undetected");
  kit.Scene("TFinalScene/muiscCreditscopy_113").SoundtrackPanel("nym", "aggressive", {"chase", "scooter"});
  kit.Scene("EpicCredits/muiscCreditscopy_42").SoundtrackPanel("nym", "epic", {"runaway", "robot", "mushroom"});
  kit.Scene("EpicCredits/CreditsFails_22").CreditsCounters("totalFails");
}

}  // namespace

void DefineNymFittings(const SceneKit& kit) {
  DefineFailScreen(kit);
  DefineMap(kit);
  DefinePaintings(kit);
  DefineCreditsPieces(kit);
}

}  // namespace pembrin
