// Path a: from the diamond hall to the undetected ending.

#include "game/scenes/Nym/NymScenes.h"

namespace pembrin {

void DefineNymPathAInside([[maybe_unused]] const SceneKit& kit) {}

}  // namespace pembrin
