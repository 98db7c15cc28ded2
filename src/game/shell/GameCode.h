#pragma once

#include "runtime/package/LinkedCode.h"

namespace pembrin {

/// The package that a host starts as the app unless it is told another.
inline constexpr const char* LauncherPackage = "launcher";
/// The package of the asset pack that holds the shell and the first four episodes.
inline constexpr const char* ShellPackage = "game";

/// The code of every movie package of the game.
LinkedCode GameCode();

}  // namespace pembrin
