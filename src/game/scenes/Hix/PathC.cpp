// Path c: the bathroom, the chase and its ending.

#include "game/scenes/Hix/HixScenes.h"

namespace pembrin {

void DefineHixPathC([[maybe_unused]] const SceneKit& kit) {}

}  // namespace pembrin
