#pragma once

#include <cstdint>
#include <span>

namespace pembrin {

/// Whether a package buffer is well formed, and all its indices, frames and numbers are such that playing it is safe.
bool IsSoundPackage(std::span<const uint8_t> buffer);

}  // namespace pembrin
