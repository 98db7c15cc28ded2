// The courtroom's evidence ring: a view of each exhibit, which turns to its neighbours, goes back to the choice, or
// shows the exhibit to the court. Only one exhibit wins the case.

#include "game/scenes/Hix/HixScenes.h"

namespace pembrin {
namespace {

/// An action that shows the view whose label is in that property of the court.
SceneScript::Script TurnTo(const std::string& property) {
  return [property](Clip& court) { court.GotoAndStop(std::string(court.Property(property))); };
}

void Present(Clip& court) { court.GotoAndPlay(court.Flag("failname") ? "efail" : "ESuccess"); }

}  // namespace

void AddHixCode(SceneCodeBook& book) {
  // `code: [exhibit, left, right]` on an exhibit's view, whose label is its name; `wins` after them for the one that
  // wins.
  book["exhibit"] = [](SceneScript& trial, int frame, const std::vector<std::string>& arguments) {
    const auto describe = [arguments](Clip& court) {
      const auto at = [&arguments](size_t index) { return index < arguments.size() ? arguments[index] : ""; };
      court.SetProperty("leftTarget", at(0));
      court.SetProperty("rightTarget", at(1));
      court.SetProperty("failname", at(2) == "wins" ? "" : std::string(court.CurrentLabel()));
    };
    trial.Do(frame, describe, {.labels = {"efail", "ESuccess"}})
        .Button(frame, "left", TurnTo("leftTarget"))
        .Button(frame, "right", TurnTo("rightTarget"))
        .Button(frame, "present", Present)
        .Button(frame, "back", [](Clip& court) { court.GotoAndStop("Evidence"); });
  };
}

}  // namespace pembrin
