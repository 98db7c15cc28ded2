/*
 * Gathers the kit's and the episodes' scene code into one book and reads the package's staged
 * scripts with it. For each episode code the reader asks for, a callback supplies the style: the
 * episode's instance and its four button names. Those names come from the staged descriptions,
 * which are therefore read first.
 */
#include "game/scenes/Scenes.h"

#include "game/common/Tallies.h"
#include "game/episode/StagedEpisodes.h"
#include "game/scenes/EpisodeClasses.h"
#include "game/scenes/Hix/HixScenes.h"
#include "game/scenes/Kez/KezScenes.h"
#include "game/scenes/Nym/NymScenes.h"
#include "game/scenes/Wyl/WylScenes.h"
#include "game/scenes/Yev/FailGags.h"
#include "game/scenes/Yev/YevScenes.h"
#include "game/scenes/Zun/Hub.h"
#include "game/scenes/Zun/Vostles.h"
#include "game/scenes/Zun/Walkthrough.h"

namespace pembrin {

namespace {

// The standard buttons' names, as the episode's package tells them.
SceneStyle StyleOf(const EpisodeClass& episode) {
  const Episode& description = StagedEpisodes::Describe(episode.code);
  const auto name = [&description](std::string_view role) { return ButtonOf(description, role); };
  return {episode.instance, name("map"), name("menu"), name("achievements"), name("bios")};
}

}  // namespace

SceneCodeBook AllSceneCode() {
  SceneCodeBook book;
  AddKitCode(book);
  AddKezCode(book);
  AddHixCode(book);
  AddNymCode(book);
  AddYevCode(book);
  AddYevFailCode(book);
  AddWylCode(book);
  AddZunHubCode(book);
  AddZunVostleCode(book);
  AddZunWalkthroughCode(book);
  return book;
}

void DefineScenes(ClassSet& classes) {
  // Without a package the descriptions and tallies are skipped, but the scripts are still read.
  if (classes.package) {
    StagedEpisodes::Read(*classes.package);
    Tallies::Read(*classes.package);
  }
  ReadStagedScripts(classes, AllSceneCode(), [](std::string_view code) -> std::optional<SceneStyle> {
    const EpisodeClass* episode = EpisodeClassOf(code);
    // A code with no episode class gets no style, which also keeps StyleOf from a null episode.
    if (!episode) return std::nullopt;
    return StyleOf(*episode);
  });
}

}  // namespace pembrin
