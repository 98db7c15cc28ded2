// The steps that arm something for the player to press.

#include <fmt/core.h>

#include <numeric>

#include "game/Ach/AchMain.h"
#include "game/Bios/BiosMain.h"
#include "game/common/Helpers.h"
#include "game/scenes/kit/SceneKit.h"
#include "runtime/Player.h"
#include "runtime/text/TextField.h"

namespace pembrin {
namespace {

// One key for every action, so that arming a control again replaces its action.
constexpr std::string_view Action = "scene action";

// Takes off both events because Timed arms its buttons by either Click or MouseDown. A name that
// the scene doesn't hold at that moment is passed over.
void DisarmChildren(const Clip& scene, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    if (Clip* child = scene.Child(name)) {
      child->Off(Event::Click, Action);
      child->Off(Event::MouseDown, Action);
    }
  }
}

}  // namespace

// The child is looked up when the frame runs, not when the script is built, and the action is
// handed the scene rather than the child that was pressed.
SceneScript& SceneScript::On(int frame, const std::string& child, std::string_view event, const Script& action) {
  // The event is copied into a string because the step runs later, when the text behind the view
  // may be gone.
  const auto arm = [child, event = std::string(event), action](Clip& scene) {
    if (Clip* control = scene.Expect(child)) {
      // The handler holds the scene by plain reference, so the scene's weak pointer goes with it
      // to bind the listener to the scene's life.
      control->On(event, Action, scene.weak_from_this(), [&scene, action] { action(scene); });
    }
  };
  return Do(frame, arm, {.children = {child}});
}

// An empty action only dresses the child as a button and arms nothing. Timed relies on this, since
// an action given here always answers to Click.
SceneScript& SceneScript::Button(int frame, const std::string& child, const Script& action) {
  Do(frame, [child](Clip& scene) { Helpers::CreateButton(scene.Expect(child)); }, {.children = {child}});
  return action ? On(frame, child, Event::Click, action) : *this;
}

SceneScript& SceneScript::MapButton(int frame, const std::string& child) {
  return Button(frame, child, WithController([child](EpisodeMain& main, Clip& scene) {
                  if (Clip* button = scene.Child(child)) main.ToggleMap(*button);
                }));
}

SceneScript& SceneScript::MenuButton(int frame, const std::string& child) {
  return Button(frame, child, WithController([](EpisodeMain& main, Clip& scene) {
                  scene.Stop();
                  main.GotoMainMenu();
                }));
}

SceneScript& SceneScript::AchievementsButton(int frame, const std::string& child) {
  return Button(frame, child, [](Clip& scene) {
    if (AchMain::instance) AchMain::instance->Toggle(scene.GetStage());
  });
}

SceneScript& SceneScript::BiosButton(int frame, const std::string& child) {
  return Button(frame, child, [](Clip& scene) {
    if (BiosMain::instance) BiosMain::instance->Toggle(scene.GetStage());
  });
}

SceneScript& SceneScript::RetryButton(int frame, const std::string& child) {
  // The silencing comes before the start, so that it can't cut off a sound that the new scene
  // begins with.
  return Button(frame, child, WithController([](EpisodeMain& main, Clip& screen) {
                  if (main.episode.retry_silences) Player::Get().sounds.StopAll();
                  main.StartScene(screen.Property("lastLabel"));
                }));
}

// The menu button is armed in every case, with `menu` taking the place of the style's name for it.
// The map, achievements and bios buttons are left out where the style has an empty name.
SceneScript& SceneScript::StandardButtons(int frame, const std::string& menu) {
  if (!style_.map.empty()) MapButton(frame, style_.map);
  MenuButton(frame, menu.empty() ? style_.menu : menu);
  if (!style_.achievements.empty()) AchievementsButton(frame, style_.achievements);
  return style_.bios.empty() ? *this : BiosButton(frame, style_.bios);
}

