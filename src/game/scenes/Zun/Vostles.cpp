// The line of odd socks. Its child `inner` holds a peg for each colour that counts, named after it, which rests on its
// label "found" once that colour is found; a peg of a colour not found is left as it is. The sock that never counts has
// a run of the line's own, which the line plays when that sock is the one just tapped.

#include "game/scenes/Zun/Vostles.h"

#include "game/common/Helpers.h"

namespace pembrin {
namespace {

using Arguments = std::vector<std::string>;

constexpr const char* Pegs = "inner";
constexpr const char* Found = "found";

void AddLine(SceneCodeBook& book) {
  // `code: [vostle-bar, <collection>]` where the line shows its pegs, or `[vostle-bar, <collection>, <sock>, <label>]`
  // where a run begins that the sock `<sock>` plays from `<label>` instead.
  book["vostle-bar"] = [](SceneScript& line, int frame, const Arguments& arguments) {
    if (arguments.empty()) return;
    ClipScripts::Uses uses{.children = {Pegs}};
    if (arguments.size() > 2) uses.labels.push_back(arguments[2]);
    line.Tell(
        frame,
        [arguments](EpisodeMain& main, Clip& clip) {
          if (arguments.size() > 2 && clip.Property("collected") == arguments[1]) return clip.GotoAndPlay(arguments[2]);
          Clip* pegs = clip.Expect(Pegs);
          const auto found = main.collected.find(arguments[0]);
          if (!pegs || found == main.collected.end()) return;
          for (const std::string& colour : found->second) Helpers::TryGotoAndStopInside(pegs, colour, Found);
        },
        std::move(uses));
  };
}

}  // namespace

void AddZunVostleCode(SceneCodeBook& book) { AddLine(book); }

}  // namespace pembrin
