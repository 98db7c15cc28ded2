// The airship fail screen's retry on release, and its ticklish word.

#include "game/scenes/Yev/FailGags.h"

#include "game/Yev/YevMain.h"
#include "runtime/base/Trace.h"

namespace pembrin {
namespace {

constexpr std::string_view Action = "scene action";

}  // namespace

void AddYevFailCode(SceneCodeBook& book) {
  // `[retry-on-release, retryButton]`: the retry counts a release over the button, wherever the press began, so a
  // finger that lands beside it and slides on still retries. It starts the screen's `lastLabel`, read when it is
  // released, or the key given after the button: `[retry-on-release, retryButton, YevHallwayRun]`.
  book["retry-on-release"] = [](SceneScript& screen, int frame, const std::vector<std::string>& arguments) {
    const std::string child = arguments.empty() ? "retryButton" : arguments[0];
    const std::string key = arguments.size() > 1 ? arguments[1] : "";
    screen.Button(frame, child).On(frame, child, Event::MouseUp, [key](Clip& owner) {
      Trace("heh");
      if (YevMain::instance) YevMain::instance->StartScene(key.empty() ? owner.Property("lastLabel") : key);
    });
  };
  // `[roll-over, rover]`: the first time the pointer rolls over the child, or a finger touches it, it plays on, once
  // for the life of the clip.
  book["roll-over"] = [](SceneScript& text, int frame, const std::vector<std::string>& arguments) {
    const std::string child = arguments.empty() ? "rover" : arguments[0];
    text.Do(frame,
            [child](Clip& owner) {
              Clip* word = owner.Expect(child);
              if (!word) return;
              const auto brushed = [word] {
                word->Off(Event::RollOver, Action);
                word->Off(Event::MouseDown, Action);
                word->Play();
              };
              word->On(Event::RollOver, Action, owner.weak_from_this(), brushed);
              word->On(Event::MouseDown, Action, owner.weak_from_this(), brushed);
            },
            {.children = {child}});
  };
}

}  // namespace pembrin
