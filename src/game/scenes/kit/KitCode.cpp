// The code that any episode's scenes may name, for what the staging's own keys do not say.

#include "game/common/Helpers.h"
#include "game/common/MenuModel.h"
#include "game/scenes/kit/SceneKit.h"
#include "runtime/base/Trace.h"

namespace pembrin {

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
    clip.StopChildren(frame, paths);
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
  // `code: episode-frame` stops the clip on the frame labelled with the code of the menu's current episode; without a
  // menu, or without that label, it stays where it is.
  book["episode-frame"] = [](SceneScript& clip, int frame, const std::vector<std::string>&) {
    clip.Do(frame, [](Clip& self) {
      self.Stop();
      if (!MenuModel::instance) return;
      const std::string code = MenuModel::instance->CurrentFrameString();
      if (self.Model().FrameOf(code)) self.GotoAndStop(code);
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

}  // namespace pembrin
