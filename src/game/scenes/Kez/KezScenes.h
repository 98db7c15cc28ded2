#pragma once

#include "game/scenes/kit/SceneKit.h"

namespace pembrin {

void DefineKezScenes(const SceneKit& kit);

}  // namespace pembrin
