/*
 * Turns a clip's definition into a recorded clip in the library, and returns the Look that
 * describes it. The settings are read first, because beats may be placed by labels that the
 * settings and table rows define. Set, cast, rows and beats are then flattened into one list of
 * directions, sorted by frame, which is gone through once per round. The directors leave their
 * results in the one Staging, from which the script is written and the film is shot. The calls in
 * Compile therefore depend on their order.
 */
#include "pack/stage/Compile.h"

#include "pack/stage/Directions.h"
#include "pack/stage/Filming.h"

namespace pembrin::pack {
namespace {

// Keeps frames within the uint16_t in which a script step stores its own, which ends at 65,535.
constexpr int MostFrames = 60'000;

/// One key of one beat.
struct Direction {
  int frame;
  Data key;
  Data order;
};

// Directions are carried out in rounds, each of which needs the outcome of those before it.
enum class Round { Actors, Camera, Dressing };

// Whatever is not a script key, the camera or in the set above counts as an actor, so a beat can
// name anybody; `cut` and `choice` fall into that round too.
Round RoundOf(const Data& key) {
  static const std::set<std::string> dressing{"effect",   "spray", "fade",    "sound", "music",
                                              "ambience", "word",  "caption", "tag"};
  if (IsScriptKey(key)) return Round::Dressing;
  return key.Is("camera") ? Round::Camera : dressing.contains(key.Text()) ? Round::Dressing : Round::Actors;
}

// Within a frame, steps run in this order, whatever the order of the keys in the beat: the line changes first, a
// scene's own code runs before the kit arms anything, and the steps that end the scene come last.
int RankOf(format::Op op) {
  using enum format::Op;
  // Without a default, a compiler can warn about an op that has been given no rank.
  switch (op) {
    case Clear:
    case RaiseSubtitle:
      return 0;
    case Cue:
      return 1;
    case Bio:
      return 2;
    case Unlock:
    case EndingCode:
      return 3;
    case Path:
      return 4;
    case Music:
    case StopMusic:
    case Silence:
      return 5;
    case Code:
    case StopChildren:
      return 6;
    case Ending:
    case Choice:
    case Timed:
    case Skip:
    case Arm:
    case Buttons:
    case FailText:
    case Retry:
    case MapNodes:
    case Counter:
    case Layout:
    case MapRefresh:
    case PressGag:
    case OwnButton:
    case SoundtrackPanel:
    case SoundtrackToggle:
    case UnlockOnTap:
    case Collect:
    case ShowCollected:
    case Pick:
    case Replay:
    case Pointer:
    case HandedText:
      return 7;
    case Disarm:
      return 8;
    case Fail:
      return 9;
    case Stop:
    case Leave:
      return 10;
    case Start:
    case Play:
    case NextGame:
      return 11;
  }
  return 11;
}

// Good for one clip: Compile moves clip_ into the library, so a second call would start from what
// is left of it.
class Compiler {
 public:
  Compiler(Workshop& workshop, const Data& definition)
      : definition_(definition), staging_(workshop, clip_, workshop.content.EpisodeAt(definition.place)) {}

  Look Compile(const std::string& name) {
    definition_.Allow("frames labels set cast beats stopped loops button base properties scale table key");
    clip_.name = name;
    ReadSettings();
    ReadBeats();
    // A camera direction on frame 1 thus runs after an actor's direction on frame 50, and can rely
    // on it.
    for (const Round round : {Round::Actors, Round::Camera, Round::Dressing}) {
      for (size_t index = 0; index < directions_.size(); ++index) CarryOut(round, index);
    }
    // The actors' orders only queue their speeches, so the balloons wait until the rounds are
    // over.
    DirectBalloons(staging_);
    // Sorts and copies the steps gathered so far; anything that adds a step has to run before it.
    WriteScript(name);

    const double scale = definition_["scale"].Number(staging_.episode["scale"].Number(1));
    const Film film = Shoot(staging_, scale);
    film.recorder.WriteTo(clip_);
    const Matrix enlarged = Matrix::Of({}, {scale, scale}, 0);
    // Its size is that of the frame it rests on, if it does not loop.
    const int typical = clip_.loops ? 1 : clip_.frames;
    // A clip with a set fills the screen whatever its scale: at scale 2 the inverse halves Screen,
    // and enlarging it again for the look gives Screen back.
    const Rect bounds = staging_.cuts.empty() ? film.recorder.BoundsAt(typical) : enlarged.Inverse()->Apply(Screen);
    Look look{.bounds = enlarged.Apply(bounds),
              .scale = scale,
              .frames = clip_.frames,
              .control = film.control || clip_.button};
    look.extent = look.bounds;
    for (const Actor& actor : staging_.actors) {
      const Look& first = actor.LookAt(actor.first);
      // Lettering on any frame, whoever carries it, is turned back with the whole clip where the clip would read
      // mirrored.
      for (const auto& [frame, each] : actor.look.All()) look.lettered = look.lettered || (each && each->lettered);
      if (!first.words.empty()) look.words += (look.words.empty() ? "" : " ") + first.words;
    }
    // The clip is moved away here, so what the look needs from it, such as its frames and button,
    // is read above.
    look.symbol = staging_.workshop.library.AddClip(std::move(clip_), bounds);
    return look;
  }

