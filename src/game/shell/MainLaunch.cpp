#include "game/Ach/AchMain.h"
#include "game/Bios/BiosMain.h"
#include "game/common/SaveFile.h"
#include "game/episode/StagedEpisodes.h"
#include "game/menu/EpisodeClasses.h"
#include "game/menu/MainScene.h"
#include "game/shell/Main.h"
#include "game/shell/PackageRoots.h"
#include "runtime/Player.h"
#include "runtime/base/Trace.h"

namespace pembrin {

void Main::Start(int slot, bool skipIntro) {
  if (slot == MenuModel::UnlockedWyl) return StartWyl(skipIntro);
  if (slot == MenuModel::UnlockedZun) return StartZun();
  heldStart_.reset();
  const EpisodeClass& episode = EpisodeClasses().at(slot);
  const StagedEpisode* staged = StagedEpisodes::Find(episode.code);
  if (slot != MenuModel::UnlockedKez) MainScene::instance->SetCurrentBg(slot);
  Trace("starting " + std::string(episode.code));
  if (!staged || !staged->scenes.contains(staged->description.introKey)) return Refuse(slot, "it has no scenes yet");
  const Episode& description = staged->description;
  if (description.frameRate > 0) stage_->frameRate = description.frameRate;
  const auto controller = episode.create(&*MainScene::instance, staged->scenes);
  stage_->RemoveAllChildren();
  stage_->AddChild(controller);
  controller->StartScene(skipIntro ? description.firstChoice : description.introKey);
}

void Main::StartWyl(bool skipIntro) {
  if (!Await(MenuModel::UnlockedWyl, {&wyl_})) return;
  MainScene::instance->SetCurrentBg(MenuModel::UnlockedWyl);
  auto* root = dynamic_cast<WylRoot*>(wyl_.loader.Content().get());
  root ? root->StartWyl(*stage_, *MainScene::instance, skipIntro)
       : Refuse(MenuModel::UnlockedWyl, "its package has no code");
}

void Main::StartZun() {
  if (!Await(MenuModel::UnlockedZun, {&zun1_, &zun2_})) return;
  classes_.Bridge()->log("StartZun 1111111111111");
  MainScene::instance->SetCurrentBg(MenuModel::UnlockedZun);
  auto* root = dynamic_cast<ZunRoot*>(zun1_.loader.Content().get());
  root ? root->StartZun(*stage_, *MainScene::instance, zun2_.loader)
       : Refuse(MenuModel::UnlockedZun, "its package has no code");
}

bool Main::Await(int slot, std::initializer_list<const LatePackage*> packages) {
  heldStart_.reset();
  for (const LatePackage* package : packages) {
    if (package->error.empty()) continue;
    Refuse(slot, package->error);
    return false;
  }
  if (std::ranges::all_of(packages, &LatePackage::Ready)) return true;
  heldStart_ = slot;
  return false;
}

// A held start always plays the intro. If its packages are still not all there, it is simply held again.
void Main::ServeHeldStarts() {
  if (heldStart_) MainScene::instance->StartSlot(*heldStart_, false);
}

// Every start comes from the menu model, or from a controller that has just put the menu model back on the stage.
void Main::Refuse(int slot, const std::string& why) {
  Trace("cannot start " + std::string(MenuModel::allGames[slot]) + ": " + why);
  MainScene::instance->Refresh();
}

void Main::ClearData() {
  Trace("deleted data");
  heldStart_.reset();
  for (const EpisodeClass& episode : EpisodeClasses()) episode.clearSave();
  SaveFile("zun.sav").Delete();
  SaveFile("wyl.sav").Delete();
  BiosMain::ClearSave();
  MainScene::ClearSave();
  AchMain::ClearSave();
}

}  // namespace pembrin
