// The Cold Store's scene code: the telephone on the ice, whose two numbers answer only a player whose airship endings
// give them a reason to.

#include <map>

#include "game/Wyl/WylMain.h"
#include "game/Yev/YevMain.h"
#include "game/common/Helpers.h"
#include "game/scenes/Wyl/WylScenes.h"
#include "runtime/base/Trace.h"

namespace pembrin {
namespace {

using Arguments = std::vector<std::string>;

constexpr std::string_view PickAction = "pick";

/// The airship's path stages of which any one lets a number of the telephone answer, by its button.
using Answering = std::map<std::string, std::vector<std::pair<std::string, int>>, std::less<>>;

// The Finders Keepers ring back their Head Keeper; the Rates Office those who brought it the ledger or Dame Honoria.
const Answering& AnsweringStages() {
  static const Answering stages{{"morvash", {{"c", 10}, {"c", 11}}}, {"govt", {{"a", 9}, {"c", 9}, {"c", 11}}}};
  return stages;
}

// Without an airship at all, as when the Cold Store plays by itself, every number answers.
bool Answers(const std::string& button) {
  const YevMain* airship = YevMain::instance.Shared().get();
  if (!airship) return true;
  const auto stages = AnsweringStages().find(button);
  return stages != AnsweringStages().end() && std::ranges::any_of(stages->second, [airship](const auto& stage) {
           return airship->HasPath(stage.first, stage.second);
         });
}

// `code: [assist, button, scene key, ...]` on the telephone's choice frame: a number that answers goes to "up" and
// starts its scene at a tap; one that does not keeps the locked look of its art, and takes no tap.
void AddTelephone(SceneCodeBook& book) {
  book["assist"] = [](SceneScript& scene, int frame, const Arguments& numbers) {
    ClipScripts::Uses uses;
    for (size_t at = 0; at + 1 < numbers.size(); at += 2) uses.children.push_back(numbers[at]);
    const auto arm = [numbers](Clip& clip) {
      for (size_t at = 0; at + 1 < numbers.size(); at += 2) {
        Clip* button = Answers(numbers[at]) ? clip.Expect(numbers[at]) : nullptr;
        if (!button) continue;
        Helpers::TryGotoAndStop(button, "up");
        Helpers::CreateButton(button);
        button->On(Event::Click, PickAction, clip.weak_from_this(), [key = numbers[at + 1]] {
          if (WylMain* main = WylMain::instance.Shared().get()) main->StartScene(key);
        });
      }
    };
    scene.Do(frame, arm, std::move(uses));
  };
}

}  // namespace

void AddWylCode(SceneCodeBook& book) { AddTelephone(book); }

}  // namespace pembrin
