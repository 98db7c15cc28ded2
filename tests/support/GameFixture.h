#pragma once

#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "runtime/storage/ByteBuffer.h"
#include "runtime/text/TextField.h"
#include "support/TemporaryFolder.h"

namespace pembrin {

/// The real game with a storage directory of its own, played through the driver.
class GameFixture : public testing::Test {
 protected:
  using Records = std::vector<std::string>;

  /// Starts the game, or ends it and starts it again.
  void Boot() {
    game.reset();
    options.storageDirectory = storage.path;
    game = std::make_unique<Driver>(options);
  }

  void BootToMenu() {
    Boot();
    game->Until("{Titlescreen}", 76);
    game->Tap("{Titlescreen}");
    game->Until("{menu_MainMenu}", 19);
  }

  /// Starts the game with that slot unlocked and current, and launches its episode from the menu.
  void Launch(int slot, bool skipIntro = true) {
    WriteSave("main.sav", {"u_" + std::to_string(slot), "1_1", "s_" + std::to_string(slot)});
    BootToMenu();
    game->Tap(skipIntro ? "prevbg.skipbutt" : "prevbg.playbutt");
    while (game->Find("{menu_MainMenu}") && Frame("{menu_MainMenu}") > 19) game->Step();
  }

  /// Makes `installation`/app the application directory. It holds links to the real files: remove one before writing
  /// another in its place.
  void UseOwnApplicationDirectory() {
    const auto built = std::exchange(options.applicationDirectory, installation.path / "app");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(built)) {
      const auto link = options.applicationDirectory / entry.path().lexically_relative(built);
      std::filesystem::create_directories(link.parent_path());
      if (!entry.is_directory()) std::filesystem::create_symlink(entry, link);
    }
  }

  void WriteSave(const std::string& name, const Records& records) const {
    ByteBuffer buffer;
    for (const std::string& record : records) buffer.WriteString(record);
    buffer.Deflate();
    storage.Write(name, ToText(buffer.Data()));
  }

  Records ReadSave(const std::string& name) const {
    ByteBuffer buffer(ToBytes(storage.Read(name)));
    buffer.Inflate();
    Records records;
    while (const auto record = buffer.ReadString()) records.push_back(*record);
    return records;
  }

  Clip& ClipAt(std::string_view target) const { return dynamic_cast<Clip&>(game->Require(target)); }
  int Frame(std::string_view target) const { return ClipAt(target).CurrentFrame(); }
  std::string Text(std::string_view target) const { return dynamic_cast<TextField&>(game->Require(target)).Text(); }

  /// The sound classes that are playing, oldest first.
  Records Sounds() const {
    Records names;
    for (const auto& channel : game->GetPlayer().sounds.Channels()) names.emplace_back(channel->GetSound()->name);
    return names;
  }

  TemporaryFolder storage;
  TemporaryFolder installation;
  Driver::Options options;
  std::unique_ptr<Driver> game;
};

}  // namespace pembrin
