#pragma once

#include "game/scenes/kit/SceneKit.h"

namespace pembrin {

/// The exhibits of the courtroom's evidence ring.
void AddHixCode(SceneCodeBook& book);

}  // namespace pembrin
