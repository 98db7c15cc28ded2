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

void AddHandChoice(SceneScript scene, const Path& path, const std::vector<Option>& options) {
  scene.Stop(1).Do(1, ReplacePointer, {.children = {"hand"}}).Timed(1, {.path = path, .plain = true}, options);
}

}  // namespace pembrin
