#pragma once

#include "runtime/package/LinkedCode.h"

namespace pembrin {

/// The achievements screen and its pop-up.
void DefineAchievementsScreen(ClassSet& classes);
/// The bios screen, its pop-up and the unlockers.
void DefineBiosScreen(ClassSet& classes);

}  // namespace pembrin
