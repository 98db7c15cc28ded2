#pragma once

#include <string_view>

#include "format/Geometry.h"

namespace tinyxml2 {
class XMLElement;
}  // namespace tinyxml2

namespace pembrin::pack {

/// The box around a clip path's shapes, in its own coordinates, or `nullopt` where a shape is beyond reckoning here
/// (an arc, a transformed shape, bounding-box units): then it is taken to hide nothing.
std::optional<Rect> ClipBoxOf(const tinyxml2::XMLElement& clipPath);

}  // namespace pembrin::pack