 private:
  void ReadSettings() {
    const Data table = definition_["table"], labels = definition_["labels"], properties = definition_["properties"];
    table.Allow("of where order skip take cast start step at label beat");
    const auto rows = table ? staging_.workshop.content.Rows(table) : std::vector<Data::Parameters>();
    const int start = int(table["start"].Number(1)), step = int(table["step"].Number(1));
    // By default the clip is just long enough for its rows: 3 rows from frame 1 in steps of 10
    // give 1 + 30 - 1 = 30 frames. Without a table this comes to 0, which is raised to 1.
    const int frames = int(definition_["frames"].Number(std::max(1, start + int(rows.size()) * step - 1)));
    if (frames < 1 || frames > MostFrames) definition_["frames"].Fail("a clip cannot have that many frames");
    clip_.frames = frames;
    clip_.stopped = definition_["stopped"].Truth(bool(table));
    clip_.loops = definition_["loops"].Truth(true);
    clip_.button = definition_["button"].Truth();
    clip_.base = definition_["base"].Text("");
    for (const auto& [label, frame] : labels.Entries()) AddLabel(label, FrameIn(frame, frames));
    for (const auto& [key, value] : properties.Entries()) {
      auto& property = *clip_.properties.emplace_back(std::make_unique<format::PropertyT>());
      property.name = key.Text();
      property.value = value.Text();
    }
    const auto firstOf = [&](size_t index) {
      // A row's own `at` may use the row's values. Otherwise rows follow at even distances: with
      // start 1 and step 10 they begin on 1, 11 and 21.
      return FrameIn(table["at"] ? table["at"].Substituted(rows[index]) : table.Made(start + double(index) * step),
                     frames);
    };
    for (size_t index = 0; index < rows.size(); ++index) {
      // A row lasts until the frame before the next one begins, so rows placed by `at` need to
      // come in ascending order. The last row gets `step` frames, cut off at the clip's end.
      const int first = firstOf(index), end = index + 1 < rows.size() ? firstOf(index + 1) : first + step;
      AddRow(table, rows[index], first, std::min(end - 1, frames));
    }
  }

  void WriteScript(const std::string& name) {
    auto& steps = staging_.steps;
    // Stable, so steps of equal frame and rank keep the order in which they were added.
    std::ranges::stable_sort(steps, {},
                             [](const Staging::Step& step) { return std::pair(step.frame, RankOf(step.op)); });
    for (const auto& step : steps) {
      auto& written = *clip_.steps.emplace_back(std::make_unique<format::StepT>());
      written.frame = uint16_t(step.frame);
      written.op = step.op;
      written.args = step.args;
    }
    clip_.episode = staging_.episode["code"].Text("");
    const Data key = definition_["key"];
    // A clip without a name keeps its steps but gets no node in the graph.
    if (name.empty()) {
      if (key) key.Fail("only a named clip can be a scene");
      return;
    }
    SceneGraph::Node& node = staging_.workshop.graph.NodeOf(name);
    if (key) node.key = key;
    node.episode = clip_.episode;
    for (const auto& label : clip_.labels) node.labels.push_back(label->name);
    // Appended, so whatever the node already holds stays.
    node.entries.insert(node.entries.end(), staging_.entries.begin(), staging_.entries.end());
    node.mentions.insert(node.mentions.end(), staging_.mentions.begin(), staging_.mentions.end());
    node.raised.insert(node.raised.end(), staging_.raised.begin(), staging_.raised.end());
    // A template's words are read where its instances are placed.
    const Data* own = staging_.workshop.content.clips.Find(name);
    if (!own || !(*own)["params"]) node.notes = NotesOf(staging_, !clip_.stopped);
  }

  void AddLabel(const Data& name, int frame) {
    // Labels of the settings and ids of table rows share these names, so a row whose id equals a
    // label fails here.
    if (!labels_.emplace(name.Text(), frame).second) name.Fail("there are two labels '" + name.Text() + "'");
    auto& label = *clip_.labels.emplace_back(std::make_unique<format::LabelT>());
    label.name = name.Text();
    label.frame = frame;
  }

