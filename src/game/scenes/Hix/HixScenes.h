#pragma once

#include "game/scenes/kit/SceneKit.h"

namespace pembrin {

void DefineHixCourtroom(const SceneKit& kit);
/// The trial's evidence frame (1392) and its six item views.
void AddEvidenceRing(SceneScript trial);
void DefineHixGags(const SceneKit& kit);
/// The fail screen, the map, the donuts, and the credits' panels and counters.
void DefineHixFittings(const SceneKit& kit);

}  // namespace pembrin
