// The unveiling, and the first choice.

#include "game/scenes/Nym/NymScenes.h"

namespace pembrin {

void DefineNymIntro([[maybe_unused]] const SceneKit& kit) {}

}  // namespace pembrin
