#pragma once

#include <fstream>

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

  /// Packs the stagings as the game's own package, with the real screens, kit and cast in place of the real episodes,
  /// and boots to the menu with the airship's slot open.
  void Pack(const std::string& stagings, const Records& mainSave = {"u_3", "1_1", "s_3"}) {
    const auto real = std::filesystem::path(PEMBRIN_CONTENT_DIR);
    // The other episodes' folders stay, unpacked, for the drawings that the menu borrows from them.
    for (const auto& folder : std::filesystem::directory_iterator(real)) {
      if (!folder.is_directory() || folder.path().filename() == "yev") continue;
      std::filesystem::copy(folder.path(), content.path / folder.path().filename(),
                            std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    }
    std::ifstream file(real / "packages.yaml");
    std::string packages((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::string folders = "folders: [screens, kez, hix, nym, yev]";
    packages.replace(packages.find(folders), folders.size(), "folders: [screens, yev]");
    content.Write("packages.yaml", packages);
    content.Write("yev/episode.yaml", Episode);
    content.Write("yev/scenes.yaml", stagings);
    pack::PackContent(content.path, ApplicationDirectoryOfThisProgram().parent_path() / "sounds", out.path);
    UseOwnApplicationDirectory();
    const auto game = options.applicationDirectory / "assets" / "game.movie";
    std::filesystem::remove(game);
    std::filesystem::copy_file(out.path / "assets" / "game.movie", game);
    installation.Write("app/yev_english.txt", out.Read("yev_english.txt"));
    WriteSave("main.sav", mainSave);
    BootToMenu();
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
