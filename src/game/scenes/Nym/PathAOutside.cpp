// Path a: the side wall and the roof. See `AddJumbleGag`.

#include "game/scenes/Nym/NymScenes.h"

namespace pembrin {

void DefineNymPathAOutside([[maybe_unused]] const SceneKit& kit) {}

}  // namespace pembrin
