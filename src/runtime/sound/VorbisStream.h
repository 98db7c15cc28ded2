#pragma once

#include <memory>

#include "runtime/package/Sound.h"

struct OggVorbis_File;

namespace pembrin {

/// Decodes a sound as it plays. One that cannot be decoded is silent.
class VorbisStream {
 public:
  VorbisStream(std::shared_ptr<const Sound> sound, int passes);
  VorbisStream(const VorbisStream&) = delete;
  ~VorbisStream();

  /// Moves on without decoding, so a muted game costs next to nothing.
  void Skip(int64_t samples) { skipped_ += samples; }
  /// Adds the next samples to a stereo buffer.
  void AddTo(std::span<float> out, float gain);

 private:
  bool Open();
  void CatchUp();

  std::shared_ptr<const Sound> sound_;
  std::unique_ptr<OggVorbis_File> file_;  ///< opened at the first samples, on the device's thread
  size_t offset_ = 0;                     ///< in the encoded bytes
  int64_t passesLeft_;
  int64_t skipped_ = 0;
};

}  // namespace pembrin
