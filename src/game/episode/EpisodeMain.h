#pragma once

#include <set>

#include "game/common/MenuModel.h"
#include "game/episode/Episode.h"
#include "game/episode/ProgressFile.h"
#include "game/episode/Subtitles.h"
#include "porting/SupportMovie.h"
#include "runtime/base/Static.h"
#include "runtime/display/Clip.h"

namespace pembrin {

/// What the episodes' controllers share. A controller holds the scene on show, the subtitle line above it and the fail
/// screen over both, and keeps the episode's progress. A headless one only reads that progress, for the menu.
class EpisodeMain : public Container {
 public:
  const Episode& episode;
  // NOLINTNEXTLINE(readability-identifier-naming): a constant of the episode, named as one
  const int TotalUniqueFailCount;

  std::set<std::string> uniqueFails;
  int uniqueFailCount = 0;
  int totalFailCount = 0;
  std::map<std::string, int> paths;  ///< the highest stage reached, by path letter
  int recentPath = 0;                ///< of the last `SetPath`: 0 for b, 1 for a, 2 for c
  std::string mostRecentPath;        ///< the map position
  /// By collection, the instance names of those taken.
  std::map<std::string, std::set<std::string>, std::less<>> collected;
  std::string handed;  ///< what the last fail handed to its screen, such as the seconds that a scene took

  /// Takes a key of the scene table, a choice label or an alias of either. Any other is logged, and the scene stays.
  virtual void StartScene(const std::string& key);
  /// The fail is counted under `uniqueKey`, if that is given. One that is not `counted` is shown alone. `handed` is
  /// kept for the screen to show.
  void ShowFail(const std::string& failword, const std::string& retryLabel = {}, const std::string& uniqueKey = {},
                bool counted = true, const std::string& handed = {});
  /// A key without a text empties the line, and puts it back at the bottom.
  void DriveSub(const std::string& key);
  /// Moves the line to the top of the stage, until it is emptied or a scene starts.
  void RaiseSub();
  void SetPath(const std::string& letter, int stage);
  /// The code by which the episodes ahead know which ending was reached.
  void RecordEnding(const std::string& code) const;

  /// 0 for a path that was never entered.
  int GetPath(const std::string& letter) const;
  int EndingCount() const;
  bool HasAllFails() const { return uniqueFailCount == TotalUniqueFailCount; }
  /// Whether its description was told when it was built, and so its save file's records tied to its fields.
  bool ReadsItsRecords() const { return readsItsRecords_; }
  const SceneTable& Scenes() const { return sceneTable_; }

  void GotoMainMenu();
  void GotoNextGame();
  /// Lets the menu offer the next episode.
  void UnlockNextGame() const;

  void LoadFromDisk() { progress_.Load(); }
  void SaveToDisk() const { progress_.Save(); }

  /// Opens the map just beneath the button, or closes it.
  void ToggleMap(DisplayObject& button);
  /// Arms the nodes of one path, as far as its clip shows them.
  void SetupMapButtons(Clip& holder, const std::string& path);
  virtual void RefreshMap();
  int GetFailsByGroup(std::string_view group) const;

  /// Makes a clip of a scene one of a collection, which a tap takes for good. One that is not `counted` shows the
  /// collection's pop-up at every tap, and is never taken.
  void SetupCollectible(Clip& clip, const std::string& collection, bool counted = true);
  /// Records one of a collection by its id, as a scene's code finds it. Whether it is new.
  bool Take(const std::string& collection, const std::string& id);

 protected:
  /// Ties the records that the description names to `progress_`, in their order; a controller's own constructor may
  /// add more after them. `failTotal` counts fails of scenes still to come, where the episode is in the making.
  EpisodeMain(const Episode& description, MenuModel* mainMenu, SceneTable sceneTable, int failTotal = 0);

  /// The rest of construction, once the controller is whole.
  void Open();

  /// Whether `StartScene` would start anything.
  bool CanStart(const std::string& key) const;
  /// A new clip of a row of the scene table, or null.
  std::shared_ptr<Clip> NewFromTable(const std::string& key) const;
  /// Whether its subtitle file's stray lines are skipped, and its last line read without a line feed.
  virtual bool ForgivesStrayLines() const { return false; }
  /// Anything a controller tells a new scene before it is shown, so that the scene's first scripts see it.
  virtual void Prepare(Clip& /*scene*/) const {}
  /// The map's clip, which it keeps for its whole life.
  Clip* Map() const { return curMap_.get(); }
  /// Logs a stage that a scene reports, and gives the stage to store for it unless a higher one is stored.
  virtual int StageReached(const std::string& letter, int stage);
  /// The stage, or what the path stores once both of its endings are reached.
  int EndingStage(const std::string& letter, int stage) const;
  /// Takes the id without the episode's prefix.
  void UnlockAchievement(const std::string& achievement);

  ProgressFile progress_;

 private:
  /// Ties the collections' records to the progress file, at this point of the order of its records.
  void AddCollections();
  /// What the key starts as; itself unless it is an alias.
  const std::string& AliasOf(const std::string& key) const;
  /// The scene key of the clip that holds a choice label; null for any other key.
  const std::string* ChoiceLabel(const std::string& key) const;
  const std::string& SceneKeyOf(const std::string& key) const;
  int NextSlot() const { return MenuModel::SlotOf(episode.code) + 1; }
  void StopScenes();
  void ReturnStageToMenu();
  void SetupMapButton(Clip& node, const MapPlace& place);
  /// What a press on the place starts at its path's stage.
  const std::string& StartOf(const MapPlace& place) const;
  void CloseMap() const;
  void CoverStage(DisplayObject& overlay) const;
  void MapButton(Clip& holder, const MapPlace& place) const;
  void MoveOnMap(Clip& holder, const std::string& child, const FrameRef& target) const;
  /// `named` also names the place, as pointing at it does.
  void ShowMapPicture(const std::string& label, bool named = false) const;
  void OpenResidentPopUps();
  const CollectionPlan* PlanOf(const std::string& collection) const;
  void Collect(Clip& clip, const CollectionPlan& plan);
  /// The collection's achievement, once all of it is taken.
  void WinIfAllTaken(const CollectionPlan& plan);
  void ShowCollected(const CollectionPlan& plan, const std::string& name);
  /// Hides a taken one, or rests it on its frame `taken`.
  static void LookTaken(Clip& clip, const CollectionPlan& plan);

  bool readsItsRecords_;
  MenuModel* mainMenu_;
  SceneTable sceneTable_;
  Subtitles allSubs_;
  std::shared_ptr<TextField> subsTarget_;
  std::shared_ptr<Clip> curMap_;
  std::map<std::string, std::shared_ptr<Clip>> residentPopUps_;  ///< by collection, kept above every scene
  /// A load of its own gives each controller its own bridge, so adverts are counted afresh at every launch.
  SupportMovie classes_;
};

/// Gives a controller class its static members.
template <class Self>
class Controller : public EpisodeMain {
 public:
  /// The one built last, headless or not.
  static inline Static<Self> instance;

  /// Without arguments it builds a headless one.
  static std::shared_ptr<Self> Create(MenuModel* mainMenu = nullptr, SceneTable sceneTable = {}) {
    std::shared_ptr<Self> made(new Self(mainMenu, std::move(sceneTable)));
    instance = made;
    static_cast<Controller&>(*made).Open();
    return made;
  }

  static void ClearSave() {
    if (instance) static_cast<Controller&>(*instance).progress_.Delete();
  }

 protected:
  using EpisodeMain::EpisodeMain;
};

}  // namespace pembrin
