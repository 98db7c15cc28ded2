#pragma once

#include "game/scenes/kit/SceneKit.h"

namespace pembrin {

/// The third jumble of a launch, the error notices and the committee's hand pointer.
void AddNymCode(SceneCodeBook& book);

}  // namespace pembrin
