#pragma once

#include "runtime/package/LinkedCode.h"

namespace pembrin {

/// The package that a host starts as the app unless it is told another.
inline constexpr const char* LauncherPackage = "launcher";

/// The code of every movie package of the game.
LinkedCode GameCode();

}  // namespace pembrin
