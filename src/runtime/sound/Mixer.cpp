/*
 * Sums the samples of the voices that play into one stereo buffer for the sound device. Control
 * calls and the device's thread meet in one map of voices, so each method that touches the map or
 * the master volume holds the mutex. A voice that has played out stays in the map, adding nothing,
 * until `Stop` erases it.
 */
#include "runtime/sound/Mixer.h"

#include <algorithm>
#include <cmath>

#include "runtime/sound/VorbisStream.h"

namespace pembrin {
namespace {

// Leaves ordinary levels alone and bends louder ones towards full scale, so that no pile of sounds clips.
float Limited(float sample) {
  constexpr float Knee = 0.7F, Room = 0.99F - Knee;
  // A sample of 1.5 has an excess of 0.8 and comes out near 0.988.
  const float excess = std::abs(sample) - Knee;
  return excess <= 0 ? sample : std::copysign(Knee + Room * std::tanh(excess / Room), sample);
}

}  // namespace

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

void Mixer::Start(uint64_t voice, std::shared_ptr<const Sound> sound, double startMs, int passes, double volume) {
  auto stream = std::make_unique<VorbisStream>(std::move(sound), passes);
  // 500 ms become 22050 stereo pairs. The stream is prepared before the lock is taken, so the
  // device's thread waits only for the change to the map.
  stream->Skip(int64_t(startMs * SampleRate / 1000));
  const std::lock_guard lock(mutex_);
  voices_[voice] = {std::move(stream), float(volume)};
}

void Mixer::SetVolume(uint64_t voice, double volume) {
  const std::lock_guard lock(mutex_);
  if (const auto found = voices_.find(voice); found != voices_.end()) found->second.volume = float(volume);
}

void Mixer::Stop(uint64_t voice) {
  const std::lock_guard lock(mutex_);
  voices_.erase(voice);
}

void Mixer::SetMasterVolume(double volume) {
  const std::lock_guard lock(mutex_);
  master_ = float(volume);
}

void Mixer::Render(std::span<float> out) {
  std::ranges::fill(out, 0.0F);
  const std::lock_guard lock(mutex_);
  for (auto& [id, voice] : voices_) {
    const float gain = voice.volume * master_;
    // A muted voice still moves on, so it comes back at the right place. The buffer holds two
    // floats for each step in time, hence the half.
    gain > 0 ? voice.stream->AddTo(out, gain) : voice.stream->Skip(int64_t(out.size() / 2));
  }
  if (master_ > 0) std::ranges::transform(out, out.begin(), Limited);
}

}  // namespace pembrin
