#pragma once

#include <optional>

#include "runtime/base/Bytes.h"

namespace pembrin {

/// Bytes with a read position, for length-prefixed strings and raw DEFLATE.
class ByteBuffer {
 public:
  /// Data that inflates beyond this is damaged data.
  static constexpr size_t MostInflatedBytes = 4 << 20;

  ByteBuffer() = default;
  explicit ByteBuffer(Bytes bytes) : bytes_(std::move(bytes)) {}

  const Bytes& Data() const { return bytes_; }

  /// Appends a 16-bit big-endian length and the text. A text too long for that is refused.
  bool WriteString(std::string_view text);
  /// The next string; nothing at the end of the data, or when the data ends inside the string.
  std::optional<std::string> ReadString();

  void Deflate();
  /// Empties the buffer and gives false unless it holds one whole DEFLATE stream.
  bool Inflate();

 private:
  Bytes bytes_;
  size_t position_ = 0;
};

}  // namespace pembrin
