// The intro, and the three fails that never leave the cell.

#include "game/scenes/Hix/HixScenes.h"

namespace pembrin {

void DefineHixCell([[maybe_unused]] const SceneKit& kit) {}

}  // namespace pembrin
