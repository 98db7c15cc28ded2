#pragma once

#include <optional>
#include <utility>

#include "runtime/base/Random.h"
#include "runtime/display/Pointer.h"
#include "runtime/display/ScriptQueue.h"
#include "runtime/package/Loader.h"
#include "runtime/services/Application.h"
#include "runtime/services/Device.h"
#include "runtime/storage/Directory.h"

namespace pembrin {

/// The runtime as a whole. A host feeds it time and input and paints its stage; game code reaches it through `Get`.
/// One runs at a time.
class Player {
 public:
  Player(Device device, LinkedCode code);
  Player(const Player&) = delete;
  ~Player();

  static Player& Get();

  /// Loads that package as the app. If it cannot be loaded, the application fails.
  void Start(const std::string& package);

  /// Moves the clock to `now`, in milliseconds, and runs the timers, loads and sound ends that are due, and then one
  /// frame if that is due. Missed frames are not caught up.
  void Update(double now);
  /// When `Update` next has something to do.
  double NextDue();
  uint64_t FrameCount() const { return frameCount_; }

  void KeyDown(int keyCode, int charCode);
  void SetActive(bool active);
  /// The milliseconds of the clock that passed while the application was active: a clock that halts in the
  /// background, for what the player is timed on.
  double ActiveTime() const;
  /// Runs game code from outside as a handler would run: pending scripts follow when it returns.
  void Run(const std::function<void()>& action);

  Device device;
  const LinkedCode code;
  const Directory applicationDirectory;
  StorageDirectory storage;
  Clock clock;
  Random random;
  SoundSystem sounds;
  Application application;
  ScriptQueue scripts;
  const std::shared_ptr<ClassDomain> domain = std::make_shared<ClassDomain>();  ///< the shared one
  const std::shared_ptr<Stage> stage = std::make_shared<Stage>();
  /// Lies above the stage, out of the game's reach, for what the device itself shows.
  const std::shared_ptr<Stage> overlay = std::make_shared<Stage>();
  Pointer pointer{*stage, *overlay};

 private:
  friend void AtPlayerEnd(std::function<void()> cleanUp);

  double NextFrameDue() const;
  void Tick();
  void Announce(Event event);
  std::vector<std::shared_ptr<Clip>> ClipsOnShow() const;

  Loader app_;
  double lastFrame_ = 0;
  double away_ = 0;                  ///< the milliseconds spent in the background so far
  std::optional<double> awaySince_;  ///< while in the background
  uint64_t frameCount_ = 0;
  std::vector<std::function<void()>> cleanUps_;
};

}  // namespace pembrin