SceneScript& SceneScript::Choice(int frame, const Path& path, const std::vector<Option>& options) {
  return Choice(frame, ChoiceWindow{.path = path}, options);
}

// Only the path and `keepsLine` reach Timed. A window that sets `silence`, `mouseDown`, `plain` or
// `closes` has to call Timed itself.
SceneScript& SceneScript::Choice(int frame, const ChoiceWindow& window, const std::vector<Option>& options) {
  return Stop(frame).StandardButtons(frame).Timed(frame, {.path = window.path, .keepsLine = window.keepsLine}, options);
}

// An outcome is either a Label, which plays on within this scene, or a string, which is the key of
// the scene to start. Unlike Choice, this doesn't stop the frame, so the scene can run on while
// the buttons wait.
SceneScript& SceneScript::Timed(int frame, const ChoiceWindow& window, const std::vector<Option>& options) {
  std::vector<std::string> buttons;
  buttons.reserve(options.size());
  for (const Option& option : options) buttons.push_back(option.button);

  SetPath(frame, window.path);
  for (const Option& option : options) {
    const auto choose = [buttons, window, outcome = option.outcome](EpisodeMain& main, Clip& scene) {
      // Every option disarms the whole set before it acts, so a second tap during the run that
      // follows can't choose again.
      DisarmChildren(scene, buttons);
      if (window.silence) Player::Get().sounds.StopAll();
      // This returns before the line is cleared, so `keepsLine` matters only to an outcome that
      // starts another scene.
      if (const Label* label = std::get_if<Label>(&outcome)) return scene.GotoAndPlay(label->name);
      // The line of the scene left behind would stand over the next one, unless it is meant to.
      if (!window.keepsLine) main.DriveSub("");
      main.StartScene(std::get<std::string>(outcome));
    };
    if (!window.plain) Button(frame, option.button);
    On(frame, option.button, window.mouseDown ? Event::MouseDown : Event::Click, WithController(choose));
    if (const Label* label = std::get_if<Label>(&option.outcome)) NeedsLabel(frame, label->name);
  }
  // A `closes` of 0 means no closing frame: the buttons stay armed until one is chosen.
  return window.closes ? Disarm(window.closes, buttons) : *this;
}

// Only the listeners go; what Helpers::CreateButton set up on the buttons stays.
SceneScript& SceneScript::Disarm(int frame, const std::vector<std::string>& buttons) {
  return Do(frame, [buttons](Clip& scene) { DisarmChildren(scene, buttons); });
}

// Clears the line although it stays in the same scene, where a Label outcome of Timed leaves it
// standing.
SceneScript& SceneScript::Skip(int frame, const std::string& button, const std::string& label, bool silence) {
  const auto skip = [button, label, silence](EpisodeMain& main, Clip& scene) {
    main.DriveSub("");
    if (silence) Player::Get().sounds.StopAll();
    DisarmChildren(scene, {button});
    scene.GotoAndPlay(label);
  };
  return Button(frame, button, WithController(skip)).NeedsLabel(frame, label);
}

