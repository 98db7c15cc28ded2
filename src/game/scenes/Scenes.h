#pragma once

#include "game/scenes/kit/SceneKit.h"
#include "runtime/package/LinkedCode.h"

namespace pembrin {

/// Every book of scene code that the stagings may name, the kit's and the episodes'.
SceneCodeBook AllSceneCode();

/// The frame scripts of the episodes in the main package.
void DefineScenes(ClassSet& classes);

}  // namespace pembrin
