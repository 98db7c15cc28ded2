#include "game/shell/GameCode.h"

#include "game/scenes/Scenes.h"
#include "game/screens/MenuScreens.h"
#include "game/screens/StoreScreens.h"
#include "game/shell/GameLoader.h"
#include "game/shell/Main.h"
#include "game/shell/MainWyl.h"
#include "game/shell/MainZun.h"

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

// A root that plays its package by itself when it is started as the app.
template <class Root>
std::shared_ptr<Container> MakeAlone(ClassDomain&, Stage* stage) {
  return std::make_shared<Root>(stage);
}

}  // namespace

LinkedCode GameCode() {
  // The later packages bring scenes alone, whose scripts and episodes join when each has loaded.
  return {{LauncherPackage, {nullptr, Make<GameLoader>}},   {SupportMovie::PackageName, SupportMovie::Code()},
          {ShellPackage, {DefineShellClasses, Make<Main>}}, {"Asset1", {DefineScenes, MakeAlone<MainWyl>}},
          {"Asset2", {DefineScenes, MakeAlone<MainZun>}},   {"Asset3", {DefineScenes, nullptr}}};
}

}  // namespace pembrin