// Starts the scene whose key is `key` followed by one word from each part, in the order of the
// parts and not of the taps. With key "Go" and parts offering "Red" and "Cat", tapping Cat and
// then Red still gives "GoRedCat". Until every part has a word, a tap only marks the button, shows
// its word and replaces the part's earlier pick.
SceneScript& SceneScript::Pick(int frame, const std::string& key, const std::vector<PickPart>& parts) {
  ClipScripts::Uses uses;
  for (const PickPart& part : parts) {
    for (const auto& [button, word] : part.buttons) uses.children.push_back(button);
  }
  const auto arm = [key, parts, controller = style_.controller](Clip& scene) {
    // All the handlers share this one list. It is made anew each time the frame runs, so a return
    // to the frame begins with nothing picked and the fields blank.
    const auto picks = std::make_shared<std::vector<std::string>>(parts.size());
    const auto show = [&scene](const PickPart& part, const std::string& word) {
      if (auto* field = scene.Child<TextField>(part.field)) field->SetText(word);
    };
    for (size_t side = 0; side < parts.size(); ++side) {
      show(parts[side], "");
      for (const auto& choice : parts[side].buttons) {
        Clip* button = scene.Expect(choice.first);
        if (!button) continue;
        Helpers::CreateButton(button);
        const auto pick = [&scene, key, parts, picks, show, controller, side, name = choice.first,
                           word = choice.second] {
          for (const auto& [other, unused] : parts[side].buttons)
            Helpers::MarkSelected(scene.Child(other), other == name);
          (*picks)[side] = word;
          show(parts[side], word);
          // An empty string stands for a part not yet picked, so a button's word must not be empty
          // or its part never counts as chosen.
          if (std::ranges::any_of(*picks, &std::string::empty)) return;
          if (EpisodeMain* main = controller()) main->StartScene(std::accumulate(picks->begin(), picks->end(), key));
        };
        button->On(Event::Click, Action, scene.weak_from_this(), pick);
      }
    }
  };
  return Do(frame, arm, std::move(uses));
}

SceneScript& SceneScript::Replay(int frame, const std::string& button, const std::string& label) {
  return Button(frame, button, [label](Clip& scene) { scene.GotoAndPlay(label); }).NeedsLabel(frame, label);
}

// Uses the same Click slot as Button, so if both are armed on one child, the later replaces the
// earlier.
SceneScript& SceneScript::UnlockOnTap(int frame, const std::string& child, const std::string& achievement) {
  return On(frame, child, Event::Click, [achievement](Clip& scene) { UnlockAchievement(scene, achievement); });
}

SceneScript& SceneScript::Ending(int frame, const Credits& credits) {
  Stop(frame).Tell(frame, [](EpisodeMain& main, Clip&) { main.UnlockNextGame(); });
  if (!credits.achievement.empty()) Unlock(frame, credits.achievement);
  if (credits.soundtrack) Button(frame, "soundtrack");
  if (!credits.next.empty()) Options(frame, {{credits.next, Label{credits.transition}}});
  return StandardButtons(frame, credits.menu);
}

// The gag fires only while it rests on frame 1, so a press or key during its run doesn't restart
// it. A `key` of 0 leaves it to the pointer event alone.
SceneScript& SceneScript::PressGag(const std::string& child, std::string_view event, char key) {
  const auto fire = [](Clip& gag) {
    if (gag.CurrentFrame() == 1) gag.GotoAndPlay("pressed");
  };
  scripts_.StopAt({1, "pressed"});
  On(1, child, event, fire).NeedsLabel(1, "pressed");
  if (!key) return *this;
  // The stage hears every key; the listener ends with the gag, and each gag on show has its own.
  return Do(1, [key, fire](Clip& gag) {
    // The gag's address makes the name its own, and stays the same when frame 1 runs again, so the
    // listener is replaced rather than doubled.
    const std::string listener = fmt::format("press gag {}", static_cast<const void*>(&gag));
    Player::Get().stage->On(Event::KeyDown, listener, gag.weak_from_this(), [&gag, key, fire](Event& typed) {
      // A gag can outlive its time on the stage, and then ignores keys. Case doesn't matter: 'a'
      // and 'A' both match.
      if (gag.GetStage() && std::tolower(typed.charCode) == std::tolower(key)) fire(gag);
    });
  });
}

// Here the script's own clip is the button, not a child of it. The listener sits on the very clip
// it refers to, so no separate owner is passed.
SceneScript& SceneScript::OwnButton(const std::function<void(EpisodeMain&)>& action) {
  const Script act = WithController([action](EpisodeMain& main, Clip&) { action(main); });
  const auto arm = [act](Clip& button) {
    Helpers::CreateButton(&button);
    button.On(Event::Click, Action, [&button, act] { act(button); });
  };
  scripts_.StopAt({"up", "over"});
  return Do(1, arm);
}

}  // namespace pembrin
