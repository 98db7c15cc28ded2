#pragma once

#include "runtime/Player.h"

namespace pembrin {

/// Finds a target such as "{menu_MainMenu}.bgs.prevbg[1]" below `root`, or gives null (see docs/drive.md).
/// Throws std::invalid_argument when the text is no target.
DisplayObject* FindTarget(Container& root, std::string_view target);

/// A point of the stage at which the object, or something inside it, is hit: the nearest to its middle.
std::optional<Point> FindTapPoint(const Player& player, DisplayObject& object);

}  // namespace pembrin
