/*
 * Decodes Ogg Vorbis data from memory with libvorbisfile and adds it to a stereo buffer, pass
 * after pass. Skips are only counted until samples are wanted; `AddTo` then opens the stream if
 * need be, lets `CatchUp` settle the count, and decodes. Once no passes are left it adds nothing,
 * and a sound that fails to open is brought to that same state.
 */
#include "runtime/sound/VorbisStream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace pembrin {

VorbisStream::VorbisStream(std::shared_ptr<const Sound> sound, int passes)
    : sound_(std::move(sound)), passesLeft_(passes) {}

VorbisStream::~VorbisStream() {
  if (file_) ov_clear(file_.get());
}

bool VorbisStream::Open() {
  const auto read = [](void* into, size_t size, size_t count, void* source) {
    auto& self = *static_cast<VorbisStream*>(source);
    const size_t bytes = std::min(size * count, self.sound_->ogg.size() - self.offset_);
    if (bytes > 0) std::memcpy(into, self.sound_->ogg.data() + self.offset_, bytes);
    self.offset_ += bytes;
    return bytes / size;
  };
  const auto seek = [](void* source, ogg_int64_t offset, int whence) {
    auto& self = *static_cast<VorbisStream*>(source);
    const auto size = ogg_int64_t(self.sound_->ogg.size());
    const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_END ? size : ogg_int64_t(self.offset_);
    // Keeps the offset within the data, so that the subtraction in `read` cannot wrap below zero.
    self.offset_ = size_t(std::clamp<ogg_int64_t>(base + offset, 0, size));
    return 0;
  };
  const auto tell = [](void* source) { return long(static_cast<VorbisStream*>(source)->offset_); };
  file_ = std::make_unique<OggVorbis_File>();
  if (ov_open_callbacks(this, file_.get(), nullptr, 0, {read, seek, nullptr, tell}) != 0) file_.reset();
  // Refusing a length of 0 also keeps `CatchUp` from dividing by zero.
  return file_ && ov_pcm_total(file_.get(), -1) > 0;
}

void VorbisStream::CatchUp() {
  const int64_t length = ov_pcm_total(file_.get(), -1), position = ov_pcm_tell(file_.get()) + skipped_;
  // With a length of 100,000, a position of 30,000 and 180,000 skipped, the sum of 210,000 uses up
  // two passes and leads to a seek to 10,000.
  passesLeft_ -= position / length;
  ov_pcm_seek(file_.get(), position % length);
  skipped_ = 0;
}

void VorbisStream::AddTo(std::span<float> out, float gain) {
  if (passesLeft_ > 0 && !file_ && !Open()) passesLeft_ = 0;
  if (passesLeft_ > 0 && skipped_ > 0) CatchUp();
  bool justRewound = false;
  while (passesLeft_ > 0 && out.size() >= 2) {
    float** channels = nullptr;
    const long count = ov_read_float(file_.get(), &channels, int(out.size() / 2), nullptr);
    if (count <= 0) {
      // A count of 0 ends a pass. A second one straight after rewinding means that nothing can be
      // decoded, so all passes are given up, as they are on an error.
      passesLeft_ = count < 0 || justRewound ? 0 : passesLeft_ - 1;
      ov_pcm_seek(file_.get(), 0);
      justRewound = true;
      continue;
    }
    // A mono sound feeds its one channel to both sides.
    const float* right = channels[ov_info(file_.get(), -1)->channels > 1 ? 1 : 0];
    for (long i = 0; i < count; ++i) {
      out[2 * i] += channels[0][i] * gain;
      out[2 * i + 1] += right[i] * gain;
    }
    out = out.subspan(2 * count);
    justRewound = false;
  }
}

}  // namespace pembrin
