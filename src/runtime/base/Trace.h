#pragma once

#include <string_view>

namespace pembrin {

/// Writes one line to the diagnostic output of the running player.
void Trace(std::string_view line);

}  // namespace pembrin
