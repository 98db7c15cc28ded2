#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace pembrin {

/// A sound of a package's library: Ogg Vorbis at 44,100 Hz.
struct Sound {
  std::string_view name;
  std::span<const uint8_t> ogg;
  double milliseconds = 0;
};

}  // namespace pembrin
