#pragma once

#include <nlohmann/json_fwd.hpp>

#include "game/shell/GameCode.h"
#include "runtime/Player.h"
#include "runtime/paint/Painter.h"

namespace pembrin {

/// The game without a window or a sound device, on a virtual clock. docs/drive.md lists the commands.
class Driver {
 public:
  struct Options {
    std::filesystem::path storageDirectory;
    std::filesystem::path applicationDirectory = ApplicationDirectoryOfThisProgram();
    std::string app = LauncherPackage;
    LinkedCode code = GameCode();
    /// Changes the device before the player gets it.
    std::function<void(Device&)> adjustDevice;
  };

  /// Boots the app as far as it gets without any time passing.
  explicit Driver(Options options);

  /// Runs one command line and gives its answer.
  nlohmann::json Execute(const std::string& line);

  // The commands, for callers in C++. Each throws std::runtime_error where the command would answer with an error.
  void Step(int frames = 1);
  void Wait(double milliseconds);
  DisplayObject& Until(std::string_view target, std::optional<int> frame = std::nullopt);
  void Tap(Point point);
  void Tap(std::string_view target) { Tap(PointOn(target)); }
  Point PointOn(std::string_view target);
  void Start(const std::string& key);
  void SetPainting(bool on) { painting_ = on; }
  /// Paints what has changed, as the window would, and gives the picture.
  const Canvas& Paint();

  /// Null when it is not on the stage.
  DisplayObject* Find(std::string_view target);
  DisplayObject& Require(std::string_view target);
  /// The trace lines since they were last taken.
  std::vector<std::string> TakeLog() { return std::exchange(log_, {}); }
  const std::vector<std::string>& OpenedAddresses() const { return opened_; }
  /// How many interstitials have been asked for.
  int Adverts() const { return adverts_; }
  Player& GetPlayer() { return player_; }

 private:
  using Words = std::vector<std::string>;

  Device MakeDevice(const Options& options);
  void Perform(const std::string& command, const Words& words, nlohmann::json& answer);
  void PerformPointer(const std::string& command, const Words& words);
  nlohmann::json DescribeState() const;
  void RunNextEvent();

  std::vector<std::string> log_;
  std::vector<std::string> opened_;
  int adverts_ = 0;
  Player player_;
  std::optional<Painter> painter_;
  bool painting_ = false;
};

}  // namespace pembrin
