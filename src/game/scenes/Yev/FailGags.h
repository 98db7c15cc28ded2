#pragma once

#include "game/scenes/kit/SceneKit.h"

namespace pembrin {

/// The airship fail screen's own controls: a retry that counts the pointer's release over it, and a word that plays
/// once when the pointer brushes it.
void AddYevFailCode(SceneCodeBook& book);

}  // namespace pembrin
