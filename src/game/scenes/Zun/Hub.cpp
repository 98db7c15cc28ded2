// The finale's hub. Its two rows of codes are the endings that the airship and the Cold Store store; a code is open
// once its ending is stored, or while none is. One code of each row makes a pair, and each pair of the table leads
// to a path; a pair that the table lacks is excluded, so that a code that is picked closes the codes of the other row
// that it makes no path with. The start plays the transition, the replay of the first code's ending and then the
// second's, and the second's replay starts the path's intro.

#include "game/scenes/Zun/Hub.h"
#include "game/common/Helpers.h"
#include "runtime/base/Trace.h"

namespace pembrin {
namespace {

using Arguments = std::vector<std::string>;

// The flags that a code button keeps; `selected` and `disabled` are the ones that its looks follow.
constexpr const char* Unlocked = "unlocked";
// Where the hub keeps its pair, for its replays to read: the code of each row, and the intro that the two start.
constexpr const char* FirstPick = "yevIntro";
constexpr const char* SecondPick = "wylIntro";
constexpr const char* IntroPicked = "intro";
constexpr std::string_view HubAction = "hub";
constexpr const char* HubKey = "ZunHub";
constexpr int FirstChoiceStage = 2;

struct Pair {
  std::string letter, first, second, intro;
};

/// The table of pairs, and the two rows of codes in the order in which it names them.
class Plan {
 public:
  // Its arguments are the table's rows: each a path letter, its two codes and its intro's key.
  explicit Plan(const Arguments& rows) {
    for (size_t at = 0; at + 3 < rows.size(); at += 4) {
      pairs_.push_back({rows[at], rows[at + 1], rows[at + 2], rows[at + 3]});
      for (auto [row, code] : {std::pair{&firsts_, &rows[at + 1]}, std::pair{&seconds_, &rows[at + 2]}}) {
        if (std::ranges::find(*row, *code) == row->end()) row->push_back(*code);
      }
    }
  }

  bool IsFirst(const std::string& code) const { return std::ranges::find(firsts_, code) != firsts_.end(); }
  const std::vector<std::string>& RowOf(const std::string& code) const { return IsFirst(code) ? firsts_ : seconds_; }

  const Pair* Of(const std::string& first, const std::string& second) const {
    const auto found =
        std::ranges::find_if(pairs_, [&](const Pair& pair) { return pair.first == first && pair.second == second; });
    return found == pairs_.end() ? nullptr : &*found;
  }

  /// The codes of the other row that make no path with this one.
  std::vector<std::string> Excluded(const std::string& code) const {
    const bool first = IsFirst(code);
    std::vector<std::string> excluded;
    for (const std::string& other : first ? seconds_ : firsts_) {
      if (!(first ? Of(code, other) : Of(other, code))) excluded.push_back(other);
    }
    return excluded;
  }

  std::vector<std::string> Codes() const {
    std::vector<std::string> codes = firsts_;
    codes.insert(codes.end(), seconds_.begin(), seconds_.end());
    return codes;
  }

 private:
  std::vector<Pair> pairs_;
  std::vector<std::string> firsts_, seconds_;
};

std::string ButtonOf(const std::string& code) { return code + "Button"; }

// Without a menu, as when the finale plays by itself, every code is open; the menu opens all while none is stored.
bool IsOpen(const std::string& code) { return !MenuModel::instance || MenuModel::instance->IsUnlocked(code); }

/// One look, by the flags: a locked code shows so whatever else is set on it.
void Refresh(Clip* button) {
  if (!button) return;
  const char* look = !button->Flag(Unlocked)           ? "locked"
                     : button->Flag(Helpers::Disabled) ? Helpers::Disabled
                     : button->Flag(Helpers::Selected) ? Helpers::Selected
                                                       : "up";
  Helpers::TryGotoAndStop(button, look);
}

/// What the hub does at a tap on one of its codes, and what the progress clip shows.
class Hub : public std::enable_shared_from_this<Hub> {
 public:
  Hub(Clip& clip, EpisodeMain& main, std::shared_ptr<const Plan> plan)
      : clip_(clip), main_(main), plan_(std::move(plan)) {}

