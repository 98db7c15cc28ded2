/*
 * Plays music in two independent ways. The fader holds one current theme and one pending change,
 * and its timer lowers the first to silence before the second begins. Keyed sounds sit in a map,
 * start at their given volume and stay there until they are stopped by key.
 */
#include "game/common/Helpers.h"
#include "runtime/Player.h"
#include "runtime/base/Static.h"
#include "runtime/base/Timer.h"
#include "runtime/base/Trace.h"

namespace pembrin {
namespace {

constexpr int ManyLoops = 1000;
constexpr double FadeStep = 1.0 / 24, FadeTickMs = 1000.0 / 24;

// A sound class that is missing gives a channel that has already ended.
std::shared_ptr<SoundChannel> Play(const std::string& sound, double startMs, int loops, double volume) {
  Player& player = Player::Get();
  if (auto found = player.domain->FindSound(sound)) return player.sounds.Play(std::move(found), startMs, loops, volume);
  Trace("couldn't find the sound " + sound);
  return std::make_shared<SoundChannel>();
}

class Fader {
 public:
  // With nothing playing, the theme begins at once from silence; otherwise it waits as the pending
  // change. Asking for the current theme again cancels whatever was pending, so a theme that was
  // fading out rises again from its present volume.
  void Start(const std::shared_ptr<FaderSong>& theme) {
    timer_.Start();
    Trace("play " + theme->Song);
    if (!fade1_) return Begin(theme);
    fade2_ = fade1_ == theme ? nullptr : theme;
  }

  // An immediate stop halts the timer first, which leads to the silent branch. It does not update
  // `startAt`, so the theme would next resume from its last completed fade-out.
  void Stop(bool immediate) {
    if (immediate) timer_.Stop();
    fade2_ = timer_.Running() ? std::make_shared<FaderSong>("") : nullptr;
    if (!timer_.Running()) Silence();
  }

 private:
  double Volume() const { return fadeVolume_ * fade1_->Volume; }

  // The theme and the zero volume must be set before Play, because Volume() reads both. The first
  // channel plays once from `startAt`; when it completes, a looped one takes over from the
  // beginning.
  void Begin(const std::shared_ptr<FaderSong>& theme) {
    fade1_ = theme;
    fadeVolume_ = 0;
    fade1_->channel = Play(fade1_->Song, fade1_->startAt, 0, Volume());
    fade1_->channel->On(Event::SoundComplete, "fader",
                        [this] { fade1_->channel = Play(fade1_->Song, 0, ManyLoops, Volume()); });
  }

  void Silence() {
    // Both the fader and the theme let go of the channel before it is stopped.
    if (fade1_) std::exchange(std::exchange(fade1_, nullptr)->channel, nullptr)->Stop();
  }

  void HandleFader() {
    if (!fade1_ && !fade2_) return timer_.Stop();
    // A full rise takes 24 ticks, about a second.
    fadeVolume_ = fade2_ ? fadeVolume_ - FadeStep : std::min(fadeVolume_ + FadeStep, 1.0);
    if (fadeVolume_ >= 0 && fade1_) return fade1_->channel->SetVolume(Volume());

    // Only a pending change leads here: without one the volume cannot fall below zero, and two
    // null themes have already returned. `next` is therefore never null. The position is read
    // before Silence drops the channel.
    if (fade1_) fade1_->startAt = fade1_->channel->Position();
    Silence();
    fadeVolume_ = 0;
    if (const auto next = std::exchange(fade2_, nullptr); !next->Song.empty()) Begin(next);
  }

  std::shared_ptr<FaderSong> fade1_;  // the current theme
  std::shared_ptr<FaderSong> fade2_;  // the pending change: a theme, or the stop marker
  double fadeVolume_ = 0;
  Timer timer_{FadeTickMs, Timer::Endless, [this] { HandleFader(); }};
};

Static<Fader> fader;
Static<std::map<std::string, std::shared_ptr<SoundChannel>>> musics;

void StartKeyed(const std::string& key, const std::string& sound, double startMs, int loops, double volume) {
  // The key is checked before Play runs; otherwise a repeated start would sound on a channel that
  // no key could stop.
  if (!musics.Ensure().contains(key)) musics->emplace(key, Play(sound, startMs, loops, volume));
}

}  // namespace

void Helpers::StartFaderMusic(const std::shared_ptr<FaderSong>& theme) { fader.Ensure().Start(theme); }

void Helpers::StopFaderMusic(bool immediate) { fader.Ensure().Stop(immediate); }

void Helpers::StartMusic(const std::string& key, const std::string& sound, double volume, double startMs, int loops) {
  StartKeyed(key, sound, startMs, loops, volume);
}

void Helpers::StartLoopedMusic(const std::string& key, const std::string& sound, double volume) {
  StartKeyed(key, sound, 0, ManyLoops, volume);
}

void Helpers::SetVolume(const std::string& key, double volume) {
  if (!musics.Ensure().contains(key)) return Trace("No " + key + " to set volume for");
  musics->at(key)->SetVolume(volume);
}

void Helpers::StopMusic(const std::string& key) {
  if (!musics.Ensure().contains(key)) return Trace("No " + key + " to stop");
  Trace("Stopped " + key);
  // The entry leaves the map first, so the key is free by the time the channel stops.
  musics->extract(key).mapped()->Stop();
}

}  // namespace pembrin
