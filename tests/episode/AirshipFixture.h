#pragma once

#include "episode/EpisodeFixture.h"
#include "game/Yev/YevMain.h"
#include "game/scenes/Scenes.h"
#include "pack/output/Packer.h"

namespace pembrin {

/// A small airship of the test's own, packed from stagings with the real kit and cast, and played by the real game and
/// its scene code.
class AirshipFixture : public EpisodeFixture {
 protected:
  static constexpr const char* Episode = R"(
episode:
  code: yev
  rate: 24
  scale: 1.5
  intro: YevIntro
  first: mainchoice
  fail-screen: YevFailScreen
  endings: {a: 9, b: 9, c: 9}
  fittings: [YevKeypad]
  buttons:
    map: {is: round-button, with: {icon: icon-map}}
    menu: {is: round-button, with: {icon: icon-menu}}
    ach: {as: achievements, is: round-button, with: {icon: icon-star}}
    bio: {as: bios, is: round-button, with: {icon: icon-person}}
)";

  /// Packs the stagings, boots to the menu with the airship's slot open, and lets the package join as the game's own
  /// would.
  void Pack(const std::string& stagings, const Records& mainSave = {"u_3", "1_1", "s_3"}) {
    const auto real = std::filesystem::path(PEMBRIN_CONTENT_DIR);
    for (const char* folder : {"kit", "cast"}) {
      std::filesystem::copy(real / folder, content.path / folder,
                            std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    }
    content.Write("packages.yaml", "packages: {trial: {folders: [yev]}}");
    content.Write("yev/episode.yaml", Episode);
    content.Write("yev/scenes.yaml", stagings);
    pack::PackContent(content.path, ApplicationDirectoryOfThisProgram().parent_path() / "sounds", out.path);
    UseOwnApplicationDirectory();
    installation.Write("app/yev_english.txt", out.Read("yev_english.txt"));
    WriteSave("main.sav", mainSave);
    BootToMenu();
    Do([&] {
      const auto package = Package::Open(ToBytes(out.Read("trial.movie")));
      ClassSet classes;
      classes.package = package.get();
      DefineScenes(classes);
      game->GetPlayer().domain->Join(package, std::move(classes));
    });
  }

  /// Launches the airship with its whole scene table and starts the key.
  YevMain& Play(const std::string& key) {
    Do([&] {
      const auto main = YevMain::Create(&*MenuModel::instance, StagedEpisodes::Find("yev")->scenes);
      game->GetPlayer().stage->RemoveAllChildren();
      game->GetPlayer().stage->AddChild(main);
      main->StartScene(key);
    });
    game->Step();
    return *YevMain::instance;
  }

  static int Quest() { return YevMain::instance->goronStage; }

  TemporaryFolder content, out;
};

}  // namespace pembrin
