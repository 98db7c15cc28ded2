#pragma once

#include "game/scenes/kit/SceneKit.h"

namespace pembrin {

void DefineNymIntro(const SceneKit& kit);
void DefineNymPathAOutside(const SceneKit& kit);
void DefineNymPathAInside(const SceneKit& kit);
void DefineNymPathB(const SceneKit& kit);
void DefineNymPathCGalleries(const SceneKit& kit);
void DefineNymPathCControl(const SceneKit& kit);
/// The fail screen, the map, the paintings, and the credits' panels and counters.
void DefineNymFittings(const SceneKit& kit);

/// Wins its achievement on that frame of the third jumble of a launch.
void AddJumbleGag(SceneScript scene, int frame);
/// A notice that `pokebutt` closes. The third one closed wins an achievement.
void MakeErrorPopUp(SceneScript popUp);
/// A choice on frame 1, among plain buttons, in which the child `hand` stands in for the pointer.
void AddHandChoice(SceneScript scene, const Path& path, const std::vector<Option>& options);

}  // namespace pembrin
