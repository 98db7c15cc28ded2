// The scripts that the stagings write: each step of a clip's script in the package becomes a step of the kit.

#include <charconv>

#include "game/scenes/kit/SceneKit.h"
#include "runtime/base/Trace.h"
#include "runtime/package/Package.h"

namespace pembrin {
namespace {

using Args = std::vector<std::string_view>;

int Number(std::string_view text) {
  int number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

std::string Text(const Args& args, size_t index) { return index < args.size() ? std::string(args[index]) : ""; }

// From the argument `first` on, the options come in threes: button, "label" or "scene", and the target.
std::vector<Option> OptionsOf(const Args& args, size_t first) {
  std::vector<Option> options;
  for (size_t at = first; at + 2 < args.size(); at += 3) {
    std::string button = Text(args, at), target = Text(args, at + 2);
    if (args[at + 1] == "label") {
      options.emplace_back(std::move(button), Label{std::move(target)});
    } else {
      options.emplace_back(std::move(button), std::move(target));
    }
  }
  return options;
}

void Add(SceneScript& script, const ClipModel::Step& step) {
  const int frame = step.frame;
  const Args& args = step.args;
  const std::string_view op = step.op;
  if (op == "stop") {
    script.Stop(frame);
  } else if (op == "clear") {
    script.Clear(frame);
  } else if (op == "cue") {
    script.Cue(frame, Text(args, 0));
  } else if (op == "fail") {
    script.Fail(frame, Text(args, 0), Text(args, 1), Text(args, 2));
  } else if (op == "start") {
    script.Transition(frame, Text(args, 0));
  } else if (op == "play") {
    script.PlayFrom(frame, Text(args, 0));
  } else if (op == "path") {
    script.SetPath(frame, {Text(args, 0), Number(Text(args, 1))});
  } else if (op == "unlock") {
    script.Unlock(frame, Text(args, 0));
  } else if (op == "bio") {
    script.SilentBio(frame, Text(args, 0));
  } else if (op == "ending") {
    script.Ending(frame, {.next = Text(args, 0),
                          .menu = Text(args, 1),
                          .transition = Text(args, 2),
                          .soundtrack = Text(args, 3) == "1",
                          .achievement = Text(args, 4)});
  } else if (op == "nextgame") {
    script.NextGame(frame);
  } else if (op == "music") {
    script.StartMusic(frame, Text(args, 0), std::stod(Text(args, 1)), Text(args, 2));
  } else if (op == "stopmusic") {
    script.StopMusic(frame, Text(args, 0));
  } else if (op == "silence") {
    script.StopAllSounds(frame);
  } else if (op == "choice") {
    script.Choice(frame, OptionsOf(args, 0));
  } else if (op == "timed") {
    script.Timed(frame,
                 {.mouseDown = Text(args, 0) == "down",
                  .plain = Text(args, 1) == "1",
                  .silence = Text(args, 2) == "1",
                  .closes = Number(Text(args, 3))},
                 OptionsOf(args, 4));
  } else if (op == "skip") {
    script.Skip(frame, Text(args, 0), Text(args, 1));
  } else if (op == "arm") {
    using Arming = SceneScript& (SceneScript::*)(int, const std::string&);
    static const std::map<std::string_view, Arming> roles{{"map", &SceneScript::MapButton},
                                                          {"menu", &SceneScript::MenuButton},
                                                          {"achievements", &SceneScript::AchievementsButton},
                                                          {"bios", &SceneScript::BiosButton}};
    if (const auto role = roles.find(Text(args, 1)); role != roles.end()) (script.*role->second)(frame, Text(args, 0));
  } else if (op == "disarm") {
    script.Disarm(frame, {args.begin(), args.end()});
  } else {
    Trace("unknown step " + std::string(op));
  }
}

}  // namespace

void ReadStagedScripts(ClassSet& classes, const std::function<std::optional<SceneStyle>(std::string_view)>& styleOf) {
  if (!classes.package) return;
  const Package& package = *classes.package;
  for (uint32_t index = 0; index < package.ClipCount(); ++index) {
    const auto model = package.GetClip(index);
    if (model->steps.empty() || model->name.empty()) continue;
    const auto style = styleOf(model->episode);
    if (!style) continue;
    SceneScript script(classes.Scripts(std::string(model->name)), *style);
    for (const ClipModel::Step& step : model->steps) Add(script, step);
  }
}

}  // namespace pembrin
