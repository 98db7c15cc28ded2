// Path b: the chain of timed choices and the aggressive ending.

#include "game/scenes/Nym/NymScenes.h"

namespace pembrin {

void DefineNymPathB([[maybe_unused]] const SceneKit& kit) {}

}  // namespace pembrin
