#pragma once

#include <cstdint>
#include <cstdlib>

namespace pembrin {

/// How far two premultiplied pixels lie apart: the greatest difference of any of their four channels.
inline int ChannelDifference(uint32_t one, uint32_t other) {
  int most = 0;
  for (const int shift : {0, 8, 16, 24}) {
    most = std::max(most, std::abs(int(one >> shift & 255) - int(other >> shift & 255)));
  }
  return most;
}

}  // namespace pembrin
