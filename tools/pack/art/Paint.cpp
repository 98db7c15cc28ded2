/*
 * Mixes colours and swaps those in SVG text; Tint combines the two by passing Mixed to Repainted.
 */
#include "pack/art/Paint.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace pembrin::pack {

// Works channel by channel: black to white by 0.5 gives 127.5, rounded to 128, so 0x808080. The
// amount must stay within 0 and 1, or a channel would spill into its neighbours.
uint32_t Mixed(uint32_t from, uint32_t to, double amount) {
  uint32_t mixed = 0;
  for (const int shift : {0, 8, 16}) {
    mixed |= uint32_t(std::lround(std::lerp(double(from >> shift & 255), double(to >> shift & 255), amount))) << shift;
  }
  return mixed;
}

std::string Hex(uint32_t color) { return fmt::format("#{:06x}", color); }

std::string Repainted(const std::string& svg, const std::function<uint32_t(uint32_t)>& exchange) {
  std::string result;
  size_t done = 0;
  for (size_t at = 0; (at = svg.find("\"#", at)) != std::string::npos; at += 2) {
    uint32_t color = 0;
    const char* digits = &svg[at + 2];
    const char* end = std::from_chars(digits, svg.data() + svg.size(), color, 16).ptr;
    if (*end != '"' || (end - digits != 3 && end - digits != 6)) continue;
    // Doubles each digit: 0xabc spreads to 0x0a0b0c, and times 0x11 that is 0xaabbcc.
    if (end - digits == 3) color = ((color & 0xf00) << 8 | (color & 0xf0) << 4 | (color & 0xf)) * 0x11;
    result += svg.substr(done, at + 1 - done) + Hex(exchange(color));
    done = end - svg.data();
  }
  return result + svg.substr(done);
}

std::string Tint::Applied(const std::string& svg) const {
  return amount == 0 ? svg : Repainted(svg, [this](uint32_t each) { return Mixed(each, color, amount); });
}

}  // namespace pembrin::pack
