#pragma once

#include "game/scenes/kit/SceneKit.h"

namespace pembrin {

/// The Cold Store's stand-off, where each of the two picks a thing, and its telephone, which offers what the airship's
/// endings allow.
void AddWylCode(SceneCodeBook& book);

}  // namespace pembrin
