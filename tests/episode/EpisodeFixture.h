#pragma once

#include "game/Hix/HixMain.h"
#include "game/Nym/NymMain.h"
#include "game/episode/StagedEpisodes.h"
#include "support/GameFixture.h"
#include "support/PackageBuilder.h"

namespace pembrin {

/// The real controllers, fail screens, maps and pop-ups, around a stand-in for every scene.
class EpisodeFixture : public GameFixture {
 protected:
  /// `children` stand in a row, on every frame.
  void AddStandIn(const std::string& clipClass, PackageBuilder::Sketch sketch,
                  const std::vector<std::string>& children = {}, ClassSet classes = {}) const {
    PackageBuilder package(clipClass);
    const auto button = package.Clip("", {.placements = {{package.Panel({0, 0, 40, 40})}}, .labels = {{"up", 1}}});
    for (const std::string& name : children) {
      // Starting from an empty sketch the children stand at x 0, 45, 90 and so on, which leaves a
      // gap of 5 between the 40-wide buttons.
      sketch.placements.push_back(
          {.symbol = button, .name = name, .at = {45.0 * double(sketch.placements.size()), 100}});
    }
    package.Clip(clipClass, sketch);
    game->GetPlayer().domain->Join(Package::Open(package.File()), std::move(classes));
  }

  /// With the scene table that the game's package tells of the episode.
  template <class Main>
  Main& Open(std::string_view code, const std::string& sceneClass = "StandIn") {
    if (!game) BootToMenu();
    // An episode that isn't found gives an empty table, not a failure here.
    const StagedEpisode* staged = StagedEpisodes::Find(code);
    return Open<Main>(staged ? staged->scenes : SceneTable{}, sceneClass);
  }

  template <class Main>
  Main& Open(SceneTable table, const std::string& sceneClass = "StandIn") {
    if (!game) BootToMenu();
    AddStandIn("StandIn", {.frames = 2, .stopped = true});
    for (auto& [key, clipClass] : table) {
      const bool fitting =
          key.ends_with("FailScreen") || key.ends_with("Map") || key == "DonutGet" || key == "NymPUnlocker";
      if (!fitting) clipClass = sceneClass;
    }
    Do([&] {
      const auto main = Main::Create(&*MenuModel::instance, table);
      game->GetPlayer().stage->RemoveAllChildren();
      game->GetPlayer().stage->AddChild(main);
      main->StartScene(main->episode.intro);
    });
    game->Step();
    // Drops the lines logged while opening, so a test reads only what it causes.
    game->TakeLog();
    return *Main::instance;
  }

  void Do(const std::function<void()>& action) const { game->GetPlayer().Run(action); }

  /// Raises a fail and waits for the fail screen's buttons.
  void Fail(EpisodeMain& main, const std::string& failword, const std::string& retryLabel = "") const {
    Do([&] { main.ShowFail(failword, retryLabel); });
    game->Step(50);
  }

  void OpenMap() const {
    game->Tap("map");
    game->Step(8);
  }

  std::string LabelOf(std::string_view target) const { return std::string(ClipAt(target).CurrentLabel()); }
  // Reads the saved file, and matches the end of a record so that a prefix doesn't matter.
  bool Won(const std::string& id) const {
    return std::ranges::any_of(ReadSave("ach.sav"), [&](const std::string& record) { return record.ends_with(id); });
  }
};

}  // namespace pembrin
