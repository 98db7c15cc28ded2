#include "monkey/Monkey.h"

#include <fmt/core.h>

#include "drive/Target.h"
#include "game/Yev/YevMain.h"
#include "game/common/MenuModel.h"
#include "runtime/services/AssetPack.h"

namespace pembrin {
namespace {

constexpr size_t DiaryLength = 12;
constexpr int FramesToSettle = 80;  // a fail screen arms its buttons within this time
constexpr int FramesToAnswer = 10;  // and a control shows what it does
constexpr int LongestInset = 3000;  // a stopped scene may be waiting for a clip inside it
constexpr int TapsPerDetour = 25;

std::string TallyKey(const View& view, const std::string& control) {
  return (view.scene ? view.scene->ClassName() : "") + "." + control;
}

/// Every ending's code, with its episode's, as the scripts of the packages in the asset pack record them.
std::vector<std::pair<std::string, std::string>> EndingCodes() {
  AssetPack pack;
  pack.Initialise();
  std::vector<std::pair<std::string, std::string>> codes;
  for (const auto& [name, code] : GameCode()) {
    auto asset = pack.Open(name);
    const auto package = asset ? Package::Open(asset->ReadAll()) : nullptr;
    for (uint32_t index = 0; package && index < package->ClipCount(); ++index) {
      const auto clip = package->GetClip(index);
      for (const auto& step : clip->steps) {
        if (step.op == format::Op::EndingCode && !step.args.empty())
          codes.emplace_back(clip->episode, step.args.front());
      }
    }
  }
  return codes;
}

}  // namespace

Monkey::Monkey(Driver::Options options, uint64_t seed, bool paint, bool everyEnding)
    : options_(std::move(options)), paint_(paint), everyEnding_(everyEnding), random_(seed) {
  Boot();
}

void Monkey::Boot() {
  game_.emplace(options_);
  Player& player = game_->GetPlayer();
  if (!player.application.Failure().empty()) throw std::runtime_error(player.application.Failure());
  player.random = Random(random_.Below(1 << 30));
  game_->SetPainting(paint_);
  RecallEarlierSitting();
}

// An earlier sitting ended the airship's path c both ways, so that the Cold Store's telephone has numbers that
// answer: one that answers none rests on its map and menu buttons alone, which the tests hold. Clearing all progress
// forgets that sitting too, and the highest open slot, which never falls otherwise, tells when it has.
void Monkey::RecallEarlierSitting() {
  game_->GetPlayer().Run([] {
    if (!YevMain::instance) return;
    for (const auto& ending : YevMain::instance->episode.endings) {
      if (ending->both) YevMain::instance->SetPath(ending->path, ending->both);
    }
  });
  if (everyEnding_) KeepEveryEnding();
  openSlots_ = MenuModel::instance ? MenuModel::instance->GetMenuUnlockedFrame() : 0;
}

// Through the menu, which saves them as an ending's credits do, and opens the episode after each.
void Monkey::KeepEveryEnding() {
  const auto codes = EndingCodes();
  if (codes.empty()) throw std::runtime_error("no package records the code of an ending");
  keptEndings_.clear();
  std::string lost;
  game_->GetPlayer().Run([&] {
    MenuModel& menu = *MenuModel::instance;
    for (const auto& [episode, code] : codes) menu.RecordEnding(episode, code);
    // A menu on show, as after clearing all progress, shows its slots anew, as it would after an ending.
    if (menu.GetStage()) menu.Refresh();
    for (const auto& [episode, code] : codes) {
      const std::string ending = episode + ":" + code;
      if (menu.IsUnlocked(code) && menu.GetMenuUnlockedFrame() > MenuModel::SlotOf(episode)) {
        keptEndings_.push_back(ending);
      } else {
        lost += " " + ending;
      }
    }
  });
  if (!lost.empty()) throw std::runtime_error("the menu does not keep the endings" + lost);
}

void Monkey::Act() {
  const View view = Look();
  if (view.scene && !view.scene->Playing() && !view.covered && !proved_.contains(view.Place())) return ProveRest();

  const int roll = random_.Below(100);
  if (roll < 50) {
    Tap(Fancy());
  } else if (roll < 65) {
    const Aim aim = Fancy();
    Tap(aim);
    Step(random_.Below(4));
    Tap({"", aim.point});
  } else if (roll < 80) {
    const Aim aim = Fancy();
    Note("hover " + aim.name);
    game_->GetPlayer().pointer.Move(aim.point);
  } else if (roll < 85) {
    Drag(Fancy());
  } else if (roll < 88) {
    LeaveAndComeBack();
  } else if (roll < 94) {
    Tap({"", Anywhere()});
  } else if (roll < 99) {
    // Long enough to miss a timed choice.
    if (view.scene && view.scene->Playing()) Step(random_.Below(200));
  } else if (view.scene && !view.scene->Playing() && !view.covered) {
    TakeShortCut();
  }
  Settle();
  Step(random_.Below(12));
  // Only once, since every restart would hide memory that had been piling up. Later the game plays on regardless.
  if (game_->GetPlayer().application.ExitCode() && !std::exchange(restarted_, true)) Boot();
}

void Monkey::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    game_->Step();
    ++frames_;
    Settle();
  }
}

