#pragma once

#include "game/scenes/kit/SceneKit.h"

namespace pembrin {

/// The guided tour of path P's machine room, which never ends: stage after stage of the guide's words over pictures
/// drawn at random, until a tap on one of them lets him out.
void AddZunWalkthroughCode(SceneCodeBook& book);

}  // namespace pembrin
