#pragma once

#include <optional>
#include <string_view>

namespace pembrin::pack {

/// The value of a number, or of a sum with + - * / and brackets.
std::optional<double> EvaluateSum(std::string_view text);

}  // namespace pembrin::pack
