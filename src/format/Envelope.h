#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace pembrin::format {

inline constexpr const char* PackageExtension = ".movie";

/// Puts a magic number and a CRC in front of a package buffer.
std::vector<uint8_t> Seal(std::span<const uint8_t> buffer);

/// The buffer inside a sealed file, or nothing when the file is cut, corrupted or of another kind.
std::optional<std::span<const uint8_t>> Unseal(std::span<const uint8_t> file);

}  // namespace pembrin::format
