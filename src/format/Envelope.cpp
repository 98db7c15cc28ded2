/*
 * Seals a package buffer behind an eight-byte header, four fixed letters and then the buffer's
 * CRC-32 with its high byte first, and opens it by building the same header again and comparing.
 */
#include "format/Envelope.h"

#include <zlib.h>

#include <algorithm>
#include <array>

namespace pembrin::format {
namespace {

// Eight bytes, which keeps the buffer behind them aligned for reading in place.
using Header = std::array<uint8_t, 8>;

Header HeaderOf(std::span<const uint8_t> buffer) {
  const auto crc = crc32_z(0, buffer.data(), buffer.size());
  return {'P', 'M', 'B', '1', uint8_t(crc >> 24), uint8_t(crc >> 16), uint8_t(crc >> 8), uint8_t(crc)};
}

}  // namespace

std::vector<uint8_t> Seal(std::span<const uint8_t> buffer) {
  std::vector<uint8_t> file(sizeof(Header) + buffer.size());
  std::ranges::copy(buffer, std::ranges::copy(HeaderOf(buffer), file.begin()).out);
  return file;
}

std::optional<std::span<const uint8_t>> Unseal(std::span<const uint8_t> file) {
  if (file.size() <= sizeof(Header)) return std::nullopt;
  const auto buffer = file.subspan(sizeof(Header));
  if (!std::ranges::equal(HeaderOf(buffer), file.first(sizeof(Header)))) return std::nullopt;
  // A view into `file`, not a copy, so it holds only as long as the caller keeps those bytes.
  return buffer;
}

}  // namespace pembrin::format
