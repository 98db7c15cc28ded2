#include "game/Ach/AchMain.h"
#include "game/Bios/BiosMain.h"
#include "game/Hix/HixMain.h"
#include "game/Kez/KezMain.h"
#include "game/Nym/NymMain.h"
#include "game/Yev/YevMain.h"
#include "game/common/SaveFile.h"
#include "game/episode/StagedEpisodes.h"
#include "game/menu/MainScene.h"
#include "game/shell/Main.h"
#include "game/shell/PackageRoots.h"
#include "runtime/Player.h"
#include "runtime/base/Trace.h"

namespace pembrin {

namespace {

// As the packages tell it.
SceneTable ScenesOf(std::string_view code) {
  const StagedEpisode* staged = StagedEpisodes::Find(code);
  return staged ? staged->scenes : SceneTable{};
}

}  // namespace

void Main::StartKez(bool skipIntro) {
  StartScene<KezMain>(MenuModel::UnlockedKez, 0, ScenesOf("kez"), "KezIntro", "kez_main", skipIntro);
}

void Main::StartHix(bool skipIntro) {
  StartScene<HixMain>(MenuModel::UnlockedHix, 30, ScenesOf("hix"), "HixIntro", "MainMenu", skipIntro);
}

void Main::StartNym(bool skipIntro) {
  StartScene<NymMain>(MenuModel::UnlockedNym, 30, ScenesOf("nym"), "NymIntro", "main", skipIntro);
}

void Main::StartYev(bool skipIntro) {
  StartScene<YevMain>(MenuModel::UnlockedYev, 24, ScenesOf("yev"), "YevIntro", "mainchoice", skipIntro);
}

template <class Controller>
void Main::StartScene(int slot, double frameRate, SceneTable table, const std::string& intro,
                      const std::string& firstChoice, bool skipIntro) {
  heldStart_.reset();
  if (slot != MenuModel::UnlockedKez) MainScene::instance->SetCurrentBg(slot);
  Trace("starting " + std::string(MenuModel::allGames[slot]));
  if (!table.contains(intro) || !Player::Get().domain->FindClip(table.at(intro)))
    return Refuse(slot, "it has no scenes yet");
  if (frameRate > 0) stage_->frameRate = frameRate;
  const auto controller = Controller::Create(&*MainScene::instance, std::move(table));
  stage_->RemoveAllChildren();
  stage_->AddChild(controller);
  controller->StartScene(skipIntro ? firstChoice : intro);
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
  KezMain::ClearSave();
  HixMain::ClearSave();
  NymMain::ClearSave();
  YevMain::ClearSave();
  SaveFile("zun.sav").Delete();
  SaveFile("wyl.sav").Delete();
  BiosMain::ClearSave();
  MainScene::ClearSave();
  AchMain::ClearSave();
}

}  // namespace pembrin
