#pragma once

#include "episode/EpisodeFixture.h"
#include "episode/TrialScreens.h"
#include "game/scenes/Scenes.h"
#include "pack/output/Packer.h"

namespace pembrin {

/// A small episode of the test's own, packed from stagings with the real kit and cast, and played by the real game and
/// its scene code.
class TrialFixture : public EpisodeFixture {
 protected:
  /// Packs the stagings into a package of their own, or two with the files of `late` in the second, boots to the
  /// menu with the saved slots and the real screens, and lets the first package join. Each package tells of its
  /// scenes as it joins, as the later packages of the game do.
  void PackTrial(const std::string& code, const std::string& episode, const std::string& stagings,
                 const Records& mainSave, const std::map<std::string, std::string>& late = {}) {
    const std::string parts = late.empty() ? "" : ", parts: {trial2: [" + code + "/late]}";
    WriteTrial(code, episode, stagings, late, "packages: {trial: {folders: [" + code + "]" + parts + "}}");
    BootTrial(code, mainSave);
    Join("trial");
  }

  /// The real kit and cast, the episode's settings and stagings, and the files of `late` in its folder "late", packed
  /// as `packages` say.
  void WriteTrial(const std::string& code, const std::string& episode, const std::string& stagings,
                  const std::map<std::string, std::string>& late, const std::string& packages) {
    const auto real = std::filesystem::path(PEMBRIN_CONTENT_DIR);
    for (const char* folder : {"kit", "cast"}) {
      std::filesystem::copy(real / folder, content.path / folder,
                            std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    }
    for (const auto& [file, staging] : late) content.Write(code + "/late/" + file, staging);
    content.Write("packages.yaml", packages);
    content.Write(code + "/episode.yaml", episode);
    content.Write(code + "/scenes.yaml", stagings);
    pack::PackContent(content.path, ApplicationDirectoryOfThisProgram().parent_path() / "sounds", out.path);
  }

  /// Boots to the menu with the real screens, the trial's subtitle file and the asset packages that it packed.
  void BootTrial(const std::string& code, const Records& mainSave) {
    if (options.applicationDirectory != installation.path / "app") UseOwnApplicationDirectory();
    const auto assets = options.applicationDirectory / "assets";
    // The links of the application directory lead into the build's own: replace a link, not what it leads to.
    std::filesystem::remove(assets / "game.movie");
    std::filesystem::create_symlink(TrialScreens(), assets / "game.movie");
    if (out.Has("assets")) {
      for (const auto& packed : std::filesystem::directory_iterator(out.path / "assets")) {
        std::filesystem::remove(assets / packed.path().filename());
        std::filesystem::copy_file(packed.path(), assets / packed.path().filename());
      }
    }
    const std::string lines = code + "_english.txt";
    std::filesystem::remove(options.applicationDirectory / lines);
    if (out.Has(lines)) installation.Write("app/" + lines, out.Read(lines));
    WriteSave("main.sav", mainSave);
    BootToMenu();
  }

  /// A package of the trial joins the class domain.
  void Join(const std::string& package) {
    const auto opened = Package::Open(ToBytes(out.Read(package + ".movie")));
    ASSERT_TRUE(opened) << package;
    Do([&] {
      ClassSet classes;
      classes.package = opened.get();
      DefineScenes(classes);
      game->GetPlayer().domain->Join(opened, std::move(classes));
    });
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
