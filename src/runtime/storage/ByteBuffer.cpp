/*
 * Stores strings behind a two-byte length and packs or unpacks the whole buffer with zlib. Writing
 * appends at the end, while reading moves `position_` on from the front. `Deflate` and `Inflate`
 * replace the whole object, so the read position is 0 again afterwards.
 */
#include "runtime/storage/ByteBuffer.h"

#include <zlib.h>

namespace pembrin {
namespace {

// A negative window size tells zlib to use no header or checksum, so both directions must pass it.
constexpr int RawStream = -MAX_WBITS;

}  // namespace

bool ByteBuffer::WriteString(std::string_view text) {
  if (text.size() > 0xffff) return false;
  // A text of 300 bytes gets the length bytes 1 and 44.
  bytes_.push_back(uint8_t(text.size() >> 8));
  bytes_.push_back(uint8_t(text.size()));
  bytes_.insert(bytes_.end(), text.begin(), text.end());
  return true;
}

std::optional<std::string> ByteBuffer::ReadString() {
  if (bytes_.size() - position_ < 2) return std::nullopt;
  const size_t length = bytes_[position_] << 8 | bytes_[position_ + 1];
  // A failed read leaves the position where it was.
  if (bytes_.size() - position_ - 2 < length) return std::nullopt;
  const auto* begin = bytes_.data() + position_ + 2;
  position_ += 2 + length;
  return std::string(begin, begin + length);
}

void ByteBuffer::Deflate() {
  z_stream stream{};
  deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, RawStream, 8, Z_DEFAULT_STRATEGY);
  // The bound is large enough for a single `deflate` call to finish the stream.
  Bytes packed(deflateBound(&stream, bytes_.size()));
  stream.next_in = bytes_.data();
  stream.avail_in = uInt(bytes_.size());
  stream.next_out = packed.data();
  stream.avail_out = uInt(packed.size());
  deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  *this = ByteBuffer(std::move(packed));
}

bool ByteBuffer::Inflate() {
  z_stream stream{};
  inflateInit2(&stream, RawStream);
  stream.next_in = bytes_.data();
  stream.avail_in = uInt(bytes_.size());
  Bytes plain;
  int status = Z_OK;
  // The output doubles from 4096 bytes up to 4 MiB. A stream that has not ended by then leaves the
  // loop with `Z_OK`, which counts as failure below.
  while (status == Z_OK && plain.size() < MostInflatedBytes) {
    plain.resize(std::max<size_t>(4096, plain.size() * 2));
    // Resizing may move the bytes, so the output pointer is worked out anew each round.
    stream.next_out = plain.data() + stream.total_out;
    stream.avail_out = uInt(plain.size() - stream.total_out);
    status = inflate(&stream, Z_NO_FLUSH);
  }
  plain.resize(status == Z_STREAM_END ? stream.total_out : 0);
  inflateEnd(&stream);
  *this = ByteBuffer(std::move(plain));
  return status == Z_STREAM_END;
}

}  // namespace pembrin
