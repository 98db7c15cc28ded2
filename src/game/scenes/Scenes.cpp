#include "game/scenes/Scenes.h"

#include "game/Hix/HixMain.h"
#include "game/Kez/KezMain.h"
#include "game/Nym/NymMain.h"
#include "game/common/Tallies.h"
#include "game/episode/StagedEpisodes.h"
#include "game/scenes/Hix/HixScenes.h"
#include "game/scenes/Kez/KezScenes.h"
#include "game/scenes/Nym/NymScenes.h"

namespace pembrin {

namespace {

using ControllerGetter = EpisodeMain* (*)();

// The standard buttons' names, as the episode's package tells them.
SceneStyle StyleOf(std::string_view code, ControllerGetter controller) {
  const auto& buttons = StagedEpisodes::Describe(code).buttons;
  const auto name = [&buttons](std::string_view role) {
    const auto found = buttons.find(role);
    return found == buttons.end() ? std::string() : found->second;
  };
  return {controller, name("map"), name("menu"), name("achievements"), name("bios")};
}

}  // namespace

void DefineScenes(ClassSet& classes) {
  if (classes.package) {
    StagedEpisodes::Read(*classes.package);
    Tallies::Read(*classes.package);
  }
  const std::map<std::string_view, ControllerGetter> controllers{
      {"kez", ControllerOf<KezMain>}, {"hix", ControllerOf<HixMain>}, {"nym", ControllerOf<NymMain>}};
  SceneCodeBook book;
  AddKitCode(book);
  AddKezCode(book);
  AddHixCode(book);
  AddNymCode(book);
  ReadStagedScripts(classes, book, [&controllers](std::string_view code) -> std::optional<SceneStyle> {
    const auto controller = controllers.find(code);
    if (controller == controllers.end()) return std::nullopt;
    return StyleOf(code, controller->second);
  });
}

}  // namespace pembrin
