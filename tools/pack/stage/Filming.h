#pragma once

#include "pack/stage/Staging.h"

namespace pembrin::pack {

struct Film {
  Recorder recorder;
  bool control = false;  ///< something in it holds a hit area
};

/// Records every frame of a staging. `scale` is what code will enlarge the clip by; it is drawn that much smaller.
Film Shoot(Staging& staging, double scale);

}  // namespace pembrin::pack
