#pragma once

#include "runtime/package/LinkedCode.h"

namespace pembrin {

/// The frame scripts of the episodes in the main package.
void DefineScenes(ClassSet& classes);

}  // namespace pembrin
