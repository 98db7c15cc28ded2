#pragma once

#include <nlohmann/json_fwd.hpp>

#include "runtime/display/DisplayObject.h"

namespace pembrin {

/// The object and all inside it, as the `tree` command shows them. Nameless drawings and groups are left out.
nlohmann::json DescribeTree(DisplayObject& object);

}  // namespace pembrin
