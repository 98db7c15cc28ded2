// The guided tour. Each stage of it plays one segment of its track, a clip whose segments each begin at a label of
// their own, and most lay a picture under it; at the end of its segment a track names the stage that follows, or
// leaves it to what it was told when it was made. The tour never ends by itself: a tap on the picture or on the track
// sends the scene into its "fail" run. The segments and pictures are drawn at random, without repeats until each has
// had its turn, for as long as the launch lasts.

#include "game/scenes/Zun/Walkthrough.h"

#include <map>
#include <set>
#include <sstream>

#include "runtime/Player.h"
#include "runtime/base/Static.h"
#include "runtime/base/Trace.h"
#include "runtime/text/TextField.h"

namespace pembrin {
namespace {

using Arguments = std::vector<std::string>;

// What a track carries from its making: the stage that follows a segment that names none.
constexpr const char* Carried = "extraData";
constexpr const char* FailLabel = "fail";
constexpr std::string_view TapAction = "tour";
// The scene's own clock of the tour, which stays above what the tour lays over the scene.
constexpr const char* Clock = "tourclock";

/// A row of the tour's table: the track of a stage, the pictures of which one lies under it (none: the picture
/// before it goes, and the tour's clock moves on a step) and the stage that its track carries (none: what the track
/// before it carried).
struct Stage {
  std::string track;
  std::vector<std::string> pictures;
  std::string carries;
};
using Stages = std::map<std::string, Stage, std::less<>>;

std::vector<std::string> Words(const std::string& joined) {
  std::istringstream in(joined);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

/// The tour of the launch: what is drawn so far, and what plays now.
struct Tour : std::enable_shared_from_this<Tour> {
  EpisodeMain* main = nullptr;
  std::weak_ptr<const DisplayObject> launch;  ///< the controller, while it lives
  std::shared_ptr<const Stages> stages;
  std::map<std::string, std::set<int>> drawn;  ///< by draw, the indices of its current pass
  std::weak_ptr<Clip> scene, picture, track;
  int clock = 0;  ///< the counter of its timer, in frames shown and stages passed

  /// An index below `count`, none drawn again until each has been; a new pass may begin with the last one's last.
  int Draw(const std::string& draw, int count) {
    Random& random = Player::Get().random;
    int index = random.Below(count);
    const auto [record, first] = drawn.try_emplace(draw);
    if (!first && int(record->second.size()) >= count) {
      record->second.clear();
    } else {
      while (record->second.contains(index)) index = random.Below(count);
    }
    record->second.insert(index);
    return index;
  }

  static void Drop(std::weak_ptr<Clip>& held) {
    if (const auto clip = std::exchange(held, {}).lock()) {
      clip->Stop();
      clip->RemoveFromParent();
    }
  }

  /// The way out: both clips go, and the scene plays its run to the fail.
  void Leave(bool clearsLine) {
    Drop(picture);
    Drop(track);
    if (clearsLine) ClearLine();
    if (const auto clip = scene.lock()) clip->GotoAndPlay(FailLabel);
  }

  void ClearLine() const {
    if (!launch.expired()) main->DriveSub("");
  }

  void ArmTap(Clip& clip, bool clearsLine) {
    clip.On(Event::Click, TapAction, clip.weak_from_this(), [self = weak_from_this(), clearsLine] {
      if (const auto tour = self.lock()) tour->Leave(clearsLine);
    });
  }

  static void AddBelowClock(Container& parent, const std::shared_ptr<Clip>& clip) {
    const auto* clock = parent.Child<DisplayObject>(Clock);
    clock ? parent.AddChildAt(clip, parent.ChildIndex(*clock)) : parent.AddChild(clip);
  }

  void ShowPicture(Container& parent, const std::vector<std::string>& pictures) {
    Drop(picture);
    if (pictures.empty()) return;
    std::string draw = "pictures";
    for (const std::string& each : pictures) draw += " " + each;
    const auto clip = Player::Get().domain->NewClip(pictures[Draw(draw, int(pictures.size()))]);
    if (!clip) return;
    ArmTap(*clip, true);
    picture = clip;
    AddBelowClock(parent, clip);
  }

  void PlayTrack(Container& parent, const std::string& stage, const std::string& carries) {
    const Stage& row = stages->at(stage);
    const auto clip = Player::Get().domain->NewClip(row.track);
    if (!clip) return;
    clip->SetProperty(Carried, carries);
    std::vector<ClipModel::Label> segments = clip->Model().labels;
    std::ranges::sort(segments, {}, &ClipModel::Label::frame);
    if (!segments.empty()) clip->GotoAndPlay(std::string(segments[Draw(stage, int(segments.size()))].name));
    ArmTap(*clip, false);
    track = clip;
    AddBelowClock(parent, clip);
  }

  /// The stage after a segment of that track.
  void Next(Clip& ended, std::string stage) {
    ClearLine();
    ended.Stop();
    if (stage.empty()) stage = ended.Property(Carried);
    Container* parent = ended.Parent();
    const auto row = stages->find(stage);
    if (row == stages->end()) {
      Trace("the tour has no stage '" + stage + "'");
    } else if (parent) {
      if (row->second.pictures.empty()) ++clock;
      ShowPicture(*parent, row->second.pictures);
      PlayTrack(*parent, stage, row->second.carries.empty() ? ended.Property(Carried) : row->second.carries);
    }
    ended.RemoveFromParent();
  }
};

Static<Tour> tour;

/// The tour of this launch; a new controller begins its draws afresh.
Tour& TourOf(EpisodeMain& main) {
  if (tour && tour->main == &main && !tour->launch.expired()) return *tour;
  tour = std::make_shared<Tour>();
  tour->main = &main;
  tour->launch = main.weak_from_this();
  return *tour;
}

/// m:ss as a stopwatch shows it, though what it counts are not seconds: 7 is 0:07, 160 is 1:60.
std::string ClockText(int count) {
  const std::string digits = std::to_string(count);
  if (digits.size() == 1) return "0:0" + digits;
  if (digits.size() == 2) return "0:" + digits;
  return digits.substr(0, digits.size() - 2) + ":" + digits.substr(digits.size() - 2);
}

void AddTour(SceneCodeBook& book) {
  // `code: [walkthrough, <stage>, {rows: zun-walkthrough, fields: [track, pictures, carries]}]` where the scene
  // stops for the tour: it opens on the stage without pictures, whose track carries `<stage>`.
  book["walkthrough"] = [](SceneScript& scene, int frame, const Arguments& arguments) {
    if (arguments.empty()) return;
    auto stages = std::make_shared<Stages>();
    std::string opening;
    for (size_t at = 1; at + 3 < arguments.size(); at += 4) {
      Stage& stage = (*stages)[arguments[at]] = {arguments[at + 1], Words(arguments[at + 2]), arguments[at + 3]};
      if (stage.pictures.empty()) opening = arguments[at];
    }
    ClipScripts::Uses uses{.labels = {FailLabel}};
    scene.Tell(
        frame,
        [stages = std::shared_ptr<const Stages>(stages), opening, first = arguments[0]](EpisodeMain& main, Clip& clip) {
          Tour& current = TourOf(main);
          current.stages = stages;
          current.scene = std::static_pointer_cast<Clip>(clip.shared_from_this());
          current.picture = current.track = {};
          current.clock = 0;
          if (!opening.empty()) current.PlayTrack(clip, opening, first);
        },
        std::move(uses));
  };
  // `code: walkthrough-next` or `[walkthrough-next, <stage>]` on the last frame of a track's segment.
  book["walkthrough-next"] = [](SceneScript& track, int frame, const Arguments& arguments) {
    track.Tell(frame, [stage = arguments.empty() ? std::string() : arguments[0]](EpisodeMain& main, Clip& clip) {
      TourOf(main).Next(clip, stage);
    });
  };
  // `code: walkthrough-clock` on each frame of the tour's timer, whose text field `timertext` it fills.
  book["walkthrough-clock"] = [](SceneScript& timer, int frame, const Arguments&) {
    timer.Tell(frame,
               [](EpisodeMain& main, Clip& clip) {
                 if (auto* text = clip.Expect<TextField>("timertext")) text->SetText(ClockText(++TourOf(main).clock));
               },
               {.children = {"timertext"}});
  };
  // `code: [quick-exit, <achievement>, <seconds>]` as the scene ends: won by leaving it sooner than that since its
  // frame 1, on the clock that halts in the background.
  book["quick-exit"] = [](SceneScript& scene, int frame, const Arguments& arguments) {
    if (arguments.size() < 2) return;
    KeepStartTime(scene);
    scene.Do(frame, [id = arguments[0], limit = std::strtod(arguments[1].c_str(), nullptr)](Clip& clip) {
      const auto seconds = SecondsSinceFrameOne(clip);
      if (seconds && *seconds < limit) UnlockAchievement(clip, id);
    });
  };
}

}  // namespace

void AddZunWalkthroughCode(SceneCodeBook& book) { AddTour(book); }

}  // namespace pembrin
