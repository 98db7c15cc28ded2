#include "game/shell/GameCode.h"

#include "game/scenes/Scenes.h"
#include "game/screens/MenuScreens.h"
#include "game/screens/StoreScreens.h"
#include "game/shell/GameLoader.h"
#include "game/shell/Main.h"
#include "game/shell/MainWyl.h"

namespace pembrin {
namespace {

void DefineShellClasses(ClassSet& classes) {
  DefineTitleScreen(classes);
  DefineMainMenu(classes);
  DefineOptionsScreen(classes);
  DefineAchievementsScreen(classes);
  DefineBiosScreen(classes);
  DefineScenes(classes);
}

template <class Root>
std::shared_ptr<Container> Make(ClassDomain&, Stage*) {
  return std::make_shared<Root>();
}

}  // namespace

LinkedCode GameCode() {
  // The later packages bring scenes alone, whose scripts and episodes join when each has loaded.
  return {{LauncherPackage, {nullptr, Make<GameLoader>}},
          {SupportMovie::PackageName, SupportMovie::Code()},
          {ShellPackage, {DefineShellClasses, Make<Main>}},
          {"Asset1",
           {DefineScenes,
            [](ClassDomain&, Stage* stage) -> std::shared_ptr<Container> { return std::make_shared<MainWyl>(stage); }}},
          {"Asset2", {DefineScenes, nullptr}},
          {"Asset3", {DefineScenes, nullptr}}};
}

}  // namespace pembrin
