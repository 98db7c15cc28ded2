// Path a: from the file to the plunger ending.

#include "game/scenes/Hix/HixScenes.h"

namespace pembrin {

void DefineHixPathA([[maybe_unused]] const SceneKit& kit) {}

}  // namespace pembrin
