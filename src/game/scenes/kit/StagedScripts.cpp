// The scripts that the stagings write: each step of a clip's script in the package becomes a step of the kit.

#include <charconv>
#include <set>

#include "game/Ach/AchMain.h"
#include "game/Bios/BiosMain.h"
#include "game/common/Helpers.h"
#include "game/scenes/kit/SceneKit.h"
#include "runtime/base/Trace.h"
#include "runtime/display/Stage.h"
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

int FigureOf(std::string_view name, const EpisodeMain& main) {
  if (name == "shown") return main.totalFailCount;
  return name == "endings" ? main.EndingCount() : main.uniqueFailCount;
}

std::function<void(EpisodeMain&)> OwnAction(const Args& args) {
  if (args.empty() || args[0] == "menu") return &EpisodeMain::GotoMainMenu;
  if (args[0] == "bios") {
    return [](EpisodeMain& main) {
      if (BiosMain::instance) BiosMain::instance->Toggle(main.GetStage());
    };
  }
  if (args[0] == "achievements") {
    return [](EpisodeMain& main) {
      if (AchMain::instance) AchMain::instance->Toggle(main.GetStage());
    };
  }
  return [key = Text(args, 1)](EpisodeMain& main) { main.StartScene(key); };
}

void Add(SceneScript& script, const ClipModel::Step& step, const SceneCodeBook& book) {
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
    script.Fail(frame, Text(args, 0), Text(args, 1), Text(args, 2), Text(args, 3) != "uncounted");
  } else if (op == "start") {
    script.Transition(frame, Text(args, 0));
  } else if (op == "play") {
    script.PlayFrom(frame, Text(args, 0));
  } else if (op == "path") {
    script.SetPath(frame, {Text(args, 0), Number(Text(args, 1))});
  } else if (op == "endingcode") {
    script.RecordEnding(frame, Text(args, 0));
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
    script.Skip(frame, Text(args, 0), Text(args, 1), Text(args, 2) == "silence");
  } else if (op == "arm") {
    using Arming = SceneScript& (SceneScript::*)(int, const std::string&);
    static const std::map<std::string_view, Arming> roles{{"map", &SceneScript::MapButton},
                                                          {"menu", &SceneScript::MenuButton},
                                                          {"achievements", &SceneScript::AchievementsButton},
                                                          {"bios", &SceneScript::BiosButton}};
    if (const auto role = roles.find(Text(args, 1)); role != roles.end()) (script.*role->second)(frame, Text(args, 0));
  } else if (op == "disarm") {
    script.Disarm(frame, {args.begin(), args.end()});
  } else if (op == "buttons") {
    script.StandardButtons(frame);
  } else if (op == "leave") {
    script.Leave(frame);
  } else if (op == "failtext") {
    script.FailText(frame, Text(args, 0));
  } else if (op == "retry") {
    script.RetryButton(frame, Text(args, 0));
  } else if (op == "mapnodes") {
    script.MapNodes(frame, Text(args, 0));
  } else if (op == "maprefresh") {
    script.MapRefresh(frame);
  } else if (op == "counter") {
    script.Counter(frame, Text(args, 0),
                   [figure = Text(args, 1)](const EpisodeMain& main) { return FigureOf(figure, main); });
  } else if (op == "layout") {
    script.LayoutFor(frame, Text(args, 0), Text(args, 1));
  } else if (op == "pressgag") {
    script.PressGag(Text(args, 0), Text(args, 1) == "down" ? Event::MouseDown : Event::Click);
  } else if (op == "ownbutton") {
    script.OwnButton(OwnAction(args));
  } else if (op == "soundtrackpanel") {
    script.SoundtrackPanel(Text(args, 0), Text(args, 1), {args.begin() + std::min<size_t>(2, args.size()), args.end()});
  } else if (op == "soundtracktoggle") {
    script.SoundtrackToggle(Number(Text(args, 0)));
  } else if (op == "unlockontap") {
    script.UnlockOnTap(frame, Text(args, 0), Text(args, 1));
  } else if (op == "collect") {
    script.Collect(frame, Text(args, 0));
  } else if (op == "showcollected") {
    script.ShowCollected(frame, Text(args, 0), Text(args, 1));
  } else if (op == "code") {
    const auto code = args.empty() ? book.end() : book.find(args[0]);
    if (code == book.end()) return Trace("unknown scene code " + Text(args, 0));
    code->second(script, frame, {args.begin() + 1, args.end()});
  } else {
    Trace("unknown step " + std::string(op));
  }
}

}  // namespace

