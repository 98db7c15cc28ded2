#pragma once

#include "game/scenes/kit/SceneKit.h"

namespace pembrin {

/// The airship's side quest and keypad, its dialogue wheel and its flags, and the dossier pages of its briefing.
void AddYevCode(SceneCodeBook& book);

}  // namespace pembrin
