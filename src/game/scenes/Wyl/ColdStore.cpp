// The Cold Store's scene code: the stand-off of path d, where Pembrin and Tamsin each pick a thing, and the telephone
// on the ice, whose two numbers answer only a player whose airship endings give them a reason to.

#include <array>
#include <map>

#include "game/Wyl/WylMain.h"
#include "game/Yev/YevMain.h"
#include "game/common/Helpers.h"
#include "game/scenes/Wyl/WylScenes.h"
#include "runtime/base/Trace.h"
#include "runtime/text/TextField.h"

namespace pembrin {
namespace {

using Arguments = std::vector<std::string>;

constexpr std::string_view PickAction = "pick";

/// One of the two who pick: the text field that shows the pick, and the two buttons with the word that each picks.
struct Picker {
  const char* field;
  std::array<std::array<const char*, 2>, 2> buttons;
};

// His word always comes first in the scene key that the two picks make.
constexpr std::array<Picker, 2> Pickers{{{"pembrin", {{{"grenade", "Grenade"}, {"sniper", "Sniper"}}}},
                                         {"ellie", {{{"crossbow", "Crossbow"}, {"taser", "Taser"}}}}}};

void ShowPick(Clip& scene, const Picker& picker, const std::string& word) {
  if (auto* field = scene.Child<TextField>(picker.field)) field->SetText(word);
}

// `code: [standoff, scene key, ...]` on the choice frame: a pick replaces the other of its pair, and the second of the
// two picks starts their scene, "Wyl" and his word and hers, if it is one of those named.
void AddStandoff(SceneCodeBook& book) {
  book["standoff"] = [](SceneScript& scene, int frame, const Arguments& pairs) {
    ClipScripts::Uses uses;
    for (const Picker& picker : Pickers) {
      for (const auto& [button, word] : picker.buttons) uses.children.emplace_back(button);
    }
    const auto arm = [pairs](Clip& clip) {
      const auto picks = std::make_shared<std::array<std::string, Pickers.size()>>();
      for (size_t side = 0; side < Pickers.size(); ++side) {
        const Picker& picker = Pickers[side];
        ShowPick(clip, picker, "");
        for (size_t at = 0; at < picker.buttons.size(); ++at) {
          Clip* button = clip.Expect(picker.buttons[at][0]);
          if (!button) continue;
          Helpers::CreateButton(button);
          button->On(Event::Click, PickAction, clip.weak_from_this(), [&clip, pairs, picks, side, at] {
            const Picker& mine = Pickers[side];
            Helpers::MarkSelected(clip.Child(mine.buttons[at][0]), true);
            Helpers::MarkSelected(clip.Child(mine.buttons[1 - at][0]), false);
            (*picks)[side] = mine.buttons[at][1];
            ShowPick(clip, mine, (*picks)[side]);
            if (std::ranges::any_of(*picks, &std::string::empty)) return;
            const std::string key = "Wyl" + (*picks)[0] + (*picks)[1];
            if (std::ranges::find(pairs, key) == pairs.end()) return Trace("the stand-off names no scene " + key);
            if (WylMain* main = WylMain::instance.Shared().get()) main->StartScene(key);
          });
        }
      }
    };
    scene.Do(frame, arm, std::move(uses));
  };
}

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

void AddWylCode(SceneCodeBook& book) {
  AddStandoff(book);
  AddTelephone(book);
}

}  // namespace pembrin