void AddKitCode(SceneCodeBook& book) {
  // `code: [heard-first, child]`: the child's own first-frame script runs now, so that its listeners come before those
  // that the steps after this one add.
  book["heard-first"] = [](SceneScript& scene, int frame, const std::vector<std::string>& arguments) {
    scene.Do(frame, [child = arguments.empty() ? "" : arguments[0]](Clip& clip) {
      if (Clip* found = clip.Child(child)) found->RunPendingScript();
    });
  };
  // The clip is painted from a bitmap, for a backdrop that stays still while much moves over it.
  book["keep-as-bitmap"] = [](SceneScript& clip, int frame, const std::vector<std::string>&) {
    clip.Do(frame, [](Clip& background) { background.cacheAsBitmap = true; });
  };
  // `code: [stop-loops, ship.aa, bg2.bg.chains, ...]` stops clips below this one, each named by its path of instance
  // names, where a scene's own machinery must stand still. A name that leads nowhere is logged.
  book["stop-loops"] = [](SceneScript& clip, int frame, const std::vector<std::string>& paths) {
    clip.Do(frame, [paths](Clip& self) {
      for (const std::string& path : paths) {
        Container* at = &self;
        for (size_t from = 0; at && from <= path.size();) {
          const size_t dot = std::min(path.find('.', from), path.size());
          at = at->Child<Container>(std::string_view(path).substr(from, dot - from));
          from = dot + 1;
        }
        if (Clip* loop = at ? at->AsClip() : nullptr) {
          loop->Stop();
        } else {
          Trace("no clip " + path + " to stop");
        }
      }
    });
  };
  // `code: [set-volume, key, 0.3]` turns music that is kept under that key up or down.
  book["set-volume"] = [](SceneScript& clip, int frame, const std::vector<std::string>& arguments) {
    if (arguments.size() < 2) return;
    const double volume = std::strtod(arguments[1].c_str(), nullptr);
    clip.Do(frame, [key = arguments[0], volume](Clip&) { Helpers::SetVolume(key, volume); });
  };
  // `code: [log, words]` writes a line to the log when the frame is reached.
  book["log"] = [](SceneScript& clip, int frame, const std::vector<std::string>& words) {
    clip.Do(frame, [line = words.empty() ? std::string() : words.front()](Clip&) { Trace(line); });
  };
  // `code: [take, collection, id, button, label]` arms the button: a tap records the id in the controller's
  // collection, the first time, and plays the clip from the label, or on without one. It stays armed.
  book["take"] = [](SceneScript& clip, int frame, const std::vector<std::string>& arguments) {
    if (arguments.size() < 3) return Trace("take needs a collection, an id and a button");
    const std::string label = arguments.size() > 3 ? arguments[3] : std::string();
    clip.On(frame, arguments[2], Event::Click,
            clip.WithController([collection = arguments[0], id = arguments[1], label](EpisodeMain& main, Clip& self) {
              main.Take(collection, id);
              label.empty() ? self.Play() : self.GotoAndPlay(label);
            }));
    if (!label.empty()) clip.NeedsLabel(frame, label);
  };
  // `code: stays-selected` on a clip's frame 1: it has the looks of a button, and a tap leaves it on "selected", so
  // that what shows under the pointer also shows after a touch.
  book["stays-selected"] = [](SceneScript& button, int frame, const std::vector<std::string>&) {
    button.Do(frame, [](Clip& self) {
      Helpers::CreateButton(&self);
      self.On(Event::Click, "selected", [&self] { Helpers::MarkSelected(&self, true); });
    });
  };
  // `code: [show-page, pages, label]` on a button clip's frame 1: it rests there, and a tap sends the clip of pages
  // that stands beside it to the label. Without such a clip or label, the tap does nothing.
  book["show-page"] = [](SceneScript& button, int frame, const std::vector<std::string>& arguments) {
    if (arguments.size() < 2) return Trace("show-page needs the pages and a label");
    button.Stop(frame).Do(frame, [pages = arguments[0], label = arguments[1]](Clip& self) {
      Helpers::CreateButton(&self);
      self.On(Event::Click, "page", [&self, pages, label] {
        Container* beside = self.Parent();
        Clip* book = beside ? beside->Child(pages) : nullptr;
        if (book && book->Model().FrameOf(label)) book->GotoAndStop(label);
      });
    });
  };
  // `code: let-through` lets the pointer through the clip to its children; `code: [let-through, all]` through them
  // too.
  book["let-through"] = [](SceneScript& clip, int frame, const std::vector<std::string>& arguments) {
    const bool all = !arguments.empty() && arguments[0] == "all";
    clip.Do(frame, [all](Clip& self) {
      self.mouseEnabled = false;
      if (all) self.mouseChildren = false;
    });
  };
}

void ReadStagedScripts(ClassSet& classes, const SceneCodeBook& book,
                       const std::function<std::optional<SceneStyle>(std::string_view)>& styleOf) {
  if (!classes.package) return;
  const Package& package = *classes.package;
  std::set<std::string_view> scripted;
  for (uint32_t index = 0; index < package.ClipCount(); ++index) {
    const auto model = package.GetClip(index);
    // A clip with a base runs the scripts of its base, which the first such clip writes.
    const std::string_view name = model->base.empty() ? model->name : model->base;
    if (model->steps.empty() || name.empty() || !scripted.insert(name).second) continue;
    const auto style = styleOf(model->episode);
    if (!style) continue;
    SceneScript script(classes.Scripts(std::string(name)), *style);
    for (const ClipModel::Step& step : model->steps) Add(script, step, book);
  }
}

}  // namespace pembrin
