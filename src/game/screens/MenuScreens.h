/*
 * Declares the functions that register the scripts of the menu's screens.
 */
#pragma once

#include "runtime/package/LinkedCode.h"

namespace pembrin {

void DefineTitleScreen(ClassSet& classes);
void DefineMainMenu(ClassSet& classes);
void DefineOptionsScreen(ClassSet& classes);

}  // namespace pembrin
