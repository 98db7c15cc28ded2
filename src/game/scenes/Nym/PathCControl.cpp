// Path c: the committee and the epic ending. See `AddHandChoice`.

#include "game/scenes/Nym/NymScenes.h"

namespace pembrin {

void DefineNymPathCControl([[maybe_unused]] const SceneKit& kit) {}

}  // namespace pembrin
