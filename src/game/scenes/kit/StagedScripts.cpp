// The scripts that the stagings write: each step of a clip's script in the package becomes a step of the kit.

#include <charconv>
#include <set>

#include "game/Ach/AchMain.h"
#include "game/Bios/BiosMain.h"
#include "game/common/Helpers.h"
#include "game/scenes/kit/SceneKit.h"
#include "package_generated.h"
#include "runtime/base/Trace.h"
#include "runtime/display/Stage.h"
#include "runtime/package/Package.h"

namespace pembrin {
namespace {

using Args = std::vector<std::string_view>;

// Reads a decimal integer from the start of the text and never throws: "12ab" gives 12, while "",
// "abc" and a number too large for an int leave 0. The view needs no terminating null, which
// `from_chars` does not look for.
int Number(std::string_view text) {
  int number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

// A missing argument reads as empty text, so steps may leave out trailing arguments. The result is
// a copy that can outlive the view.
std::string Text(const Args& args, size_t index) { return index < args.size() ? std::string(args[index]) : ""; }

// From the argument `first` on, the options come in threes: button, "label" or "scene", and the target.
std::vector<Option> OptionsOf(const Args& args, size_t first) {
  std::vector<Option> options;
  // Only whole threes are read: with `first` 1 and seven arguments, options start at 1 and 4, and
  // an incomplete three at the end is dropped.
  for (size_t at = first; at + 2 < args.size(); at += 3) {
    std::string button = Text(args, at), target = Text(args, at + 2);
    // Every kind other than "label" counts as a scene. The wrapper `Label` is what selects the
    // other constructor of `Option`, since both targets are plain strings.
    if (args[at + 1] == "label") {
      options.emplace_back(std::move(button), Label{std::move(target)});
    } else {
      options.emplace_back(std::move(button), std::move(target));
    }
  }
  return options;
}

// From the argument `first` on, each part of a pick: its name, the number of its buttons, and each button with its
// word.
std::vector<PickPart> PartsOf(const Args& args, size_t first) {
  std::vector<PickPart> parts;
  // The header has no increment because the inner loop moves `at` on to the next part. For key,
  // ship, 2, a, red, b, blue, crew, 1, c, tall with `first` 1, "ship" takes the pairs at 3 and 5,
  // and "crew" starts at 7.
  for (size_t at = first; at + 1 < args.size();) {
    PickPart& part = parts.emplace_back(PickPart{Text(args, at), {}});
    // A negative count must become 0 before the cast, or it would wrap to a huge unsigned number
    // and swallow the parts that follow.
    const size_t count = size_t(std::max(0, Number(Text(args, at + 1))));
    // Stepping past the name and count happens even for a count of 0, so the outer loop always
    // gets on. The size check ends a part early when its pairs run out.
    for (at += 2; count > part.buttons.size() && at + 1 < args.size(); at += 2) {
      part.buttons.emplace_back(Text(args, at), Text(args, at + 1));
    }
  }
  return parts;
}

// "shown" is the total of fails and "endings" the endings; any other name, the empty one included,
// gives the count of unique fails.
int FigureOf(std::string_view name, const EpisodeMain& main) {
  if (name == "shown") return main.totalFailCount;
  return name == "endings" ? main.EndingCount() : main.uniqueFailCount;
}

// Chooses what an own button does from its first argument, with the menu as the default. Anything
// but the three known words is taken as a scene start, whose key is the second argument.
std::function<void(EpisodeMain&)> OwnAction(const Args& args) {
  if (args.empty() || args[0] == "menu") return &EpisodeMain::GotoMainMenu;
  if (args[0] == "bios") {
    return [](EpisodeMain& main) {
      // The instance is checked at the tap, not while the script is written, so the button does
      // nothing if there is none at that moment.
      if (BiosMain::instance) BiosMain::instance->Toggle(main.GetStage());
    };
  }
  if (args[0] == "achievements") {
    return [](EpisodeMain& main) {
      if (AchMain::instance) AchMain::instance->Toggle(main.GetStage());
    };
  }
  // The key is captured as a string of its own, since the action outlives the argument list it was
  // read from.
  return [key = Text(args, 1)](EpisodeMain& main) { main.StartScene(key); };
}

/// What a reader is handed: the script to add to, and the step.
struct Reading {
  // The members are references that hold only for the reader's call. Whatever a step keeps for
  // later must be copied, as `Text` does.
  SceneScript& script;
  int frame;
  const Args& args;
  const SceneCodeBook& book;

  // The qualified name is needed: inside this struct, a bare `Text` would find the member itself.
  std::string Text(size_t index) const { return pembrin::Text(args, index); }
  bool Flag(size_t index) const { return Text(index) == "1"; }
};

using Reader = void (*)(const Reading&);

// The reader of each operation, which takes its arguments in the order in which the packer writes them.
Reader ReaderOf(format::Op op) {
  using enum format::Op;
  // Each lambda captures nothing, so it converts to the plain function pointer `Reader`. Within
  // this function `using enum` makes names such as `Path` mean the operation, which is why the
  // struct of that name is built from bare braces below.
  switch (op) {
    case Stop:
      return [](const Reading& step) { step.script.Stop(step.frame); };
    case Clear:
      return [](const Reading& step) { step.script.Clear(step.frame); };
    case Cue:
      return [](const Reading& step) { step.script.Cue(step.frame, step.Text(0)); };
    case Fail:
      return [](const Reading& step) {
        // A fail counts unless the fourth argument is exactly "uncounted", so leaving it out
        // counts it. Only "time" hands anything to the screen.
        step.script.Fail(step.frame, step.Text(0), step.Text(1), step.Text(2), step.Text(3) != "uncounted",
                         step.Text(4) == "time" ? Handed::Time : Handed::Nothing);
      };
    case Start:
      return [](const Reading& step) { step.script.Transition(step.frame, step.Text(0)); };
    case Play:
      return [](const Reading& step) { step.script.PlayFrom(step.frame, step.Text(0)); };
    case Path:
      return [](const Reading& step) { step.script.SetPath(step.frame, {step.Text(0), Number(step.Text(1))}); };
    case EndingCode:
      return [](const Reading& step) { step.script.RecordEnding(step.frame, step.Text(0)); };
    case Unlock:
      return [](const Reading& step) { step.script.Unlock(step.frame, step.Text(0)); };
    case Bio:
      return [](const Reading& step) { step.script.SilentBio(step.frame, step.Text(0)); };
    case Ending:
      return [](const Reading& step) {
        // All five members are set, so the defaults of `Credits` do not apply here: an argument
        // left out becomes an empty name, and the soundtrack button is there only for "1".
        step.script.Ending(step.frame, {.next = step.Text(0),
                                        .menu = step.Text(1),
                                        .transition = step.Text(2),
                                        .soundtrack = step.Flag(3),
                                        .achievement = step.Text(4)});
      };
    case NextGame:
      return [](const Reading& step) { step.script.NextGame(step.frame); };
    case Music:
      return [](const Reading& step) {
        // The volume is required, because `std::stod` throws on text without a number. The start
        // and the loops may be left out and then read as 0, which plays the sound once from its
        // beginning.
        step.script.StartMusic(step.frame, step.Text(0), std::stod(step.Text(1)), step.Text(2),
                               std::strtod(step.Text(3).c_str(), nullptr), Number(step.Text(4)));
      };
    case StopMusic:
      return [](const Reading& step) { step.script.StopMusic(step.frame, step.Text(0)); };
    case Silence:
      return [](const Reading& step) { step.script.StopAllSounds(step.frame); };
    case Choice:
      return [](const Reading& step) {
        // The options start at 1, after the flag. The window's path keeps its default of no letter
        // and stage 0.
        step.script.Choice(step.frame, ChoiceWindow{.keepsLine = step.Flag(0)}, OptionsOf(step.args, 1));
      };
    case Timed:
      return [](const Reading& step) {
        // The window takes the first five arguments, so the options start at 5. A missing or
        // unreadable closing frame reads as 0, which means that no frame disarms them.
        step.script.Timed(step.frame,
                          {.mouseDown = step.Text(0) == "down",
                           .plain = step.Flag(1),
                           .silence = step.Flag(2),
                           .closes = Number(step.Text(3)),
                           .keepsLine = step.Flag(4)},
                          OptionsOf(step.args, 5));
      };
    case Skip:
      return [](const Reading& step) {
        step.script.Skip(step.frame, step.Text(0), step.Text(1), step.Text(2) == "silence");
      };
    case Arm:
      return [](const Reading& step) {
        using Arming = SceneScript& (SceneScript::*)(int, const std::string&);
        // The four methods share one signature, so a pointer to the method can stand for the role.
        // The table is built once, at the first such step.
        static const std::map<std::string, Arming, std::less<>> roles{
            {"map", &SceneScript::MapButton},
            {"menu", &SceneScript::MenuButton},
            {"achievements", &SceneScript::AchievementsButton},
            {"bios", &SceneScript::BiosButton}};
        // The second argument is the role and the first the child. A role that is not in the table
        // adds no step.
        if (const auto role = roles.find(step.Text(1)); role != roles.end()) {
          (step.script.*role->second)(step.frame, step.Text(0));
        }
      };
    case Disarm:
      return [](const Reading& step) { step.script.Disarm(step.frame, {step.args.begin(), step.args.end()}); };
    case Buttons:
      return [](const Reading& step) { step.script.StandardButtons(step.frame); };
    case Leave:
      return [](const Reading& step) { step.script.Leave(step.frame); };
    case FailText:
      return [](const Reading& step) { step.script.FailText(step.frame, step.Text(0)); };
    case Retry:
      return [](const Reading& step) { step.script.RetryButton(step.frame, step.Text(0)); };
    case MapNodes:
      return [](const Reading& step) { step.script.MapNodes(step.frame, step.Text(0)); };
    case MapRefresh:
      return [](const Reading& step) { step.script.MapRefresh(step.frame); };
    case Counter:
      return [](const Reading& step) {
        // The name is kept as a string and looked up by `FigureOf` each time the frame runs.
        step.script.Counter(step.frame, step.Text(0),
                            [figure = step.Text(1)](const EpisodeMain& main) { return FigureOf(figure, main); });
      };
    case Layout:
      return [](const Reading& step) { step.script.LayoutFor(step.frame, step.Text(0), step.Text(1)); };
    case PressGag:
      return [](const Reading& step) {
        // Only the first character of the third argument is used; without one, the null character
        // means that no key is listened for.
        step.script.PressGag(step.Text(0), step.Text(1) == "down" ? Event::MouseDown : Event::Click,
                             step.Text(2).empty() ? '\0' : step.Text(2)[0]);
      };
    case OwnButton:
      // This step covers the whole clip, so the frame written with it is not used.
      return [](const Reading& step) { step.script.OwnButton(OwnAction(step.args)); };
    case SoundtrackPanel:
      return [](const Reading& step) {
        const auto& args = step.args;
        // The tracks follow the episode code and the ending. `min` keeps the start within the list
        // when there are fewer than two arguments, which then gives no tracks.
        step.script.SoundtrackPanel(step.Text(0), step.Text(1),
                                    {args.begin() + std::min<size_t>(2, args.size()), args.end()});
      };
    case SoundtrackToggle:
      return [](const Reading& step) { step.script.SoundtrackToggle(Number(step.Text(0))); };
    case UnlockOnTap:
      return [](const Reading& step) { step.script.UnlockOnTap(step.frame, step.Text(0), step.Text(1)); };
    case Collect:
      return [](const Reading& step) { step.script.Collect(step.frame, step.Text(0), step.Text(1) != "uncounted"); };
    case ShowCollected:
      return [](const Reading& step) { step.script.ShowCollected(step.frame, step.Text(0), step.Text(1)); };
    case Code:
      return [](const Reading& step) {
        // The packer refuses a name that no book has; one that is missing all the same is logged.
        const auto code = step.args.empty() ? step.book.end() : step.book.find(step.args[0]);
        if (code == step.book.end()) return Trace("unknown scene code " + step.Text(0));
        // Skipping the first argument is valid here because an empty list has already taken the
        // branch above. The code gets the remaining arguments as copies.
        code->second(step.script, step.frame, {step.args.begin() + 1, step.args.end()});
      };
    case RaiseSubtitle:
      return [](const Reading& step) { step.script.RaiseSubtitle(step.frame); };
    case Pick:
      // The first argument is the start of the scene key, and the parts follow from 1.
      return [](const Reading& step) { step.script.Pick(step.frame, step.Text(0), PartsOf(step.args, 1)); };
    case Replay:
      return [](const Reading& step) { step.script.Replay(step.frame, step.Text(0), step.Text(1)); };
    case Pointer:
      // Every word except "shown" hides the pointer.
      return [](const Reading& step) { step.script.ShowPointer(step.frame, step.Text(0) == "shown"); };
    case StopChildren:
      return [](const Reading& step) { step.script.StopChildren(step.frame, {step.args.begin(), step.args.end()}); };
    case HandedText:
      return [](const Reading& step) { step.script.HandedText(step.frame, step.Text(0)); };
  }
  // Reached for a value that matches no case. It returns a reader that does nothing rather than
  // null, so the caller can call the result unchecked.
  return [](const Reading&) {};
}

}  // namespace

// Goes through the package's clips once and lets the first clip with steps write the script for
// its class, handing each step to the reader of its operation.
void ReadStagedScripts(ClassSet& classes, const SceneCodeBook& book,
                       const std::function<std::optional<SceneStyle>(std::string_view)>& styleOf) {
  if (!classes.package) return;
  const Package& package = *classes.package;
  // The set holds views, not copies, so the names must stay in place until the loop ends.
  std::set<std::string_view> scripted;
  for (uint32_t index = 0; index < package.ClipCount(); ++index) {
    const auto model = package.GetClip(index);
    // A clip with a base runs the scripts of its base, which the first such clip writes.
    const std::string_view name = model->base.empty() ? model->name : model->base;
    // The insertion comes last on purpose of order: a clip without steps is skipped before it can
    // claim the name. If two clips share a base and only the second has steps, the second writes
    // them; a third with steps is then passed over, so that nothing is armed twice.
    if (model->steps.empty() || name.empty() || !scripted.insert(name).second) continue;
    // The style comes from the episode of the clip that writes the script, and all its steps share
    // it.
    const auto style = styleOf(model->episode);
    if (!style) continue;
    SceneScript script(classes.Scripts(std::string(name)), *style);
    // Steps are added in the order of the package, and that is the order in which those of one
    // frame will run. The temporary `Reading` lives until its reader returns.
    for (const ClipModel::Step& step : model->steps) ReaderOf(step.op)({script, step.frame, step.args, book});
  }
}

}  // namespace pembrin
