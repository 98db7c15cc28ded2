#pragma once

#include <bit>
#include <string>

#include "format/Geometry.h"

namespace pembrin {

/// A 64-bit summary by which the painter tells whether something looks as it did.
struct Digest {
  Digest& Mix(uint64_t bits) {
    value = (value ^ bits) * 0x9e3779b97f4a7c15;
    value ^= value >> 29;
    value *= 0xbf58476d1ce4e5b9;
    value ^= value >> 32;
    return *this;
  }
  Digest& Add(double number) { return Mix(std::bit_cast<uint64_t>(number)); }
  Digest& Add(const std::string& text) { return Mix(std::hash<std::string>()(text)); }
  Digest& Add(const Rect& r) { return Add(r.x).Add(r.y).Add(r.width).Add(r.height); }
  Digest& Add(const Matrix& m) { return Add(m.a).Add(m.b).Add(m.c).Add(m.d).Add(m.tx).Add(m.ty); }

  uint64_t value = 1;
};

}  // namespace pembrin