  // A row's frame shows its cast, and has its `beat`.
  void AddRow(const Data& table, const Data::Parameters& row, int first, int last) {
    if (table["label"].Truth(true)) AddLabel(row.at("id"), first);
    const Data beat = table["beat"].Substituted(row);
    for (const auto& [key, order] : beat.Entries()) rows_.push_back({first, key, order});
    // `until` lies underneath the order, so one that the order gives itself wins.
    const Data cast = table["cast"].Substituted(row), until = table.MadeMap({{"until", table.Made(last)}});
    for (const auto& [key, order] : cast.Entries()) rows_.push_back({first, key, until.Merged(order)});
  }

  void ReadBeats() {
    // Set and cast are treated as a beat on frame 1, so a further `cut` on frame 1 fails when the
    // clip has a set.
    AddBeat(1, definition_.MadeMap({{"cut", definition_["set"]}, {"cast", definition_["cast"]}}));
    directions_.insert(directions_.end(), rows_.begin(), rows_.end());
    const Data beats = definition_["beats"];
    for (const auto& [when, beat] : beats.Entries()) {
      // A beat's key is tried as a label before it is read as a frame.
      const auto label = labels_.find(when.Text());
      AddBeat(label != labels_.end() ? label->second : FrameIn(when, clip_.frames), beat);
    }
    // Sorted by frame, with a cut ahead of the rest of its frame, since false sorts before true.
    // The sort is stable, so other directions on a frame keep their written order.
    std::ranges::stable_sort(directions_, {},
                             [](const Direction& each) { return std::pair(each.frame, !each.key.Is("cut")); });
  }

  void AddBeat(int frame, const Data& beat) {
    for (const auto& [key, order] : beat.Entries()) {
      if (key.Is("cut") && !staging_.cuts.insert(frame).second) key.Fail("there are two sets on one frame");
      // A `cast` is unfolded in place: its members become directions like any other key of the
      // beat.
      key.Is("cast") ? AddBeat(frame, order) : directions_.push_back({frame, key, order});
    }
  }

  void CarryOut(Round round, size_t index) {
    const auto& [frame, key, order] = directions_[index];
    // A cut is handled twice: DirectCut places the set in the actors' round, and here the camera
    // stops shaking and goes wide. As cuts sort first, a `camera` order on the same frame comes
    // later and can change that.
    if (key.Is("cut") && round == Round::Camera) {
      staging_.camera.shake.Set(frame, 0);
      DirectCamera(staging_, order.MadeMap({{"wide", order.Made("true")}}), frame);
    }
    if (RoundOf(key) != round) return;
    using Director = void (*)(Staging&, const Data&, int);
    static const std::map<std::string, Director> directors{
        {"cut", DirectCut},     {"choice", DirectChoice}, {"camera", DirectCamera}, {"effect", DirectEffect},
        {"spray", DirectSpray}, {"fade", DirectFade},     {"sound", DirectSound}};
    if (const auto director = directors.find(key.Text()); director != directors.end()) {
      // A key with nothing after it is passed over here, whereas DirectActor fails on one.
      if (order) director->second(staging_, order, frame);
    } else if (key.Is("music") || key.Is("ambience")) {
      DirectLoop(staging_, order, frame, LastBeforeNext(index));
    } else if (IsScriptKey(key)) {
      DirectScript(staging_, key, order, frame);
    } else if (round == Round::Dressing) {
      DirectNotice(staging_, key, order, frame);
    } else {
      DirectActor(staging_, key, order, frame);
    }
  }

  // The frame before the next direction of the same key.
  int LastBeforeNext(size_t index) const {
    // Relies on the sorting by frame: music on frames 1 and 40 makes the first piece last until
    // 39, and the second until the clip ends.
    for (size_t next = index + 1; next < directions_.size(); ++next) {
      if (directions_[next].key.Is(directions_[index].key.Text())) return directions_[next].frame - 1;
    }
    return clip_.frames;
  }

  const Data& definition_;
  // Has to stand before staging_, whose constructor is handed it, because members are set up in
  // the order of declaration.
  format::ClipT clip_;
  Staging staging_;
  std::map<std::string, int> labels_;
  std::vector<Direction> rows_;
  std::vector<Direction> directions_;
};

}  // namespace

Look CompileClip(Workshop& workshop, const std::string& name, const Data& definition) {
  return Compiler(workshop, definition).Compile(name);
}

}  // namespace pembrin::pack
