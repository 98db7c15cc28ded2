#pragma once

#include "game/scenes/kit/SceneKit.h"

namespace pembrin {

/// The finale's hub, where a pick of how he left the airship and a pick of how he left the Cold Store choose the path
/// that the two lead to, and the replays of both endings that play before it starts.
void AddZunHubCode(SceneCodeBook& book);

}  // namespace pembrin
