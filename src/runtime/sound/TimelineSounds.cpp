/*
 * Turns the frame that a clip entered last into sounds to start and stop. Loops are kept by cue,
 * so one plays on while the frames stay within its span, whereas an effect gets a new channel
 * whenever its first frame is entered.
 */
#include "runtime/sound/TimelineSounds.h"

#include <utility>

#include "runtime/package/Package.h"

namespace pembrin {
namespace {

constexpr int Endlessly = 1'000'000;

}  // namespace

void TimelineSounds::Sync(SoundSystem& system) {
  // Leaves 0 behind, so a second call without a new `Enter` starts no effect twice.
  const int frame = std::exchange(entered_, 0);
  if (frame == 0) return;
  std::erase_if(effects_, [](const auto& channel) { return !channel->Playing(); });
  std::erase_if(loops_, [&](const auto& loop) {
    if (loop.first->span.Contains(frame)) return false;
    loop.second->Stop();
    return true;
  });
  for (const auto& cue : model_.sounds) {
    // After a jump into the middle of a span, a loop starts but an effect does not.
    if (cue.loop ? !cue.span.Contains(frame) || loops_.contains(&cue) : cue.span.first != frame) continue;
    const auto sound = model_.package.GetSound(cue.sound);
    if (cue.loop) {
      loops_[&cue] = system.Play(sound, system.PositionJustStopped(*sound), Endlessly, cue.volume);
    } else {
      effects_.push_back(system.Play(sound, 0, 0, cue.volume));
    }
  }
}

void TimelineSounds::StopAll() {
  for (const auto& [cue, channel] : std::exchange(loops_, {})) channel->Stop();
  for (const auto& channel : std::exchange(effects_, {})) channel->Stop();
}

}  // namespace pembrin
