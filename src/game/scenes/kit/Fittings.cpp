// The steps of the clips that every episode has: credits, fail screen and map.

#include "game/common/Helpers.h"
#include "game/common/SaveFile.h"
#include "game/scenes/kit/SceneKit.h"
#include "porting/BuildSettings.h"

namespace pembrin {

// Each track becomes a child armed on frame 1, where the panel rests. The setting name is worked
// out here, while the script is written; the address is looked up only when the frame runs.
SceneScript& SceneScript::SoundtrackPanel(const std::string& episodeCode, const std::string& ending,
                                          const std::vector<std::string>& tracks) {
  Stop(1);
  for (const std::string& given : tracks) {
    // `track=setting` names the setting itself.
    const size_t named = given.find('=');
    // Without an "=", `named` is npos and the substring is the whole entry, so a plain track
    // serves both as child name and as the tail of the setting.
    const std::string track = given.substr(0, named);
    // Only a track called exactly "credits" takes the ending. An entry with "=" is used as
    // written, so "credits=abc.x" reads "abc.x" with no ending added.
    const std::string setting = named != std::string::npos
                                    ? given.substr(named + 1)
                                    : episodeCode + "." + track + (track == "credits" ? "-" + ending : "");
    // Captured by copy, because the step runs long after the loop's strings are gone.
    const auto arm = [track, setting](Clip& panel) {
      Helpers::UrlButton(panel.Expect(track), BuildSettings::Get().Address(setting));
    };
    Do(1, arm, {.children = {track}});
  }
  return *this;
}

// The clip rests on frame 1 and on `openFrame`, and its "open" flag remembers which way the next
// tap goes.
SceneScript& SceneScript::SoundtrackToggle(int openFrame) {
  const auto arm = [](Clip& toggle) {
    toggle.On(Event::Click, "toggle", [&toggle] {
      // The flag flips before it is read, so the next line acts on the new state: from off, a tap
      // sets it and plays towards `openFrame`; the tap after that jumps straight to "closed", even
      // halfway through the opening.
      toggle.SetFlag("open", !toggle.Flag("open"));
      toggle.Flag("open") ? toggle.Play() : toggle.GotoAndStop("closed");
    });
  };
  return Stops({1, openFrame}).Do(1, arm, {.labels = {"closed"}});
}

// The figure is asked for when the frame runs, so the text shows the count of that moment and
// changes only when the frame runs again.
SceneScript& SceneScript::Counter(int frame, const std::string& field,
                                  const std::function<int(const EpisodeMain&)>& figure) {
  const auto fill = [field, figure](EpisodeMain& main, Clip& clip) {
    if (auto* text = clip.Expect<TextField>(field)) text->SetText(std::to_string(figure(main)));
  };
  return Tell(frame, fill, {.children = {field}});
}

SceneScript& SceneScript::FailText(int frame, const std::string& child) {
  const auto show = [child](Clip& screen) {
    const std::string& failword = screen.Property("failwordLabel");
    // With no failword the child is not even looked up, and stays on the frame it has.
    if (Clip* texts = failword.empty() ? nullptr : screen.Expect(child)) texts->GotoAndStop(failword);
  };
  return Do(frame, show, {.children = {child}});
}

SceneScript& SceneScript::HandedText(int frame, const std::string& field) {
  const auto fill = [field](EpisodeMain& main, Clip& clip) {
    if (auto* text = clip.Expect<TextField>(field)) text->SetText(main.handed);
  };
  return Tell(frame, fill, {.children = {field}});
}

// The comparison is exact, and a screen shown for another failword simply carries on, so one frame
// can hold a step for each layout.
SceneScript& SceneScript::LayoutFor(int frame, const std::string& failword, const std::string& label) {
  const auto choose = [failword, label](Clip& screen) {
    if (screen.Property("failwordLabel") == failword) screen.GotoAndPlay(label);
  };
  return Do(frame, choose, {.labels = {label}});
}

SceneScript& SceneScript::MapNodes(int frame, const std::string& letter) {
  return Tell(frame, [letter](EpisodeMain& main, Clip& holder) { main.SetupMapButtons(holder, letter); });
}

SceneScript& SceneScript::MapRefresh(int frame) {
  return Tell(frame, [](EpisodeMain& main, Clip&) { main.RefreshMap(); });
}

SceneScript& SceneScript::Collect(int frame, const std::string& collection, bool counted) {
  return Tell(frame, [collection, counted](EpisodeMain& main, Clip& clip) {
    main.SetupCollectible(clip, collection, counted);
  });
}

SceneScript& SceneScript::ShowCollected(int frame, const std::string& name, const std::string& count) {
  const auto show = [name, count](Clip& popUp) {
    const std::string& collected = popUp.Property("collected");
    // Nothing collected shows frame 1; otherwise the property's text is the label to stop on.
    Helpers::TryGotoAndStopInside(&popUp, name, collected.empty() ? FrameRef(1) : FrameRef(collected));
    // Frames count from 1, so a number below that is raised: 0 shows frame 1, and 3 shows frame 3.
    Helpers::TryGotoAndStopInside(&popUp, count, std::max(1, ReadInteger(popUp.Property("count"))));
  };
  return Do(frame, show, {.children = {name, count}});
}

}  // namespace pembrin
