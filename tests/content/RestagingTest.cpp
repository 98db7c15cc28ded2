// A scene's staging is all there is of it: moving a beat in the content moves it in the game, and no code is built.

#include <fstream>
#include <regex>

#include "game/Kez/KezMain.h"
#include "pack/output/Packer.h"
#include "support/GameFixture.h"

namespace pembrin {
namespace {

class Restaging : public GameFixture {
 protected:
  /// Packs a copy of the content in which `edit` has changed one staging, into an application directory of the test's
  /// own.
  void Repack(const std::string& file, const std::function<std::string(std::string)>& edit) {
    const auto copy = installation.path / "content";
    std::filesystem::copy(PEMBRIN_CONTENT_DIR, copy, std::filesystem::copy_options::recursive);
    std::stringstream staging;
    staging << std::ifstream(copy / file).rdbuf();
    std::ofstream(copy / file) << edit(staging.str());
    UseOwnApplicationDirectory();
    const auto sounds = ApplicationDirectoryOfThisProgram().parent_path() / "sounds";
    pack::PackContent(copy, sounds, installation.path / "packed");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(installation.path / "packed")) {
      const auto target = options.applicationDirectory / entry.path().lexically_relative(installation.path / "packed");
      if (!entry.is_regular_file()) continue;
      std::filesystem::remove(target);
      std::filesystem::copy_file(entry, target);
    }
  }

  /// The frame of the scene on which the fail screen came.
  int FailFrame(const std::string& key) {
    Launch(MenuModel::UnlockedKez);
    game->GetPlayer().Run([&key] { KezMain::instance->StartScene(key); });
    while (!game->Find("{Kez_FailScreen}")) game->Step();
    return Frame("{Kez_LaserScene}");
  }
};

TEST_F(Restaging, AFailMovedInItsStagingComesAtItsNewFrame) {
  EXPECT_EQ(FailFrame("KezLaser"), 140);
  Repack("kez/laser.yaml", [](const std::string& staging) {
    return std::regex_replace(staging, std::regex("\n    140: \\{fail: laser\\}"), "\n    100: {fail: laser}");
  });
  EXPECT_EQ(FailFrame("KezLaser"), 100);
}

}  // namespace
}  // namespace pembrin