  void Enter() {
    main_.mostRecentPath = "hub";
    clip_.SetProperty(FirstPick, "");
    clip_.SetProperty(SecondPick, "");
    clip_.SetProperty(IntroPicked, "");
    Clip* start = clip_.Expect("startButton");
    Helpers::CreateButton(start, true, false);
    MarkDisabled(start);
    if (start) {
      start->On(Event::Click, HubAction, clip_.weak_from_this(), [&clip = clip_] {
        if (!clip.Property(FirstPick).empty() && !clip.Property(SecondPick).empty()) clip.GotoAndPlay("trans");
      });
    }
    for (const std::string& code : plan_->Codes()) SetUp(code);
  }

 private:
  Clip* ButtonFor(const std::string& code) const { return clip_.Child(ButtonOf(code)); }

  static void MarkDisabled(Clip* start) {
    if (!start) return;
    start->SetFlag(Helpers::Disabled, true);
    Helpers::TryGotoAndStop(start, Helpers::Disabled);
  }

  void SetUp(const std::string& code) {
    Clip* button = clip_.Expect(ButtonOf(code));
    if (!button) return;
    const bool open = IsOpen(code);
    button->SetFlag(Unlocked, open);
    button->SetFlag(Helpers::Selected, false);
    button->SetFlag(Helpers::Disabled, !open);
    if (open) {
      Helpers::CreateButton(button, true, false);
    } else {
      Helpers::TryGotoAndStop(button, "locked");
    }
    // Each code's handler keeps the hub's state, which so lives as long as its buttons.
    button->On(Event::Click, HubAction, clip_.weak_from_this(),
               [self = shared_from_this(), code] { self->Pick(code); });
  }

  /// Sets the flag of every code that this one excludes; lifted, it stays on a code that is locked.
  void Exclude(const std::string& code, bool on) const {
    for (const std::string& other : plan_->Excluded(code)) {
      Clip* button = ButtonFor(other);
      if (!button) continue;
      button->SetFlag(Helpers::Disabled, on || !button->Flag(Unlocked));
      Refresh(button);
    }
  }

  void Deselect(const std::string& code) const {
    Clip* button = ButtonFor(code);
    if (!button) return;
    button->SetFlag(Helpers::Selected, false);
    Exclude(code, false);
    Refresh(button);
  }

  void Pick(const std::string& code) {
    Clip* button = ButtonFor(code);
    if (!button || button->Flag(Helpers::Disabled)) return;
    for (const std::string& other : plan_->RowOf(code)) {
      if (other != code) Deselect(other);
    }
    const bool selected = !button->Flag(Helpers::Selected);
    button->SetFlag(Helpers::Selected, selected);
    Exclude(code, selected);
    Helpers::TryGotoAndStop(button, selected ? "s_over" : "up");
    clip_.SetProperty(plan_->IsFirst(code) ? FirstPick : SecondPick, selected ? code : "");

    const Pair* pair = plan_->Of(clip_.Property(FirstPick), clip_.Property(SecondPick));
    clip_.SetProperty(IntroPicked, pair ? pair->intro : "");
    Clip* start = clip_.Child("startButton");
    if (pair && start) {
      start->SetFlag(Helpers::Disabled, false);
      Helpers::TryGotoAndStop(start, "up");
    } else {
      MarkDisabled(start);
    }
    ShowProgress(pair);
  }

  /// None picked, a path that is new or at its first choice, or one that went further.
  void ShowProgress(const Pair* pair) const {
    Clip* progress = clip_.Child("didStart");
    if (!progress) return;
    if (!pair) return progress->GotoAndStop(1);
    // A path's first choice stores its stage 2; one that never got so far stores nothing.
    const bool underWay = main_.GetPath(pair->letter) > FirstChoiceStage;
    progress->GotoAndStop(underWay ? "further" : "new");
  }

