// Path c: the war room, the landing and the toy gallery. See `MakeErrorPopUp`.

#include "game/scenes/Nym/NymScenes.h"

namespace pembrin {

void DefineNymPathCGalleries([[maybe_unused]] const SceneKit& kit) {}

}  // namespace pembrin
