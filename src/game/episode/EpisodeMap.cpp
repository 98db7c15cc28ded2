// The controller's map operations.

#include <set>

#include "game/common/Helpers.h"
#include "game/episode/EpisodeMain.h"
#include "runtime/base/Trace.h"
#include "runtime/text/TextField.h"

namespace pembrin {
namespace {

constexpr const char* BothRoutes = "both";  // the label of a junction node's look

constexpr std::string_view MapListener = "map";

std::string ClipOfPath(const std::string& letter) { return "path" + letter; }

}  // namespace

void EpisodeMain::ToggleMap(DisplayObject& button) {
  Container* holder = button.Parent();
  if (!curMap_ || !holder) return;
  if (curMap_->Parent() == holder) {
    Trace("toggling map off");
    return CloseMap();
  }
  Trace("toggling map on");
  curMap_->mouseChildren = true;
  curMap_->GotoAndPlay("in");
  holder->SetChildIndex(button, holder->ChildCount() - 1);
  holder->AddChildAt(curMap_, holder->ChildIndex(button));
  CoverStage(*curMap_);
}

// However the button's holder is shown (a scene, a fail screen, or a part of one drawn at the stage's own scale), the
// map covers the whole stage.
void EpisodeMain::CoverStage(DisplayObject& overlay) const {
  const Container* holder = overlay.Parent();
  const auto fromStage = holder ? holder->StageMatrix().Inverse() : std::nullopt;
  if (!fromStage || !fromStage->Upright()) return overlay.SetScale(1 / episode.scale);
  const Point origin = fromStage->Apply(Point{0, 0});
  overlay.SetPosition(origin.x, origin.y);
  overlay.SetScale(fromStage->a, fromStage->d);
}

void EpisodeMain::SetupMapButtons(Clip& holder, const std::string& path) {
  for (const auto& place : episode.places) {
    if (Clip* node = place->path == path ? holder.Child(place->node) : nullptr) SetupMapButton(*node, *place);
  }
}

void EpisodeMain::SetupMapButton(Clip& node, const MapPlace& place) {
  if (!episode.map_follows && place.position == mostRecentPath) ShowMapPicture(place.id);
  Helpers::CreateButton(&node, false, false);
  node.On(Event::RollOver, MapListener, weak_from_this(), [this, &place] { ShowMapPicture(place.id, true); });
  if (place.key.empty()) return;
  node.On(Event::Click, MapListener, weak_from_this(), [this, &place] {
    StartScene(StartOf(place));
    AddChild(curMap_);
    curMap_->SetScale(1);
    CloseMap();
  });
}

const std::string& EpisodeMain::StartOf(const MapPlace& place) const {
  const std::string* key = &place.key;
  for (const auto& later : place.later) {
    if (GetPath(place.path) >= std::atoi(later->name.c_str())) key = &later->target;
  }
  return *key;
}

// A map on its way out takes no more presses, which would start a scene again.
void EpisodeMain::CloseMap() const {
  curMap_->mouseChildren = false;
  curMap_->GotoAndPlay("out");
}

void EpisodeMain::ShowMapPicture(const std::string& label, bool named) const {
  Clip* inner = curMap_ ? curMap_->Child("inner") : nullptr;
  if (Clip* background = inner ? inner->Expect(episode.map_background) : nullptr) background->GotoAndStop(label);
  Clip* captions = inner && named && !episode.map_captions.empty() ? inner->Expect(episode.map_captions) : nullptr;
  if (captions && captions->Model().FrameOf(label)) captions->GotoAndStop(label);
}

void EpisodeMain::RefreshMap() {
  Clip* inner = curMap_ ? curMap_->Expect("inner") : nullptr;
  if (!inner) return;
  if (episode.map_follows) MoveOnMap(*inner, episode.map_background, mostRecentPath);
  // The paths first: a path clip that changes frame sets its nodes up, which resets their looks. A path shows its
  // stage as its frame, so a path with two endings or none shows as far as its clip is drawn.
  std::set<std::string> letters;
  for (const auto& place : episode.places) {
    if (!place->path.empty()) letters.insert(place->path);
  }
  for (const std::string& letter : letters) {
    const Clip* path = inner->Child(ClipOfPath(letter));
    const int last = path ? path->TotalFrames() : 1;
    MoveOnMap(*inner, ClipOfPath(letter), std::clamp(GetPath(letter), 1, last));
  }
  for (const auto& place : episode.places) {
    Clip* holder = place->path.empty() ? inner : inner->Child(ClipOfPath(place->path));
    if (holder && !place->key.empty()) MapButton(*holder, *place);
  }
  // A junction shows both of its routes once every path that leaves it is entered.
  for (const auto& junction : episode.junctions) {
    Clip* path = inner->Child(junction->clip);
    Clip* node = path ? path->Child(junction->node) : nullptr;
    const auto entered = [this](const auto& each) { return GetPath(each->path) >= each->stage; };
    if (node && std::ranges::all_of(junction->paths, entered)) node->GotoAndStop(BothRoutes);
  }
}

void EpisodeMain::MapButton(Clip& holder, const MapPlace& place) const {
  const int found = GetFailsByGroup(place.id);
  const bool complete = found > 0 && found == int(place.failwords.size());
  const std::string look = std::string(complete ? "over" : "up") + (place.position == mostRecentPath ? "select" : "");
  if (!place.counter.empty()) MoveOnMap(holder, place.counter, found + 1);
  if (auto* badge = holder.Child<Container>(place.counter + "-total")) {
    if (auto* total = badge->Child<TextField>("total")) total->SetText("/" + std::to_string(place.failwords.size()));
  }
  if (look == "up") {
    Helpers::TryGotoAndStopInside(&holder, place.node, look);
  } else {
    MoveOnMap(holder, place.node, look);
  }
}

void EpisodeMain::MoveOnMap(Clip& holder, const std::string& child, const FrameRef& target) const {
  if (!episode.map_follows) return Helpers::TryGotoAndStopInside(&holder, child, target);
  if (Clip* clip = child.empty() ? nullptr : holder.Child(child)) {
    clip->GotoAndStop(target);
    Trace("Went to " + target.ToString() + " in " + child);
  }
}

int EpisodeMain::GetFailsByGroup(std::string_view group) const {
  const auto place = std::ranges::find_if(episode.places, [group](const auto& place) { return place->id == group; });
  if (place == episode.places.end()) return 0;
  return int(
      std::ranges::count_if((*place)->failwords, [this](const auto& word) { return uniqueFails.contains(word); }));
}

}  // namespace pembrin
