// The bank's scene code.

#include "game/scenes/Kez/KezScenes.h"

#include "game/common/Helpers.h"

namespace pembrin {

void AddKezCode(SceneCodeBook& book) {
  // A tap on the car quietens its alarm.
  book["quiet-car"] = [](SceneScript& car, int frame, const std::vector<std::string>& arguments) {
    const auto quieten = [](Clip& clip) {
      UnlockAchievement(clip, "kez_car");
      Helpers::StopMusic("caralarm");
      Helpers::StopMusic("carhorn");
      clip.GotoAndPlay("alarm");
    };
    car.On(frame, arguments.empty() ? "" : arguments[0], Event::Click, quieten).NeedsLabel(frame, "alarm");
  };
}

}  // namespace pembrin
