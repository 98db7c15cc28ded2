#pragma once

#include <fstream>

#include "episode/EpisodeFixture.h"
#include "game/scenes/Scenes.h"
#include "pack/output/Packer.h"

namespace pembrin {

/// A small episode of the test's own, packed from stagings with the real kit and cast, and played by the real game and
/// its scene code.
class TrialFixture : public EpisodeFixture {
 protected:
  /// Packs the stagings as the game's own package, with the real screens, kit and cast in place of the real episodes,
  /// and boots to the menu with the saved slots.
  void PackTrial(const std::string& code, const std::string& episode, const std::string& stagings,
                 const Records& mainSave) {
    const auto real = std::filesystem::path(PEMBRIN_CONTENT_DIR);
    // The other episodes' folders stay, unpacked, for the drawings that the menu borrows from them.
    for (const auto& folder : std::filesystem::directory_iterator(real)) {
      if (!folder.is_directory() || folder.path().filename() == code) continue;
      std::filesystem::copy(folder.path(), content.path / folder.path().filename(),
                            std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    }
    std::ifstream file(real / "packages.yaml");
    std::string packages((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::string folders = "folders: [screens, kez, hix, nym, yev]";
    packages.replace(packages.find(folders), folders.size(), "folders: [screens, " + code + "]");
    // A later episode's own package is left out: its trial lies in the game's.
    if (const size_t own = packages.find("\n  Asset1:"); own != std::string::npos) packages.resize(own + 1);
    content.Write("packages.yaml", packages);
    content.Write(code + "/episode.yaml", episode);
    content.Write(code + "/scenes.yaml", stagings);
    pack::PackContent(content.path, ApplicationDirectoryOfThisProgram().parent_path() / "sounds", out.path);
    UseOwnApplicationDirectory();
    const auto game = options.applicationDirectory / "assets" / "game.movie";
    std::filesystem::remove(game);
    std::filesystem::copy_file(out.path / "assets" / "game.movie", game);
    // The links of the application directory lead into the build's own: replace the link, not what it leads to.
    const std::string lines = code + "_english.txt";
    std::filesystem::remove(options.applicationDirectory / lines);
    installation.Write("app/" + lines, out.Read(lines));
    WriteSave("main.sav", mainSave);
    BootToMenu();
  }

  /// Launches the episode with its whole scene table and starts the key.
  template <class Main>
  Main& PlayTrial(const std::string& code, const std::string& key) {
    Do([&] {
      const auto main = Main::Create(&*MenuModel::instance, StagedEpisodes::Find(code)->scenes);
      game->GetPlayer().stage->RemoveAllChildren();
      game->GetPlayer().stage->AddChild(main);
      main->StartScene(key);
    });
    game->Step();
    return *Main::instance;
  }

  TemporaryFolder content, out;
};

}  // namespace pembrin
