/*
 * Reads the state of play off the stage's tree. The View constructor finds the episode's
 * controller, takes its first child as the scene, and notes fail screens and covering screens;
 * ControlsOn walks the whole tree for objects that listen for presses.
 */
#include "drive/View.h"

namespace pembrin {
namespace {

// A key without a row matches nothing.
bool IsOfRow(const DisplayObject& object, const EpisodeMain& controller, const std::string& key) {
  const auto row = controller.Scenes().find(key);
  return row != controller.Scenes().end() && object.ClassName() == row->second;
}

// A depth of 0 tests the object alone. From the controller at 3, the scene is at 2, its children
// at 1, and those of a group among them at 0.
bool HoldsMap(DisplayObject& object, const EpisodeMain& controller, int depth) {
  if (IsOfRow(object, controller, controller.episode.map)) return true;
  const Container* container = object.AsContainer();
  return container && depth > 0 && std::ranges::any_of(container->Children(), [&](const auto& child) {
           return HoldsMap(*child, controller, depth - 1);
         });
}

std::string NameOf(const DisplayObject& object) {
  return object.name.empty() ? "{" + object.ClassName() + "}" : object.name;
}

void AddControls(DisplayObject& object, std::vector<Control>& controls) {
  // A hidden object hides all that is inside it, so the walk stops here.
  if (!object.visible) return;
  if (TakesPresses(object)) {
    controls.push_back({NameOf(object), &object});
  }
  // A control may hold further controls, and then both are listed.
  if (const Container* container = object.AsContainer()) {
    for (const auto& child : container->Children()) AddControls(*child, controls);
  }
}

}  // namespace

View::View(Player& player) {
  for (const auto& child : player.stage->Children()) {
    if (auto* found = dynamic_cast<EpisodeMain*>(child.get())) controller = found;
    covered |= child->name == "AchScreen" || child->name == "BiosScreen";
  }
  // A controller without children leaves `scene` null.
  if (!controller || controller->Children().empty()) return;
  scene = controller->Children().front()->AsClip();
  // The map lies beside its button: in the scene or the fail screen, or in a group of either.
  covered |= HoldsMap(*controller, *controller, 3);
  for (const auto& child : controller->Children()) {
    if (IsOfRow(*child, *controller, controller->episode.fail_screen)) failScreens.push_back(child->AsClip());
  }
}

// The monkey compares these texts to tell whether play has moved on, so whatever is added here
// also counts as a change of place.
std::string View::Place() const {
  if (!scene) return "the title or the menu";
  std::string place = scene->ClassName() + " at frame " + std::to_string(scene->CurrentFrame());
  for (const Clip* screen : failScreens) place += ", fail " + screen->Property("failwordLabel");
  return place;
}

bool TakesPresses(const DisplayObject& object) {
  return object.HasListener(Event::Click) || object.HasListener(Event::MouseDown) || object.HasListener(Event::MouseUp);
}

std::vector<Control> ControlsOn(Stage& stage) {
  std::vector<Control> controls;
  for (const auto& child : stage.Children()) AddControls(*child, controls);
  return controls;
}

}  // namespace pembrin
