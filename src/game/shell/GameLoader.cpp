/*
 * Loads the support classes, opens the game's package from the asset pack that they provide, and
 * shows its content once loaded; the failures handled here end in FailStartUp.
 */
#include "game/shell/GameLoader.h"

#include "format/Envelope.h"
#include "game/shell/GameCode.h"
#include "runtime/Player.h"

namespace pembrin {

void FailStartUp(const std::string& error) { Player::Get().application.Fail("cannot start: " + error); }

std::string MissingAsset(const std::string& name) {
  return name + format::PackageExtension + " is missing from the asset pack";
}

GameLoader::GameLoader() {
  // LoadGame has to wait for this load, as it asks these classes for the asset pack.
  classes_.Load({[this] { LoadGame(); }, FailStartUp});
}

void GameLoader::LoadGame() {
  const auto pack = classes_.NewAssetPack();
  if (!pack) return FailStartUp("the support movie has no asset pack");
  pack->Initialise();
  auto asset = pack->Open(ShellPackage);
  if (!asset) return FailStartUp(MissingAsset(ShellPackage));
  const auto show = [this] {
    AddChild(game_.Content());
    classes_.Bridge()->log("gameLoaded");
  };
  game_.LoadBytes(ShellPackage, asset->ReadAll(), {show, FailStartUp});
}

}  // namespace pembrin
