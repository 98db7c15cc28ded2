// Path b: the trial and the legal ending. `AddEvidenceRing` gives the trial its evidence frame and item views.

#include "game/scenes/Hix/HixScenes.h"

namespace pembrin {

void DefineHixCourtroom([[maybe_unused]] const SceneKit& kit) {}

}  // namespace pembrin
