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
  void Start(const std::shared_ptr<FaderSong>& theme) {
    timer_.Start();
    Trace("play " + theme->Song);
    if (!fade1) return Begin(theme);
    fade2 = fade1 == theme ? nullptr : theme;
  }

  void Stop(bool immediate) {
    if (immediate) timer_.Stop();
    fade2 = timer_.Running() ? std::make_shared<FaderSong>("") : nullptr;
    if (!timer_.Running()) Silence();
  }

 private:
  double Volume() const { return fadeVolume * fade1->Volume; }

  void Begin(const std::shared_ptr<FaderSong>& theme) {
    fade1 = theme;
    fadeVolume = 0;
    fade1->channel = Play(fade1->Song, fade1->startAt, 0, Volume());
    fade1->channel->On(Event::SoundComplete, "fader",
                       [this] { fade1->channel = Play(fade1->Song, 0, ManyLoops, Volume()); });
  }

  void Silence() {
    if (fade1) std::exchange(std::exchange(fade1, nullptr)->channel, nullptr)->Stop();
  }

  void HandleFader() {
    if (!fade1 && !fade2) return timer_.Stop();
    fadeVolume = fade2 ? fadeVolume - FadeStep : std::min(fadeVolume + FadeStep, 1.0);
    if (fadeVolume >= 0 && fade1) return fade1->channel->SetVolume(Volume());

    if (fade1) fade1->startAt = fade1->channel->Position();
    Silence();
    fadeVolume = 0;
    if (const auto next = std::exchange(fade2, nullptr); !next->Song.empty()) Begin(next);
  }

  std::shared_ptr<FaderSong> fade1;  // the current theme
  std::shared_ptr<FaderSong> fade2;  // the pending change: a theme, or the stop marker
  double fadeVolume = 0;
  Timer timer_{FadeTickMs, Timer::Endless, [this] { HandleFader(); }};
};

Static<Fader> fader;
Static<std::map<std::string, std::shared_ptr<SoundChannel>>> musics;

void StartKeyed(const std::string& key, const std::string& sound, double startMs, int loops, double volume) {
  if (!musics.Ensure().contains(key)) musics->emplace(key, Play(sound, startMs, loops, volume));
}

}  // namespace

void Helpers::StartFaderMusic(const std::shared_ptr<FaderSong>& theme) { fader.Ensure().Start(theme); }

void Helpers::StopFaderMusic(bool immediate) { fader.Ensure().Stop(immediate); }

void Helpers::StartMusic(const std::string& key, const std::string& sound, double volume, double startMs) {
  StartKeyed(key, sound, startMs, 0, volume);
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
  musics->extract(key).mapped()->Stop();
}

}  // namespace pembrin
