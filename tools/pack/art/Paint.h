#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace pembrin::pack {

inline constexpr uint32_t Ink = 0x25203a;
inline constexpr uint32_t Paper = 0xfbf1dc;

/// `amount` of the way from one colour to the other.
uint32_t Mixed(uint32_t from, uint32_t to, double amount);
std::string Hex(uint32_t color);
/// The SVG with each of its colours, written as "#rgb" or "#rrggbb", exchanged.
std::string Repainted(const std::string& svg, const std::function<uint32_t(uint32_t)>& exchange);

/// Mixes one colour into all the colours of a picture.
struct Tint {
  uint32_t color = 0;
  double amount = 0;

  std::string Applied(const std::string& svg) const;
};

}  // namespace pembrin::pack
