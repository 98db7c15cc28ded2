#pragma once

#include "game/episode/Episode.h"
#include "porting/SupportMovie.h"

namespace pembrin {

/// The shell's root: it starts the game up, loads the later episodes in the background, and launches episodes.
class Main : public Container {
 public:
  Main();

  // These are in MainLaunch.cpp.
  /// Launches the episode of a menu slot, as its package describes it.
  void Start(int slot, bool skipIntro);
  void ClearData();

  std::string ClassName() const override { return "Main"; }

 private:
  /// A package that is loaded in the background.
  struct LatePackage {
    std::string name;
    Loader loader;
    std::string error;  ///< set once its load has failed

    bool Ready() const { return loader.Content() != nullptr; }
  };

  void StartUp();
  void CreateMenu();
  /// `tag` starts the lines that tell its steps; without one there are none. `done` is logged when it has loaded.
  void LoadLate(LatePackage& package, const std::string& tag, const std::string& done);
  void ServeHeldStarts();

  /// Those that the main package does not hold.
  std::vector<const LatePackage*> PackagesOf(int slot) const;
  /// Whether the episode can start now. If its packages are still to come, the start is held.
  bool Await(int slot, const std::vector<const LatePackage*>& packages);
  void Refuse(int slot, const std::string& why);

  SupportMovie classes_;
  Stage* stage_ = nullptr;  ///< kept, because the root itself leaves the stage at the first launch
  LatePackage wyl_{"Asset1"}, zun1_{"Asset2"}, zun2_{"Asset3"};
  std::list<Timer> timers_;
  std::optional<int> heldStart_;  ///< the slot of a start that waits for its packages
};

}  // namespace pembrin
