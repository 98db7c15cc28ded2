#include "game/scenes/Scenes.h"

#include "game/Hix/HixMain.h"
#include "game/Kez/KezMain.h"
#include "game/Nym/NymMain.h"
#include "game/episode/StagedEpisodes.h"
#include "game/scenes/Hix/HixScenes.h"
#include "game/scenes/Kez/KezScenes.h"
#include "game/scenes/Nym/NymScenes.h"

namespace pembrin {

void DefineScenes(ClassSet& classes) {
  const SceneStyle kezStyle{.controller = ControllerOf<KezMain>, .menu = "kez_menu"};
  const SceneStyle hixStyle{ControllerOf<HixMain>, "map", "hix_menu", "achievements", "bios"};
  const SceneStyle nymStyle{ControllerOf<NymMain>, "map", "menu", "ach", "bios"};

  // Scenes with state of their own come first, so that their steps run before the staged ones of the same frame.
  DefineKezScenes({classes, kezStyle});

  const SceneKit hix(classes, hixStyle);
  DefineHixCourtroom(hix);
  DefineHixGags(hix);
  DefineHixFittings(hix);

  const SceneKit nym(classes, nymStyle);
  DefineNymGags(nym);
  DefineNymFittings(nym);

  if (classes.package) StagedEpisodes::Read(*classes.package);
  const std::map<std::string_view, SceneStyle> styles{{"kez", kezStyle}, {"hix", hixStyle}, {"nym", nymStyle}};
  ReadStagedScripts(classes, [&styles](std::string_view code) -> std::optional<SceneStyle> {
    const auto style = styles.find(code);
    return style == styles.end() ? std::nullopt : std::optional(style->second);
  });
}

}  // namespace pembrin
