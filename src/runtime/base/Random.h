#pragma once

#include <cstdint>

namespace pembrin {

/// A seedable source that gives the same numbers on every platform (SplitMix64).
class Random {
 public:
  explicit Random(uint64_t seed = 0) : state_(seed) {}

  /// At least 0 and below 1.
  double Next() {
    uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return double((z ^ (z >> 31)) >> 11) * 0x1p-53;
  }
  int Below(int limit) { return int(Next() * limit); }

 private:
  uint64_t state_;
};

}  // namespace pembrin
