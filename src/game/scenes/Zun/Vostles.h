#pragma once

#include "game/scenes/kit/SceneKit.h"

namespace pembrin {

/// The finale's washing line of odd socks, which stands above every scene and shows the pairs found.
void AddZunVostleCode(SceneCodeBook& book);

}  // namespace pembrin
