#pragma once

#include "runtime/base/Clock.h"
#include "runtime/base/EventDispatcher.h"
#include "runtime/package/Sound.h"

namespace pembrin {

class Mixer;
class SoundSystem;

/// One playing of a sound. Its position and its end follow the clock, whether or not there is a sound device.
/// It receives Event::SoundComplete when it has played to its end, but not when it is stopped.
class SoundChannel : public EventDispatcher {
 public:
  const std::shared_ptr<const Sound>& GetSound() const { return sound_; }
  bool Playing() const { return system_ != nullptr; }
  /// In milliseconds from the start of the sound; it stays where it was when the channel stopped.
  double Position() const;
  double Volume() const { return volume_; }
  void SetVolume(double volume);
  void Stop();

 private:
  friend class SoundSystem;

  SoundSystem* system_ = nullptr;  ///< while it plays
  uint64_t id_ = 0;
  std::shared_ptr<const Sound> sound_;
  double origin_ = 0;  ///< the time at which position 0 was, or would have been
  double finalPosition_ = 0;
  double volume_ = 1;
  Clock::Appointment end_;
};

class SoundSystem {
 public:
  /// `mixer` is null when there is no sound device.
  SoundSystem(Clock& clock, std::shared_ptr<Mixer> mixer) : clock_(clock), mixer_(std::move(mixer)) {}
  SoundSystem(const SoundSystem&) = delete;
  ~SoundSystem() { StopAll(); }

  /// A loop count of 0 plays the sound once, as does 1. The channel plays on even if nobody keeps it.
  std::shared_ptr<SoundChannel> Play(std::shared_ptr<const Sound> sound, double startMs = 0, int loops = 0,
                                     double volume = 1);
  void StopAll();
  double GlobalVolume() const { return globalVolume_; }
  void SetGlobalVolume(double volume);
  /// Those that play, oldest first.
  const std::vector<std::shared_ptr<SoundChannel>>& Channels() const { return channels_; }

  /// Where a sound stood that was stopped at this very moment, or 0. It lets a scene take over the last one's music.
  double PositionJustStopped(const Sound& sound) const;

 private:
  friend class SoundChannel;

  Clock& clock_;
  std::shared_ptr<Mixer> mixer_;
  std::vector<std::shared_ptr<SoundChannel>> channels_;
  uint64_t lastId_ = 0;
  double globalVolume_ = 1;
  double lastStopTime_ = 0;
  std::map<const Sound*, double> justStopped_;
};

}  // namespace pembrin