void Monkey::Settle() {
  referee_.Watch(Look(), game_->TakeLog(), frames_);
  const int open = MenuModel::instance ? MenuModel::instance->GetMenuUnlockedFrame() : 0;
  if (open < openSlots_) return RecallEarlierSitting();
  openSlots_ = open;
}

void Monkey::Note(const std::string& action) {
  diary_.push_back(fmt::format("{:>8}  {}: {}", frames_, Look().Place(), action));
  if (diary_.size() > DiaryLength) diary_.pop_front();
}

std::optional<Monkey::Aim> Monkey::Draw(const std::function<double(const std::string&)>& weigh) {
  // A race in which the heavier tend to come first, so that only the leaders need the costly search for a point.
  std::multimap<double, Control> race;
  for (Control& control : ControlsOn(*game_->GetPlayer().stage)) {
    const double weight = weigh(control.name);
    if (weight > 0) race.emplace(-std::log(1 - random_.Next()) / weight, std::move(control));
  }
  for (const auto& [time, control] : race) {
    if (const auto point = FindTapPoint(game_->GetPlayer(), *control.object)) return Aim{control.name, *point};
  }
  return std::nullopt;
}

// What it has tapped least in this scene takes it deepest.
Monkey::Aim Monkey::Fancy() {
  const View view = Look();
  const auto aim = Draw([&](const std::string& name) {
    if (view.covered || !view.scene) return 1.0;
    if (detours_.contains(name)) return OneIn(TapsPerDetour) ? 1.0 : 0.0;
    return std::pow(1 + taps_[TallyKey(view, name)], -2);
  });
  return aim.value_or(Aim{"", Anywhere()});
}

void Monkey::Tap(const Aim& aim) {
  Note(fmt::format("tap {:.0f} {:.0f} {}", aim.point.x, aim.point.y, aim.name));
  const View before = Look();
  ++taps_[TallyKey(before, aim.name)];
  game_->Tap(aim.point);
  const View after = Look();
  if (before.scene && !before.covered && (after.covered || !after.scene)) detours_.insert(aim.name);
  Settle();
}

// The scene may change under the finger, and the release may fall elsewhere.
void Monkey::Drag(const Aim& aim) {
  Note("press and hold " + aim.name);
  game_->GetPlayer().pointer.Press(aim.point);
  Settle();
  Step(random_.Below(20));
  game_->GetPlayer().pointer.Release(OneIn(2) ? aim.point : Anywhere());
}

void Monkey::LeaveAndComeBack() {
  Note("focus off and on");
  game_->GetPlayer().SetActive(false);
  game_->Wait(random_.Below(20'000));
  Settle();
  // The click that brings a window back may arrive before the focus does.
  if (OneIn(3)) Tap(Fancy());
  game_->GetPlayer().SetActive(true);
}

// Stands in for an earlier sitting, so that a short run also sees the later episodes and the far ends of their maps.
void Monkey::TakeShortCut() {
  const Episode& episode = Look().controller->episode;
  game_->GetPlayer().Run([] { MenuModel::instance->SetMenuUnlockedFrame(MenuModel::UnlockedZun); });
  if (episode.places.empty()) return;
  const std::string& key = episode.places[random_.Below(int(episode.places.size()))]->key;
  Note("start " + key);
  if (!key.empty()) game_->Start(key);
}

// The map and the menu are no way on: a choice whose options were all dead would still have those.
void Monkey::ProveRest() {
  const std::string place = Look().Place();
  const int plays = referee_.Plays();
  bool led = LeadsOn(place, plays, Look().failScreens.empty() ? 0 : FramesToSettle);
  std::set<std::string> tried;
  const auto untried = [&](const std::string& name) { return tried.contains(name) || detours_.contains(name) ? 0 : 1; };
  for (int waited = 0; !led && waited < LongestInset; waited += FramesToSettle) {
    while (const auto aim = led ? std::nullopt : Draw(untried)) {
      tried.insert(aim->name);
      Tap(*aim);
      if (detours_.contains(aim->name)) return;  // the proof starts again at the next visit
      led = LeadsOn(place, plays, FramesToAnswer);
    }
    led = led || LeadsOn(place, plays, FramesToSettle);
  }
  if (!led) throw std::runtime_error("no tap leads on");
  proved_.insert(place);
}

bool Monkey::LeadsOn(const std::string& place, int plays, int frames) {
  for (; referee_.Plays() == plays && Look().Place() == place; Step(1)) {
    if (frames-- == 0) return false;
  }
  return true;
}

}  // namespace pembrin