  Clip& clip_;
  EpisodeMain& main_;
  std::shared_ptr<const Plan> plan_;
};

/// The hub that holds a replay, however deep in it the replay lies.
Clip* HubAbove(const Clip& clip) {
  for (Container* above = clip.Parent(); above; above = above->Parent()) {
    Clip* hub = above->AsClip();
    if (hub && hub->Model().FrameOf("trans")) return hub;
  }
  return nullptr;
}

void AddHub(SceneCodeBook& book) {
  // `code: [hub, {rows: zun-hub, fields: [first, second, intro]}]` on the hub's frame 1: its codes, start, progress
  // clip and standard buttons `map`, `menu`, `ach` and `bios`.
  book["hub"] = [](SceneScript& hub, int frame, const Arguments& rows) {
    const auto plan = std::make_shared<const Plan>(rows);
    ClipScripts::Uses uses{.children = {"startButton", "didStart"}, .labels = {"trans"}};
    for (const std::string& code : plan->Codes()) {
      uses.children.push_back(ButtonOf(code));
      uses.labels.push_back(code);
    }
    hub.Tell(
        frame, [plan](EpisodeMain& main, Clip& clip) { std::make_shared<Hub>(clip, main, plan)->Enter(); },
        std::move(uses));
    hub.MapButton(frame, "map").MenuButton(frame, "menu").AchievementsButton(frame, "ach").BiosButton(frame, "bios");
  };
  // `code: [hub-flights, {rows: zun-hub-tickets, fields: []}]` as the transition begins: of the tickets that fly to the
  // counter, each `<code>-flight`, only the two picked are seen.
  book["hub-flights"] = [](SceneScript& hub, int frame, const Arguments& codes) {
    ClipScripts::Uses uses;
    for (const std::string& code : codes) uses.children.push_back(code + "-flight");
    hub.Do(
        frame,
        [codes](Clip& clip) {
          for (const std::string& code : codes) {
            DisplayObject* flight = clip.Child<DisplayObject>(code + "-flight");
            if (flight) flight->visible = code == clip.Property(FirstPick) || code == clip.Property(SecondPick);
          }
        },
        std::move(uses));
  };
  // `code: hub-first` where the transition ends: the replay of the first code's ending.
  book["hub-first"] = [](SceneScript& hub, int frame, const Arguments&) {
    hub.Tell(frame, [](EpisodeMain&, Clip& clip) { clip.GotoAndStop(clip.Property(FirstPick)); });
  };
  // `code: hub-second` on the last frame of a replay of the first row: the replay of the second code's ending.
  book["hub-second"] = [](SceneScript& replay, int frame, const Arguments&) {
    replay.Tell(frame, [](EpisodeMain&, Clip& clip) {
      clip.Stop();
      if (Clip* hub = HubAbove(clip)) hub->GotoAndStop(hub->Property(SecondPick));
    });
  };
  // `code: hub-intro` on the last frame of a replay of the second row: the path of the pair starts, or, for a pair
  // that leads nowhere, the hub again.
  book["hub-intro"] = [](SceneScript& replay, int frame, const Arguments&) {
    replay.Tell(frame, [](EpisodeMain& main, Clip& clip) {
      clip.Stop();
      Clip* hub = HubAbove(clip);
      if (!hub) return main.StartScene(HubKey);
      // A copy: the start removes the hub that holds it.
      if (const std::string intro = hub->Property(IntroPicked); !intro.empty()) return main.StartScene(intro);
      // Only a code of its row is ever picked, so a first pick is either that or none.
      const std::string& first = hub->Property(FirstPick);
      Trace(first.empty() ? "Couldn't find intro for yev: " + first
                          : "Couldn't find intro for wyl: " + hub->Property(SecondPick));
      main.StartScene(HubKey);
    });
  };
}

}  // namespace

void AddZunHubCode(SceneCodeBook& book) { AddHub(book); }

}  // namespace pembrin
