// The museum's scene code: the third jumble of a launch, the error notices and the committee's hand pointer.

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

void AddNymCode(SceneCodeBook& book) {
  // Wins its achievement on the third jumble of a launch.
  book["third-jumble"] = [](SceneScript& scene, int frame, const std::vector<std::string>&) {
    scene.Do(frame, [](Clip& clip) {
      if (NymMain::instance && NymMain::instance->jumblesHopped == JumblesToHop) UnlockAchievement(clip, "nym_d6");
    });
  };
  // The third notice closed in a launch wins an achievement.
  book["notice-closed"] = [](SceneScript& notice, int frame, const std::vector<std::string>&) {
    notice.Do(frame, [](Clip& clip) {
      if (NymMain::instance && ++NymMain::instance->popsClosed == PopUpsToClose) UnlockAchievement(clip, "nym_error");
    });
  };
  // The child `hand` stands in for the pointer until the scene is left.
  book["hand-pointer"] = [](SceneScript& scene, int frame, const std::vector<std::string>&) {
    scene.Do(frame, ReplacePointer, {.children = {"hand"}});
  };
}

}  // namespace pembrin
