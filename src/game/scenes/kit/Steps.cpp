// The steps that happen by themselves as a scene plays.

#include <fmt/core.h>

#include <cmath>

#include "game/Ach/AchMain.h"
#include "game/Bios/BiosMain.h"
#include "game/common/Helpers.h"
#include "game/scenes/kit/SceneKit.h"
#include "runtime/Player.h"
#include "runtime/base/Trace.h"

namespace pembrin {
namespace {

// Where a scene that hands its time to the fail screen keeps the moment of its frame 1.
constexpr const char* StartedAt = "startedAt";

}  // namespace

void UnlockAchievement(Clip& clip, const std::string& id) {
  // A scene may play without an achievement store, and the step then does nothing.
  if (AchMain::instance) AchMain::instance->Unlock(&clip, id);
}

// The controller is asked for when the frame plays, not when the scene is defined, and the action
// is skipped if there is none. The getter is copied into the script, which so needs nothing from
// this SceneScript later.
SceneScript::Script SceneScript::WithController(std::function<void(EpisodeMain&, Clip&)> action) const {
  return [controller = style_.controller, action = std::move(action)](Clip& clip) {
    if (EpisodeMain* main = controller()) action(*main, clip);
  };
}

// Steps that run a script come through here. One that names a label, sound or line may list it in
// the uses as well as capture it, so change both together.
SceneScript& SceneScript::Do(int frame, Script script, Uses uses) {
  scripts_.At(frame, std::move(script), std::move(uses));
  return *this;
}

SceneScript& SceneScript::Tell(int frame, std::function<void(EpisodeMain&, Clip&)> script, Uses uses) {
  return Do(frame, WithController(std::move(script)), std::move(uses));
}

SceneScript& SceneScript::Stops(std::initializer_list<int> frames) {
  scripts_.StopAt(frames);
  return *this;
}

SceneScript& SceneScript::PlayFrom(int frame, const std::string& label) {
  return Do(frame, [label](Clip& clip) { clip.GotoAndPlay(label); }, {.labels = {label}});
}

SceneScript& SceneScript::Leave(int frame) {
  return Stop(frame).Do(frame, [](Clip& clip) { clip.RemoveFromParent(); });
}

SceneScript& SceneScript::Cue(int frame, const std::string& key) {
  return Tell(frame, [key](EpisodeMain& main, Clip&) { main.DriveSub(key); }, {.lines = {key}});
}

SceneScript& SceneScript::Clear(int frame) {
  return Tell(frame, [](EpisodeMain& main, Clip&) { main.DriveSub(""); });
}

SceneScript& SceneScript::RaiseSubtitle(int frame) {
  return Tell(frame, [](EpisodeMain& main, Clip&) { main.RaiseSub(); });
}

SceneScript& SceneScript::SetPath(int frame, const Path& path) {
  // An empty letter registers no step at all, so the controller's path stays as it was.
  if (path.letter.empty()) return *this;
  return Tell(frame, [path](EpisodeMain& main, Clip&) { main.SetPath(path.letter, path.stage); });
}

SceneScript& SceneScript::RecordEnding(int frame, const std::string& code) {
  return Tell(frame, [code](EpisodeMain& main, Clip&) { main.RecordEnding(code); });
}

SceneScript& SceneScript::Unlock(int frame, const std::string& achievement) {
  return Do(frame, [achievement](Clip& clip) { UnlockAchievement(clip, achievement); });
}

SceneScript& SceneScript::SilentBio(int frame, const std::string& bio) {
  return Do(frame, [bio](Clip&) {
    if (BiosMain::instance) BiosMain::instance->SilentUnlock(bio);
  });
}

SceneScript& SceneScript::StartMusic(int frame, const std::string& sound, double volume, const std::string& key,
                                     double startMs, int loops) {
  // Captures by value, because the arguments are references that may be gone by the time the frame
  // plays. With an empty key the sound's own name serves as the key, so a sound "theme" is passed
  // on as "theme" twice.
  const auto start = [=](Clip&) { Helpers::StartMusic(key.empty() ? sound : key, sound, volume, startMs, loops); };
  return Do(frame, start, {.sounds = {sound}});
}

SceneScript& SceneScript::StopMusic(int frame, const std::string& key) {
  return Do(frame, [key](Clip&) { Helpers::StopMusic(key); });
}

SceneScript& SceneScript::StopAllSounds(int frame) {
  return Do(frame, [](Clip&) { Player::Get().sounds.StopAll(); });
}

SceneScript& SceneScript::Fail(int frame, const std::string& failword, const std::string& retryLabel,
                               const std::string& uniqueKey, bool counted, Handed handed) {
  // The reading below needs the moment of frame 1, so handing over the time also registers a step
  // there.
  if (handed == Handed::Time) KeepStartTime(*this);
  return Tell(frame, [=](EpisodeMain& main, Clip& scene) {
    // Stays empty unless the time is asked for and the scene went through its frame 1.
    std::string value;
    // Seconds, to the millisecond, in the shortest form that reads back the same.
    if (const auto seconds = handed == Handed::Time ? SecondsSinceFrameOne(scene) : std::nullopt) {
      value = fmt::format("{}", *seconds);
    }
    main.ShowFail(failword, retryLabel, uniqueKey, counted, value);
  });
}

void KeepStartTime(SceneScript& scene) {
  // Kept as a property of the clip, so the start belongs to the clip that is playing. Playing
  // frame 1 again overwrites it, and the count begins anew.
  scene.Do(1, [](Clip& clip) { clip.SetProperty(StartedAt, fmt::format("{}", Player::Get().ActiveTime())); });
}

std::optional<double> SecondsSinceFrameOne(const Clip& clip) {
  // A scene entered at a label skips its frame 1, and has no time to tell.
  if (clip.Property(StartedAt).empty()) return std::nullopt;
  const double started = std::strtod(clip.Property(StartedAt).c_str(), nullptr);
  // The difference is rounded to a whole millisecond before the division: 13346.1 less 1000.4 is
  // 12345.7, which gives 12346 and then 12.346 seconds.
  return std::round(Player::Get().ActiveTime() - started) / 1000;
}

SceneScript& SceneScript::StopChildren(int frame, const std::vector<std::string>& stops) {
  return Do(frame, [stops](Clip& self) {
    for (const std::string& stop : stops) {
      // "heli@pasted" stops the clip at a label of its own.
      const size_t sign = stop.find('@');
      const std::string path = stop.substr(0, sign);
      Container* at = &self;
      // Walks the dotted path one child at a time. For "car.wheel" (9 characters) the first turn
      // takes "car" and sets from to 4, the second takes "wheel" and sets it to 10, which ends the
      // loop. A child that is not found makes at null and ends it sooner.
      for (size_t from = 0; at && from <= path.size();) {
        const size_t dot = std::min(path.find('.', from), path.size());
        at = at->Child<Container>(std::string_view(path).substr(from, dot - from));
        from = dot + 1;
      }
      // Something that is there but is no clip cannot be stopped either, and is traced like a
      // missing one.
      if (Clip* loop = at ? at->AsClip() : nullptr) {
        if (sign == std::string::npos) {
          loop->Stop();
        } else {
          Helpers::TryGotoAndStop(loop, stop.substr(sign + 1));
        }
      } else {
        Trace("no clip " + path + " to stop");
      }
    }
  });
}

SceneScript& SceneScript::ShowPointer(int frame, bool shown) {
  return Do(frame, [shown](Clip& scene) {
    // Visibility belongs to the stage and would outlast the scene, hence the listener below.
    Player::Get().stage->pointerVisible = shown;
    // However the scene is left, the player gets the pointer back.
    if (!shown) scene.On(Event::RemovedFromStage, "pointer", [] { Player::Get().stage->pointerVisible = true; });
  });
}

SceneScript& SceneScript::Transition(int frame, const std::string& sceneKey) {
  return Stop(frame).Tell(frame, [sceneKey](EpisodeMain& main, Clip&) { main.StartScene(sceneKey); });
}

SceneScript& SceneScript::NextGame(int frame) {
  return Stop(frame).Tell(frame, [](EpisodeMain& main, Clip&) { main.GotoNextGame(); });
}

}  // namespace pembrin
