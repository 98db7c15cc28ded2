#pragma once

#include "game/scenes/kit/SceneKit.h"

namespace pembrin {

/// The exhibits of the courtroom's evidence ring, the sergeant's bio in the showdown and the blender's backdrop.
void AddHixCode(SceneCodeBook& book);

}  // namespace pembrin
