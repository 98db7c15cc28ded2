#pragma once

#include <optional>

#include "porting/PortingLoad.h"
#include "runtime/base/Timer.h"

namespace pembrin {

// NOLINTBEGIN(readability-identifier-naming): the bridge keeps the names of the device side, which speaks them too.

/// Silences and freezes the game while the application is in the background.
class NE {
 public:
  static NE& getIns(PortingLoad& load) { return load.Instance(&PortingLoad::ne); }
  explicit NE(PortingLoad& load);

  /// The stage reference must hold the stage already. A second call does nothing.
  void init();
  void quitGame();

  bool gamePaused = false;

 private:
  void bgMode();
  void frontMode();
  void exectKey(int keyCode);

  PortingLoad& load_;
  Stage* stage_ = nullptr;  ///< set by `init`
  double foregroundRate_ = 0;
  Timer insistOnExit_;
};

// NOLINTEND(readability-identifier-naming)

}  // namespace pembrin
