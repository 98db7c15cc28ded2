/*
 * Runs an episode from its data description: it swaps scenes, counts fails, records path stages
 * and hands the stage back to the menu. The constructor registers the saved records, so Open can
 * load them before a scene starts. StartScene resolves a key through alias, choice label and scene
 * table, then rebuilds the controller's children. Counted fails and path changes are saved as they
 * happen. The menu may be null, in which case there are no subtitles and the ways back to it do
 * nothing.
 */
#include "game/episode/EpisodeMain.h"

#include <fmt/core.h>

#include <limits>

#include "game/Ach/AchMain.h"
#include "game/episode/StagedEpisodes.h"
#include "runtime/Player.h"
#include "runtime/base/Trace.h"

namespace pembrin {
namespace {

constexpr unsigned FailsPerAdvert = 2;

}  // namespace

// The fail total is the larger of the listed fails and `failTotal`, so a description that lists 10
// can still be measured against 30.
EpisodeMain::EpisodeMain(const Episode& description, MenuModel* mainMenu, SceneTable sceneTable, int failTotal)
    : episode(description),
      TotalUniqueFailCount(std::max(int(description.fails.size()), failTotal)),
      mostRecentPath(description.first_place),
      progress_(SaveNameOf(description.code)),
      readsItsRecords_(!description.saves.empty()),
      mainMenu_(mainMenu),
      sceneTable_(std::move(sceneTable)) {
  // Only records that the description names are registered, in the order it gives them.
  for (const std::string& record : description.saves) {
    if (record == "fails") progress_.Names("f_", uniqueFails, &uniqueFailCount);
    if (record == "total") progress_.Number("tfc", totalFailCount);
    if (record == "paths") progress_.Stages("p_", paths);
    if (record == "collections") AddCollections();
    if (record == "recent") progress_.Number("r_", recentPath);
  }
}

void EpisodeMain::Open() {
  curMap_ = NewFromTable(episode.map);
  if (curMap_) {
    curMap_->name = episode.map_name;
    curMap_->Stop();
  }
  LoadFromDisk();
  if (!sceneTable_.empty()) OpenResidentPopUps();
  if (mainMenu_) {
    subsTarget_ = NewSubtitleLine(episode.subtitle_width, episode.subtitle_height);
    AddChild(subsTarget_);
    // Built-in lines go in first, so that a line read for the chosen language replaces one of the
    // same key.
    for (const auto& line : episode.built_in_lines) allSubs_.emplace(line->name, line->target);
    for (auto& [key, text] : ReadSubtitles(episode.code, mainMenu_->subs, ForgivesStrayLines())) {
      allSubs_.insert_or_assign(key, text);
    }
  }
  classes_.Load();
}

// Null when the table has no such key.
std::shared_ptr<Clip> EpisodeMain::NewFromTable(const std::string& key) const {
  const auto row = sceneTable_.find(key);
  return row == sceneTable_.end() ? nullptr : Player::Get().domain->NewClip(row->second);
}

// Some keys are labels inside a scene. For those this gives the key of the scene that holds the
// label; a key with its own table row is never treated as a label.
const std::string* EpisodeMain::ChoiceLabel(const std::string& key) const {
  const StagedEpisode* staged = StagedEpisodes::Find(episode.code);
  if (!staged || sceneTable_.contains(key)) return nullptr;
  const auto label = staged->labels.find(key);
  return label == staged->labels.end() ? nullptr : &label->second;
}

const std::string& EpisodeMain::SceneKeyOf(const std::string& key) const {
  const std::string* sceneKey = ChoiceLabel(key);
  return sceneKey ? *sceneKey : key;
}

// The result may be the argument itself, so it must not outlive the text passed in.
const std::string& EpisodeMain::AliasOf(const std::string& key) const {
  const auto alias = std::ranges::find_if(episode.aliases, [&key](const auto& alias) { return alias->name == key; });
  return alias == episode.aliases.end() ? key : (*alias)->target;
}

// Checks stage, table row and clip class together. StartScene relies on this when it uses the new
// scene without a null test.
bool EpisodeMain::CanStart(const std::string& given) const {
  const std::string& key = AliasOf(given);
  const auto row = sceneTable_.find(SceneKeyOf(key));
  return GetStage() && row != sceneTable_.end() && Player::Get().domain->FindClip(row->second);
}

void EpisodeMain::StartScene(const std::string& given) {
  const std::string& key = AliasOf(given);
  // An empty key, or a controller off the stage, is ignored without a log line.
  if (!GetStage() || key.empty()) return;
  if (!CanStart(key)) return Trace("couldn't find scene " + key);
  if (episode.logs_scenes) Trace("Going to " + key);
  // A map left inside the old scene would still count as open.
  if (curMap_) curMap_->RemoveFromParent();
  StopScenes();
  RemoveAllChildren();

  const auto scene = NewFromTable(SceneKeyOf(key));
  // Prepared before it joins the display list or moves to a label, so whatever is set here is
  // there when those steps run.
  Prepare(*scene);
  if (const std::string* sceneKey = ChoiceLabel(key)) {
    // Choosing a label of the intro begins the episode anew on the map.
    if (*sceneKey == episode.intro) mostRecentPath = episode.first_place;
    scene->GotoAndPlay(key);
  }
  scene->SetScale(episode.scale);
  // Adding order is drawing order: the scene, then the subtitle line, then the resident pop-ups on
  // top.
  AddChild(scene);
  if (subsTarget_) LowerSubtitleLine(*subsTarget_);
  AddChild(subsTarget_);
  for (const auto& [collection, popUp] : residentPopUps_) AddChild(popUp);
}

void EpisodeMain::ShowFail(const std::string& failword, const std::string& retryLabel, const std::string& uniqueKey,
                           bool counted, const std::string& handed) {
  this->handed = handed;
  if (VupAne* bridge = classes_.Bridge()) bridge->showPacedInterstitial(FailsPerAdvert);
  if (counted) {
    // The set ignores repeats while the total does not: the same fail met twice gives 1 unique and
    // 2 in total. `uniqueKey` lets several failwords count as one fail.
    uniqueFails.insert(uniqueKey.empty() ? failword : uniqueKey);
    uniqueFailCount = int(uniqueFails.size());
    // Held at the largest int rather than overflowing.
    if (totalFailCount < std::numeric_limits<int>::max()) ++totalFailCount;
    SaveToDisk();
  }
  if (const auto screen = NewFromTable(episode.fail_screen)) {
    screen->SetProperty("failwordLabel", failword);
    screen->SetProperty("lastLabel", retryLabel);
    screen->SetScale(episode.scale);
    AddChild(screen);
  }
  // Asked after uncounted fails too, so a set completed earlier can still win.
  if (HasAllFails()) UnlockAchievement("fails");
}

void EpisodeMain::UnlockAchievement(const std::string& achievement) {
  // For the episode "nym", "fails" becomes "nym_fails".
  if (AchMain::instance) AchMain::instance->Unlock(this, episode.code + "_" + achievement);
}

void EpisodeMain::DriveSub(const std::string& key) {
  if (!subsTarget_) return;
  const auto found = allSubs_.find(key);
  // An unknown key clears the line just as an empty one does. Only clearing lowers the line, so a
  // raised line stays up while one text follows another.
  const bool empty = key.empty() || found == allSubs_.end() || found->second.empty();
  subsTarget_->SetText(empty ? "" : found->second);
  if (empty) LowerSubtitleLine(*subsTarget_);
}

void EpisodeMain::RaiseSub() {
  if (subsTarget_) RaiseSubtitleLine(*subsTarget_);
}

void EpisodeMain::SetPath(const std::string& letter, int stage) {
  // The place is the one just finished: stage 3 on path "b" gives "b2".
  mostRecentPath = letter + std::to_string(stage - 1);
  // Must run before the path is written, since it compares the new stage with the stored one.
  const int reached = StageReached(letter, stage);
  // A stored stage never goes down and is at least 1: replaying stage 2 after reaching 5 keeps 5.
  paths[letter] = std::max({GetPath(letter), reached, 1});
  if (const auto recent = std::ranges::find(episode.recent_paths, letter); recent != episode.recent_paths.end())
    recentPath = int(recent - episode.recent_paths.begin());
  SaveToDisk();
}

void EpisodeMain::RecordEnding(const std::string& code) const {
  if (mainMenu_) mainMenu_->RecordEnding(episode.code, code);
}

int EpisodeMain::StageReached(const std::string& letter, int stage) {
  Trace(fmt::format("{} setpath{}{}", episode.code, letter, stage));
  return EndingStage(letter, stage);
}

// Merges two endings of one path into a single stage. With endings at 5 and 6 and `both` at 7,
// reaching 6 while 5 is stored gives 7, in either order; any other stage comes back unchanged.
int EpisodeMain::EndingStage(const std::string& letter, int stage) const {
  for (const auto& ending : episode.endings) {
    if (ending->path != letter || !ending->both) continue;
    const int other = stage == ending->stage ? ending->second : stage == ending->second ? ending->stage : 0;
    if (other && GetPath(letter) == other) return ending->both;
  }
  return stage;
}

int EpisodeMain::GetPath(const std::string& letter) const {
  // Uses find, so asking about a path never creates an entry; 0 means not begun.
  const auto found = paths.find(letter);
  return found == paths.end() ? 0 : found->second;
}

int EpisodeMain::EndingCount() const {
  // A path with two endings counts one for the first reached, and one more once it stores both.
  return int(std::ranges::count_if(episode.endings,
                                   [this](const auto& ending) {
                                     // The lower of the two stages is the threshold, whichever
                                     // ending came first. With 5, 6 and 7 as above, a stored 6
                                     // counts one and a stored 7 counts two.
                                     return GetPath(ending->path) >=
                                            std::min(ending->stage, ending->second ? ending->second : ending->stage);
                                   })) +
         int(std::ranges::count_if(episode.endings, [this](const auto& ending) {
           return ending->both && GetPath(ending->path) == ending->both;
         }));
}

void EpisodeMain::GotoMainMenu() {
  if (!GetStage() || !mainMenu_) return;
  Trace("Opening main menu");
  // The guard above is needed, because this call uses both the stage and the menu unchecked.
  ReturnStageToMenu();
  mainMenu_->Refresh();
}

void EpisodeMain::GotoNextGame() {
  if (!GetStage() || !mainMenu_) return;
  Trace(fmt::format("Opening {}", MenuModel::allGames[NextSlot()]));
  // Unlocked before the next slot starts, and only in episodes whose description asks for it.
  if (episode.unlocks_on_leaving) UnlockNextGame();
  ReturnStageToMenu();
  mainMenu_->StartSlot(NextSlot(), false);
}

void EpisodeMain::UnlockNextGame() const {
  if (mainMenu_) mainMenu_->SetMenuUnlockedFrame(NextSlot());
}

// A scene that is taken away stops, so that nothing it would still do reaches the player.
void EpisodeMain::StopScenes() {
  for (const auto& child : Children()) {
    // Resident pop-ups are left running, because they carry over to the next scene.
    const bool popUp =
        std::ranges::any_of(residentPopUps_, [&child](const auto& kept) { return kept.second == child; });
    if (Clip* clip = popUp ? nullptr : child->AsClip()) clip->Stop();
  }
}

void EpisodeMain::ReturnStageToMenu() {
  StopScenes();
  // Held as a reference, since clearing the stage removes this controller from it and GetStage()
  // could no longer find it.
  Stage& stage = *GetStage();
  stage.RemoveAllChildren();
  stage.AddChild(mainMenu_->Shared<MenuModel>());
}

}  // namespace pembrin
