/*
 * Times the playing channels by the clock and passes starts, stops and volume changes on to the
 * mixer if there is one. A channel plays while its `system_` is set, and a caller and the
 * appointment made in `Play` both end it through `Stop`. The system's list shares ownership of a
 * channel until then.
 */
#include "runtime/sound/SoundSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/sound/Mixer.h"

namespace pembrin {

double SoundChannel::Position() const {
  // A sound of 2000 ms started at 500 has its origin 500 ms before that moment; 1800 ms later the
  // difference is 2300 and the position 300.
  return system_ ? std::fmod(system_->clock_.Now() - origin_, sound_->milliseconds) : finalPosition_;
}

void SoundChannel::SetVolume(double volume) {
  volume_ = volume;
  if (system_ && system_->mixer_) system_->mixer_->SetVolume(id_, volume);
}

void SoundChannel::Stop() {
  if (!system_) return;
  finalPosition_ = Position();
  end_.reset();
  SoundSystem& system = *std::exchange(system_, nullptr);
  if (system.mixer_) system.mixer_->Stop(id_);
  // Stops at the same clock time share one map; the first stop at another time clears the older
  // positions.
  if (std::exchange(system.lastStopTime_, system.clock_.Now()) != system.clock_.Now()) system.justStopped_.clear();
  system.justStopped_[sound_.get()] = finalPosition_;
  // Last, because it may free this channel.
  system.channels_.erase(std::ranges::find(system.channels_, this, &std::shared_ptr<SoundChannel>::get));
}

std::shared_ptr<SoundChannel> SoundSystem::Play(std::shared_ptr<const Sound> sound, double startMs, int loops,
                                                double volume) {
  const int passes = std::max(loops, 1);
  const double length = sound->milliseconds;
  startMs = std::clamp(startMs, 0.0, length);
  auto channel = std::make_shared<SoundChannel>();
  channel->system_ = this;
  channel->id_ = ++lastId_;
  channel->sound_ = sound;
  channel->origin_ = clock_.Now() - startMs;
  channel->volume_ = volume;
  // Three passes of 2000 ms begun at 500 end 5500 ms from now, since the part left out counts
  // towards the first pass.
  channel->end_ = clock_.At(channel->origin_ + passes * length, [weak = std::weak_ptr(channel), length] {
    // This reference keeps the channel alive once `Stop` has taken it off the list, so the lines
    // below still have an object to work on.
    const auto ended = weak.lock();
    ended->Stop();
    // Replaces the position that `Stop` stored, which wraps to about 0 at the end of a pass.
    ended->finalPosition_ = length;
    Event complete(Event::SoundComplete);
    ended->Dispatch(complete);
  });
  if (mixer_) mixer_->Start(channel->id_, std::move(sound), startMs, passes, volume);
  channels_.push_back(channel);
  return channel;
}

void SoundSystem::StopAll() {
  while (!channels_.empty()) channels_.back()->Stop();
}

void SoundSystem::SetGlobalVolume(double volume) {
  globalVolume_ = volume;
  if (mixer_) mixer_->SetMasterVolume(volume);
}

double SoundSystem::PositionJustStopped(const Sound& sound) const {
  const auto found = justStopped_.find(&sound);
  return found != justStopped_.end() && lastStopTime_ == clock_.Now() ? found->second : 0;
}

}  // namespace pembrin
