#pragma once

#include "game/scenes/kit/SceneKit.h"

namespace pembrin {

/// The third jumble of a launch, the error notices, the committee's hand pointer and the war room's guard.
void DefineNymGags(const SceneKit& kit);
/// The fail screen, the map, the paintings, and the credits' panels and counters.
void DefineNymFittings(const SceneKit& kit);

/// Wins its achievement on that frame of the third jumble of a launch.
void AddJumbleGag(SceneScript scene, int frame);
/// A notice that `pokebutt` closes. The third one closed wins an achievement.
void MakeErrorPopUp(SceneScript popUp);
/// From frame 1 the child `hand` stands in for the pointer, until the scene is left.
void AddHandPointer(SceneScript scene);

}  // namespace pembrin
