#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <span>

#include "runtime/package/Sound.h"

namespace pembrin {

class VorbisStream;

/// Makes the samples that a sound device plays. Only `Render` is called from the device's thread.
class Mixer {
 public:
  static constexpr int SampleRate = 44100;

  Mixer();
  ~Mixer();

  void Start(uint64_t voice, std::shared_ptr<const Sound> sound, double startMs, int passes, double volume);
  void SetVolume(uint64_t voice, double volume);
  void Stop(uint64_t voice);
  void SetMasterVolume(double volume);

  /// Fills `out` with stereo samples, left first, all between -1 and 1.
  void Render(std::span<float> out);

 private:
  struct Voice {
    std::unique_ptr<VorbisStream> stream;
    float volume;
  };

  std::mutex mutex_;
  std::map<uint64_t, Voice> voices_;
  float master_ = 1;
};

}  // namespace pembrin
