// The airship's scene code. The side quest runs on one number, the controller's `goronStage`: a key in path b's vent,
// a prisoner freed on the leap, a flash drive, the code shown in the final room, the keypad in path a's ladder rooms,
// and the payoff on path c's hallway run. Besides it: the dialogue wheel, a scene's flags and the dossier pages.

#include <array>
#include <charconv>

#include "game/Yev/YevMain.h"
#include "game/scenes/EpisodeClasses.h"
#include "game/scenes/Yev/YevScenes.h"

namespace pembrin {
namespace {

using Arguments = std::vector<std::string>;

// One key for the quest's listeners, so that arming a control again replaces its listener.
constexpr std::string_view QuestAction = "quest";
constexpr const char* Keypad = "YevKeypad";
// A dossier page shows the picture of the last path of its episode: b, a or c.
constexpr std::array<const char*, 3> DossierPictures{"path-b", "path-a", "path-c"};

std::string At(const Arguments& arguments, size_t index) {
  return index < arguments.size() ? arguments[index] : std::string();
}

/// A whole number, or nothing.
std::optional<int> NumberIn(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// A frame by its number, or by its label.
FrameRef FrameIn(const std::string& text) {
  if (const auto number = NumberIn(text)) return *number;
  return text;
}

ClipScripts::Uses UsesFrame(const std::string& text) {
  if (NumberIn(text) || text.empty()) return {};
  return {.labels = {text}};
}

YevMain* Airship() { return YevMain::instance.Shared().get(); }

/// The side-quest stage; null while there is no controller.
const int* QuestStage() {
  const YevMain* main = Airship();
  return main ? &main->goronStage : nullptr;
}

void SetQuestStage(int stage) {
  if (YevMain* main = Airship()) main->SetBiggoronStage(stage);
}

/// The nearest clip around this one with that label: a clip that stands before the camera lies in a layer of its
/// scene, not in the scene itself.
Clip* HostWith(const Clip& clip, const std::string& label) {
  for (Container* above = clip.Parent(); above; above = above->Parent()) {
    Clip* host = above->AsClip();
    if (host && host->Model().FrameOf(label)) return host;
  }
  return nullptr;
}

/// A tap on the child, once, until the clip arms it again.
void ArmOnce(Clip& clip, const std::string& child, std::function<void(Clip&)> action) {
  Clip* control = clip.Expect(child);
  if (!control) return;
  control->On(Event::Click, QuestAction, clip.weak_from_this(), [&clip, control, action = std::move(action)] {
    control->Off(Event::Click, QuestAction);
    action(clip);
  });
}

void AddSideQuest(SceneCodeBook& book) {
  // `quest-key` on the key's frame 1: gone for good once taken; before that a tap takes it and plays it on.
  book["quest-key"] = [](SceneScript& key, int frame, const Arguments&) {
    key.Stop(frame).Do(frame, [](Clip& clip) {
      const int* stage = QuestStage();
      if (!stage) return;
      if (*stage > YevMain::BiggoronNotStarted) return clip.RemoveFromParent();
      clip.On(Event::Click, QuestAction, [&clip] {
        clip.Off(Event::Click, QuestAction);
        SetQuestStage(YevMain::BiggoronKeyGot);
        clip.Play();
      });
    });
  };
  // `[quest-start, stage, key, new stage, else key]`: at that stage the scene sets the new one and starts the key; at
  // any other it starts the other key, if there is one, or plays on.
  book["quest-start"] = [](SceneScript& scene, int frame, const Arguments& arguments) {
    const int when = NumberIn(At(arguments, 0)).value_or(-1), next = NumberIn(At(arguments, 2)).value_or(0);
    scene.Do(frame, [when, next, key = At(arguments, 1), otherwise = At(arguments, 3)](Clip&) {
      YevMain* main = Airship();
      if (!main) return;
      const bool met = main->goronStage == when;
      if (!met && otherwise.empty()) return;
      if (met) main->SetBiggoronStage(next);
      main->StartScene(met ? key : otherwise);
    });
  };
  // `[quest-remove, least stage, child]`: from that stage on, the child is gone.
  book["quest-remove"] = [](SceneScript& scene, int frame, const Arguments& arguments) {
    const int least = NumberIn(At(arguments, 0)).value_or(0);
    const std::string child = At(arguments, 1);
    const auto remove = [least, child](Clip& clip) {
      const int* stage = QuestStage();
      Clip* gone = stage && *stage >= least ? clip.Child(child) : nullptr;
      if (!gone) return;
      gone->Stop();
      gone->RemoveFromParent();
    };
    scene.Do(frame, remove, {.children = {child}});
  };
  // `[quest-look, is or from, stage, frame]` on a clip's frame 1: it rests on that frame at that stage (or from it
  // on), and on frame 1 otherwise.
  book["quest-look"] = [](SceneScript& look, int frame, const Arguments& arguments) {
    const bool exactly = At(arguments, 0) == "is";
    const int stage = NumberIn(At(arguments, 1)).value_or(0);
    const std::string target = At(arguments, 2);
    look.Stop(frame).Do(
        frame,
        [exactly, stage, target](Clip& clip) {
          const int* now = QuestStage();
          if (now && (exactly ? *now == stage : *now >= stage)) clip.GotoAndStop(FrameIn(target));
        },
        UsesFrame(target));
  };
  // `[quest-drive, any or 2]` on a flash drive's frame 1: its button `fd` is armed at any stage, or at stage 2 only,
  // when the drive otherwise rests on its label `skip`. A tap takes the drive and plays it from its label `taken`.
  book["quest-drive"] = [](SceneScript& drive, int frame, const Arguments& arguments) {
    const bool always = At(arguments, 0) == "any";
    const auto arm = [always](Clip& clip) {
      const int* stage = QuestStage();
      if (!always && !(stage && *stage == YevMain::BiggoronDaveUnlocked)) return clip.GotoAndStop("skip");
      ArmOnce(clip, "fd", [](Clip& taken) {
        SetQuestStage(YevMain::BiggoronFlashGot);
        taken.GotoAndPlay("taken");
      });
    };
    ClipScripts::Uses uses{.children = {"fd"}, .labels = {"taken"}};
    if (!always) uses.labels = {"skip"};
    drive.Stop(frame).Do(frame, arm, std::move(uses));
  };
  // `quest-flash` on the final room's drive: with a drive taken it shows on its label `plugged`, where a tap on `fdb`
  // plays the room from its label `secret`.
  book["quest-flash"] = [](SceneScript& flash, int frame, const Arguments&) {
    flash.Stop(frame).Do(frame,
                         [](Clip& clip) {
                           const int* stage = QuestStage();
                           if (!stage || *stage < YevMain::BiggoronFlashGot) return;
                           clip.GotoAndStop("plugged");
                           ArmOnce(clip, "fdb", [](Clip& drive) {
                             if (Clip* room = HostWith(drive, "secret")) room->GotoAndPlay("secret");
                           });
                         },
                         {.labels = {"plugged"}});
  };
  // `[quest-set, stage]`.
  book["quest-set"] = [](SceneScript& scene, int frame, const Arguments& arguments) {
    const int stage = NumberIn(At(arguments, 0)).value_or(0);
    scene.Do(frame, [stage](Clip&) { SetQuestStage(stage); });
  };
  // `quest-ladder` on a ladder room's frame 1: with the code shown, a tap on its `keypad` leaves the scene for the
  // keypad. `[quest-ladder, key]` starts another scene.
  book["quest-ladder"] = [](SceneScript& ladder, int frame, const Arguments& arguments) {
    const std::string key = arguments.empty() ? Keypad : arguments[0];
    ladder.Do(frame, [key](Clip& clip) {
      const int* stage = QuestStage();
      if (!stage || *stage != YevMain::BiggoronCodeGot) return;
      ArmOnce(clip, "keypad", [key](Clip&) {
        YevMain* main = Airship();
        if (!main) return;
        main->DriveSub("");
        main->StartScene(key);
      });
    });
  };
}

// `[keypad, first, second, ...]` on the keypad scene's frame 1: the keys of the code, by child name. The scene stops
// for each on the frame before the step's label, `step1` and on; the right key plays that label, and any other plays
// `wrong`, which ends by going back to frame 1. Keys do nothing while the scene moves.
void AddKeypad(SceneCodeBook& book) {
  book["keypad"] = [](SceneScript& keypad, int frame, const Arguments& code) {
    ClipScripts::Uses uses{.children = code, .labels = {"wrong"}};
    for (size_t step = 1; step <= code.size(); ++step) uses.labels.push_back("step" + std::to_string(step));
    const auto arm = [code](Clip& scene) {
      scene.mouseEnabled = false;
      for (const std::string& name : code) {
        Clip* key = scene.Expect(name);
        if (!key) continue;
        key->On(Event::Click, QuestAction, scene.weak_from_this(), [&scene, code, name] {
          if (scene.Playing()) return;
          for (size_t step = 0; step < code.size(); ++step) {
            const std::string label = "step" + std::to_string(step + 1);
            if (scene.Model().FrameOf(label) != scene.CurrentFrame() + 1) continue;
            return scene.GotoAndPlay(code[step] == name ? label : "wrong");
          }
        });
      }
    };
    keypad.Do(frame, arm, std::move(uses));
  };
}

void AddScenery(SceneCodeBook& book) {
  // `[wheel, slot, highlight, scene label, ...]` on the wheel's frame 1: pointing at a slot highlights it, and a tap
  // plays the scene that holds the wheel from the slot's label. Slots not named do nothing.
  book["wheel"] = [](SceneScript& wheel, int frame, const Arguments& arguments) {
    ClipScripts::Uses uses;
    for (size_t at = 0; at + 2 < arguments.size(); at += 3) {
      uses.children.push_back(arguments[at]);
      uses.labels.push_back(arguments[at + 1]);
    }
    const auto arm = [arguments](Clip& clip) {
      for (size_t at = 0; at + 2 < arguments.size(); at += 3) {
        Clip* slot = clip.Expect(arguments[at]);
        if (!slot) continue;
        const auto owner = clip.weak_from_this();
        slot->On(Event::RollOver, QuestAction, owner, [&clip, look = arguments[at + 1]] { clip.GotoAndStop(look); });
        slot->On(Event::Click, QuestAction, owner, [&clip, label = arguments[at + 2]] {
          if (Clip* scene = HostWith(clip, label)) scene->GotoAndPlay(label);
        });
      }
    };
    wheel.Stop(frame).Do(frame, arm, std::move(uses));
  };
  // `[flag, name]` sets a flag on the scene for as long as it lives.
  book["flag"] = [](SceneScript& scene, int frame, const Arguments& arguments) {
    scene.Do(frame, [name = At(arguments, 0)](Clip& clip) { clip.SetFlag(name, true); });
  };
  // `[flag-look, name, frame if set, frame otherwise]` on a clip's frame 1, by the flag of the scene that holds it,
  // however deep in it the clip lies.
  book["flag-look"] = [](SceneScript& look, int frame, const Arguments& arguments) {
    const std::string name = At(arguments, 0), set = At(arguments, 1), unset = At(arguments, 2);
    ClipScripts::Uses uses = UsesFrame(set);
    for (std::string& label : UsesFrame(unset).labels) uses.labels.push_back(std::move(label));
    look.Do(
        frame,
        [name, set, unset](Clip& clip) {
          bool raised = false;
          for (const Container* above = clip.Parent(); above && !raised; above = above->Parent()) {
            raised = above->Flag(name);
          }
          clip.GotoAndStop(FrameIn(raised ? set : unset));
        },
        std::move(uses));
  };
  // `[dossier, episode]` on a dossier page's frame 1: the picture of the path that the player last took in that
  // earlier episode.
  book["dossier"] = [](SceneScript& page, int frame, const Arguments& arguments) {
    const auto show = [code = At(arguments, 0)](Clip& clip) {
      const EpisodeClass* episode = EpisodeClassOf(code);
      const EpisodeMain* main = episode ? episode->instance() : nullptr;
      if (main && main->recentPath >= 0 && main->recentPath < int(DossierPictures.size())) {
        clip.GotoAndStop(DossierPictures[size_t(main->recentPath)]);
      }
    };
    page.Stop(frame).Do(frame, show, {.labels = {DossierPictures.begin(), DossierPictures.end()}});
  };
}

}  // namespace

void AddYevCode(SceneCodeBook& book) {
  AddSideQuest(book);
  AddKeypad(book);
  AddScenery(book);
}

}  // namespace pembrin
