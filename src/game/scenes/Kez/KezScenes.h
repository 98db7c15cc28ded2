/*
 * Declares the function that adds the `quiet-car` command to a scene code book.
 */
#pragma once

#include "game/scenes/kit/SceneKit.h"

namespace pembrin {

void AddKezCode(SceneCodeBook& book);

}  // namespace pembrin
