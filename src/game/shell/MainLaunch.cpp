#include "game/Ach/AchMain.h"
#include "game/Bios/BiosMain.h"
#include "game/common/SaveFile.h"
#include "game/episode/StagedEpisodes.h"
#include "game/menu/MainScene.h"
#include "game/scenes/EpisodeClasses.h"
#include "game/shell/Launch.h"
#include "game/shell/Main.h"
#include "runtime/Player.h"
#include "runtime/base/Trace.h"

namespace pembrin {

std::optional<std::string> LaunchEpisode(Stage& stage, MenuModel& menu, const std::string& code, bool skipIntro) {
  const StagedEpisode* staged = StagedEpisodes::Find(code);
  const EpisodeClass* episode = EpisodeClassOf(code);
  if (!staged || !episode || !staged->scenes.contains(staged->description.intro)) return "it has no scenes yet";
  const Episode& description = staged->description;
  if (description.rate > 0) stage.frameRate = description.rate;
  const auto controller = episode->create(code, &menu, staged->scenes);
  stage.RemoveAllChildren();
  stage.AddChild(controller);
  controller->StartScene(skipIntro ? description.first : description.intro);
  return std::nullopt;
}

// Every episode starts so, once the packages that hold its scenes have loaded.
void Main::Start(int slot, bool skipIntro) {
  if (!Await(slot, PackagesOf(slot))) return;
  if (slot == MenuModel::UnlockedZun) classes_.Bridge()->log("StartZun 1111111111111");
  const std::string code(MenuModel::allGames[slot]);
  if (slot != MenuModel::UnlockedKez) MainScene::instance->SetCurrentBg(slot);
  Trace("starting " + code);
  if (const auto refusal = LaunchEpisode(*stage_, *MainScene::instance, code, skipIntro)) Refuse(slot, *refusal);
}

std::vector<const Main::LatePackage*> Main::PackagesOf(int slot) const {
  if (slot == MenuModel::UnlockedWyl) return {&wyl_};
  if (slot == MenuModel::UnlockedZun) return {&zun1_, &zun2_};
  return {};
}

bool Main::Await(int slot, const std::vector<const LatePackage*>& packages) {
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
  // Those without a class of their own, whether or not one has been launched.
  for (const std::string_view code : MenuModel::allGames) {
    if (std::ranges::find(EpisodeClasses(), code, &EpisodeClass::code) != EpisodeClasses().end()) continue;
    SaveFile(SaveNameOf(code).c_str()).Delete();
    if (const EpisodeClass* plain = EpisodeClassOf(code)) plain->clearSave();
  }
  BiosMain::ClearSave();
  MainScene::ClearSave();
  AchMain::ClearSave();
}

}  // namespace pembrin
