#include "game/Nym/NymMain.h"
#include "game/scenes/Nym/NymScenes.h"
#include "runtime/Player.h"

namespace pembrin {
namespace {

constexpr int JumblesToHop = 3, PopUpsToClose = 3;

void FollowPointer(Clip& scene) {
  Clip* hand = scene.Child("hand");
  if (!hand) return;
  const auto inward = hand->Parent()->StageMatrix().Inverse();
  const Point at = inward.value_or(Matrix{}).Apply(Player::Get().stage->mouse);
  hand->SetPosition(at.x, at.y);
}

void ReplacePointer(Clip& scene) {
  Player::Get().stage->pointerVisible = false;
  if (Clip* hand = scene.Expect("hand")) hand->mouseEnabled = hand->mouseChildren = false;
  scene.On(Event::MouseMove, "hand", [&scene] { FollowPointer(scene); });
  // However the scene is left, the player gets the pointer back.
  scene.On(Event::RemovedFromStage, "hand", [] { Player::Get().stage->pointerVisible = true; });
}

}  // namespace

void AddJumbleGag(SceneScript scene, int frame) {
  scene.Do(frame, [](Clip& clip) {
    if (NymMain::instance && NymMain::instance->jumblesHopped == JumblesToHop) UnlockAchievement(clip, "nym_d6");
  });
}

void MakeErrorPopUp(SceneScript popUp) {
  popUp.PressGag("pokebutt", Event::MouseDown).Do(2, [](Clip& clip) {
    if (NymMain::instance && ++NymMain::instance->popsClosed == PopUpsToClose) UnlockAchievement(clip, "nym_error");
  });
}

void AddHandPointer(SceneScript scene) { scene.Do(1, ReplacePointer, {.children = {"hand"}}); }

void DefineNymGags(const SceneKit& kit) {
  AddJumbleGag(kit.Scene("Nym_A1_Jumble"), 247);
  MakeErrorPopUp(kit.Scene("PokeballScene/WINError5s_35"));
  MakeErrorPopUp(kit.Scene("PokeballScene/WINError2s_32"));
  AddHandPointer(kit.Scene("Nym_C4_CCCChoice"));

  // The guard's bio unlocker still takes the pointer.
  kit.Scene("Nym_C1_WWIIRoom/GuardAngry_36").Do(1, [](Clip& clip) { clip.mouseEnabled = false; }).Stop(272);
  kit.Scene("Nym_C1_WWIIRoom/GuardAngryHead_37")
      .Do(1, [](Clip& clip) { clip.mouseEnabled = clip.mouseChildren = false; })
      .Stop(328);
  kit.Scene("SleepingScenne/SleepDiamondScene_49").Stop(139);
}

}  // namespace pembrin
