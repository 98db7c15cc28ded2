// The controller's collectibles: donuts, paintings and whatever else an episode hides in its scenes.

#include "game/episode/EpisodeMain.h"
#include "runtime/Player.h"
#include "runtime/base/Trace.h"

namespace pembrin {
namespace {

constexpr std::string_view CollectListener = "collect";
constexpr double PopUpAbovePointer = 15;

// Listeners are added and removed through this one choice of event, so the two always match.
std::string_view PressOf(const CollectionPlan& plan) { return plan.press_down ? Event::MouseDown : Event::Click; }

}  // namespace

void EpisodeMain::AddCollections() {
  // The subscript creates an empty set for a collection that has none yet.
  for (const auto& plan : episode.collections) progress_.Names(plan->tag, collected[plan->name]);
}

// Builds these pop-ups once, at opening. StartScene adds the same ones again above every new
// scene, so they outlive the scenes.
void EpisodeMain::OpenResidentPopUps() {
  for (const auto& plan : episode.collections) {
    if (!plan->resident) continue;
    const auto popUp = NewFromTable(plan->pop_up);
    // Without a table row there is no pop-up, and ShowCollected then shows nothing for this
    // collection.
    if (!popUp) continue;
    popUp->GotoAndStop(plan->rest);
    popUp->SetPosition(plan->x, plan->y);
    // It only tells of a find, above every scene: whatever lies below it keeps its taps.
    popUp->mouseEnabled = popUp->mouseChildren = false;
    AddChild(popUp);
    residentPopUps_.emplace(plan->name, popUp);
  }
}

// The pointer leads into the episode's own description. Listeners keep references to the plan, so
// `episode.collections` must not change once clips are set up.
const CollectionPlan* EpisodeMain::PlanOf(const std::string& collection) const {
  const auto plan =
      std::ranges::find_if(episode.collections, [&collection](const auto& plan) { return plan->name == collection; });
  if (plan != episode.collections.end()) return plan->get();
  Trace("no collection " + collection);
  return nullptr;
}

// Prepares a clip for one showing; its instance name is its identity within the collection, so two
// clips of the same name count as one find.
void EpisodeMain::SetupCollectible(Clip& clip, const std::string& collection, bool counted) {
  const CollectionPlan* plan = PlanOf(collection);
  if (!plan) return;
  if (!counted) {
    // It looks taken once tapped, and is offered again at its next showing; nothing is kept of it.
    return clip.On(PressOf(*plan), CollectListener, weak_from_this(), [this, &clip, &plan = *plan] {
      // Removed at the first tap, so a second tap in this showing does nothing.
      clip.Off(PressOf(plan), CollectListener);
      if (!plan.log_collected.empty()) Trace(plan.log_collected + clip.name);
      plan.plays_on ? clip.Play() : LookTaken(clip, plan);
      ShowCollected(plan, clip.name);
    });
  }
  // A clip taken earlier gets no listener, unless its plan plays on: such a clip can be taken
  // again at each showing.
  if (collected[plan->name].contains(clip.name) && !plan->plays_on) {
    if (!plan->log_taken.empty()) Trace(plan->log_taken + clip.name);
    if (plan->taken_frame) return clip.GotoAndStop(plan->taken_frame);
    clip.mouseEnabled = clip.mouseChildren = false;
    return;
  }
  if (!plan->log_offered.empty()) Trace(plan->log_offered + clip.name);
  clip.On(PressOf(*plan), CollectListener, weak_from_this(), [this, &clip, &plan = *plan] { Collect(clip, plan); });
}

// Takes an item that has no clip to change, and shows no pop-up. True comes back only for a first
// take; an unknown collection or a repeated id gives false and saves nothing.
bool EpisodeMain::Take(const std::string& collection, const std::string& id) {
  const CollectionPlan* plan = PlanOf(collection);
  if (!plan || !collected[plan->name].insert(id).second) return false;
  SaveToDisk();
  WinIfAllTaken(*plan);
  return true;
}

void EpisodeMain::WinIfAllTaken(const CollectionPlan& plan) {
  // The size must equal the count exactly: of 30, the 29th find wins nothing and the 30th does. An
  // empty achievement name means that there is nothing to win.
  if (int(collected[plan.name].size()) == plan.count && !plan.achievement.empty()) UnlockAchievement(plan.achievement);
}

void EpisodeMain::Collect(Clip& clip, const CollectionPlan& plan) {
  std::set<std::string>& taken = collected[plan.name];
  // One that plays on is taken once a showing, and saved at every take.
  if (plan.plays_on) {
    clip.Off(PressOf(plan), CollectListener);
    if (!plan.log_collected.empty()) Trace(plan.log_collected + clip.name);
    clip.Play();
    taken.insert(clip.name);
    SaveToDisk();
  } else if (taken.insert(clip.name).second) {
    // The name is already in the set here, so the count that ShowCollected reads includes this
    // find.
    if (!plan.log_collected.empty()) Trace(plan.log_collected + clip.name);
    LookTaken(clip, plan);
    ShowCollected(plan, clip.name);
    SaveToDisk();
  }
  // Also asked after a repeated take, so a clip that plays on can still claim the achievement for
  // a set that was already complete.
  WinIfAllTaken(plan);
}

void EpisodeMain::LookTaken(Clip& clip, const CollectionPlan& plan) {
  if (!plan.taken_frame) {
    clip.visible = false;
    return;
  }
  clip.Off(PressOf(plan), CollectListener);
  clip.mouseEnabled = clip.mouseChildren = false;
  clip.GotoAndStop(plan.taken_frame);
}

void EpisodeMain::ShowCollected(const CollectionPlan& plan, const std::string& name) {
  const int count = int(collected[plan.name].size());
  if (plan.resident) {
    if (const auto found = residentPopUps_.find(plan.name); found != residentPopUps_.end()) {
      // The properties are set before the pop-up restarts, so its first frame can already read
      // them. A new find restarts a pop-up that is still showing the last one.
      found->second->SetProperty("collected", name);
      found->second->SetProperty("count", std::to_string(count));
      found->second->GotoAndPlay(1);
    }
    return;
  }
  Stage& stage = *Player::Get().stage;
  if (const auto popUp = NewFromTable(plan.pop_up)) {
    // The pop-up joins the stage, not the controller, so a change of scene does not remove it.
    // With the pointer at y 200 it sits at 185.
    popUp->SetPosition(stage.mouse.x, stage.mouse.y - PopUpAbovePointer);
    stage.AddChild(popUp);
  }
}

}  // namespace pembrin
