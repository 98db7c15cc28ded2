/*
 * Plays clips and paints chosen frames of them onto one PNG for each subject asked for. MakeSheet
 * compiles the subject into one or more looks, packs them in memory, and lets Photograph play each
 * clip in turn onto a shared ContactSheet. An exception ends the run with status 1, so subjects
 * after the failing one are not drawn.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "pack/stage/Workshop.h"
#include "runtime/Player.h"
#include "runtime/display/Panel.h"
#include "runtime/paint/Painter.h"
#include "sheet/ContactSheet.h"

namespace pembrin {
namespace {

struct Options {
  std::filesystem::path content, sounds, out;
  std::vector<std::string> subjects;
  // A set, so the frames come out ascending and without repeats, as Photograph needs: it can only
  // play forwards.
  std::set<int> frames;
  // Zero in all but from means not given, and a default is worked out later.
  int from = 1, to = 0, count = 0, columns = 0, width = 0;
  bool unnamed = false;  // frames are numbered only, for a viewer who is not to know the scene or its labels
};

struct Subject {
  pack::Data name;
  pack::Workshop::LookPtr look;
};

// A clip by its name, or the scenes of a folder: its clips that have a set.
std::vector<Subject> Compile(pack::Workshop& workshop, const std::string& wanted) {
  std::vector<Subject> subjects;
  const bool isClip = workshop.content.clips.Find(wanted) != nullptr;
  for (const auto& [name, definition] : workshop.content.clips.All()) {
    // An exact clip name wins over a folder of the same name. In a folder, clips that take params
    // are passed over, as are those without a set or a frames entry.
    const bool isScene = !isClip && pack::IsWithin(name.place.Folder(), wanted) && !definition["params"] &&
                         workshop.Definition(name, {})["set"] && definition["frames"];
    if (isScene || name.Is(wanted)) subjects.push_back({name, workshop.ClipLook(name, {})});
  }
  if (subjects.empty()) throw std::runtime_error("there is no clip, and no folder of scenes, called " + wanted);
  return subjects;
}

// Frames named outright win over the range and are not held to the clip's length. Otherwise the
// range is cut into count equal steps and the end of each is shown, so the last is always to and
// the first lies past from: 1 to 100 in 4 gives 25, 50, 75 and 100.
std::vector<int> FramesToShow(const Options& options, int length, int count) {
  if (!options.frames.empty()) return {options.frames.begin(), options.frames.end()};
  const int to = options.to > 0 ? std::min(options.to, length) : length;
  std::vector<int> frames(count);
  for (int i = 0; i < count; ++i) frames[i] = options.from + (to - options.from) * (i + 1) / count;
  return frames;
}

// It plays straight through, without its scripts.
void Photograph(Player& player, const Package& package, const Subject& subject, const std::vector<int>& frames,
                const std::string& title, bool unnamed, ContactSheet& sheet) {
  const auto clip = Clip::Build(package.GetClip(subject.look->symbol.index), player.domain);
  clip->SetScale(subject.look->scale);
  // What is drawn about its origin is shown in the middle.
  const Rect& bounds = subject.look->bounds;
  // Bounds that reach left of the origin by more than a quarter of their width mark such a clip: x
  // = -50 with width 100 is moved, x = -20 is not.
  if (bounds.x < -bounds.width / 4) clip->SetPosition(Stage::StageWidth / 2, Stage::StageHeight / 2);
  player.stage->RemoveAllChildren();
  player.stage->AddChild(std::make_shared<Panel>(Rect{0, 0, Stage::StageWidth, Stage::StageHeight}, 0, 0x8a8699, 1));
  player.stage->AddChild(clip);
  clip->Play();
  Painter painter(Canvas(int(Stage::StageWidth), int(Stage::StageHeight), Canvas::Solid));
  // The clip counts as being on frame 1 once added, so showing frame 25 takes 24 more frames of
  // the player.
  int played = 1;
  for (const int frame : frames) {
    // The target is relative to the player's own count, which runs on from one subject to the
    // next. A frame already reached adds nothing.
    for (const uint64_t due = player.FrameCount() + std::max(frame - played, 0); player.FrameCount() < due;) {
      player.Update(player.NextDue());
    }
    played = std::max(played, frame);
    painter.Paint(player);
    // The clip's name goes on its first picture, which tells the rows apart; later ones carry the
    // label current at that frame.
    const std::string caption = unnamed ? "" : frame == frames.front() ? title : std::string(clip->CurrentLabel());
    sheet.Add(painter.GetCanvas(), caption.empty() ? std::to_string(frame) : fmt::format("{} {}", frame, caption));
  }
}

void MakeSheet(const Options& options, const pack::Content& content, const std::string& wanted) {
  pack::Workshop workshop(content, "sheet", options.sounds);
  const auto subjects = Compile(workshop, wanted);
  const auto package = Package::Open(workshop.library.Finish());
  if (!package) throw std::runtime_error("the staging gives numbers that cannot be played");

  const bool one = subjects.size() == 1;
  // A clip alone gets up to 20 frames. Several get 6 each and, by the default columns below, a row
  // each.
  int count = options.count > 0 ? options.count : one ? std::min(20, subjects[0].look->frames) : 6;
  if (!options.frames.empty()) count = int(options.frames.size());
  const int columns = options.columns > 0 ? options.columns : !one ? count : count > 4 ? 4 : 2;
  ContactSheet sheet(count * int(subjects.size()), columns, options.width > 0 ? options.width : 1800 / columns);
  Player player({}, {});
  for (const Subject& subject : subjects) {
    Photograph(player, *package, subject, FramesToShow(options, subject.look->frames, count), subject.name.Text(),
               options.unnamed, sheet);
  }
  std::string file = wanted + ".png";
  // A folder such as a/b becomes a-b.png, one file directly in the output folder.
  std::ranges::replace(file, '/', '-');
  std::filesystem::create_directories(options.out);
  if (!sheet.GetCanvas().WritePng(options.out / file)) throw std::runtime_error("cannot write " + file);
  fmt::print("{}\n", (options.out / file).string());
}

}  // namespace
}  // namespace pembrin

int main(int argc, char** argv) {
  CLI::App app("Renders clips, or folders of scenes, as grids of numbered frames");
  pembrin::Options options;
  app.add_option("subjects", options.subjects, "Clip names, or folders below content/")->required();
  app.add_option("--content", options.content)->required();
  app.add_option("--sounds", options.sounds)->required();
  app.add_option("--out", options.out, "The folder for the pictures")->required();
  app.add_option("--frames", options.frames, "Exactly these frames")->delimiter(',');
  app.add_option("--from", options.from);
  app.add_option("--to", options.to);
  app.add_option("--count", options.count, "Frames of each clip");
  app.add_option("--columns", options.columns);
  app.add_option("--width", options.width, "Of one frame, in pixels");
  app.add_flag("--unnamed", options.unnamed, "Number the frames only, without the clip's name and labels");
  CLI11_PARSE(app, argc, argv);
  try {
    const pembrin::pack::Content content(options.content);
    for (const std::string& subject : options.subjects) pembrin::MakeSheet(options, content, subject);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
