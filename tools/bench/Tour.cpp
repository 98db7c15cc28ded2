/*
 * Walks the game through the driver and times it frame by frame, the menu first and then each
 * slot's episode. Every timed frame passes through Measure, which appends to `frames_`. PlayScene
 * watches a scene until nothing new turns up, marks the clip frames it saw in `seen_` and collects
 * labels in `branches_`. VisitEpisode then starts from those labels until none is left, which can
 * add further ones. Run and Return look up the controller again, since a scene may have handed the
 * game on.
 */
#include "bench/Tour.h"

#include "drive/View.h"
#include "game/menu/MainScene.h"

namespace pembrin {
namespace {

constexpr int StoryFrames = 150;  // a clip this long tells a story; shorter ones inside a scene are dressing
constexpr int FramesAtRest = 40;  // watched after a scene has stopped: the fail screen, or the wait at a choice
constexpr size_t FramesPerYardstick = 250;

}  // namespace

std::vector<Tour::Frame> Tour::Run() {
  VisitMenu();
  Player& player = driver_.GetPlayer();
  for (int slot = 0; slot < int(MenuModel::allGames.size()); ++slot) {
    player.Run([slot] { MainScene::instance->StartSlot(slot, true); });
    if (EpisodeMain* controller = View(player).controller) VisitEpisode(slot, *controller);
    if (EpisodeMain* controller = View(player).controller) player.Run([controller] { controller->GotoMainMenu(); });
  }
  return frames_;
}

void Tour::Measure(const std::string& place, int number, const std::function<void()>& action) {
  // Timed on frames 0, 250, 500 and so on, before the frame's own clock starts; the frames between
  // take over the last figure.
  const double yardstick = frames_.size() % FramesPerYardstick == 0 ? yardstick_() : frames_.back().yardstick;
  const double start = now_();
  if (action) driver_.GetPlayer().Run(action);
  driver_.Step();
  driver_.Paint();
  frames_.push_back({now_() - start, 1000 / driver_.GetPlayer().stage->frameRate, yardstick, place, number});
  // Throws away the trace lines, which would otherwise pile up over the whole tour.
  driver_.TakeLog();
}

void Tour::TapAndWatch(const std::string& target, int frames) {
  if (!driver_.Find(target)) return;
  // Found before the timing starts, so that the search does not count towards the frame.
  const Point point = driver_.PointOn(target);
  Measure("tap " + target, 1, [&] { driver_.Tap(point); });
  for (int frame = 2; frame <= frames; ++frame) Measure("tap " + target, frame);
}

void Tour::VisitMenu() {
  driver_.Paint();
  MainScene::instance->SetMenuUnlockedFrame(MenuModel::UnlockedZun);
  for (int frame = 2; frame <= 76; ++frame) Measure("Titlescreen", frame);
  TapAndWatch("{Titlescreen}", 100);
  for (const std::string_view code : MenuModel::allGames) TapAndWatch("start" + std::string(code), 30);
  TapAndWatch("Kez_ach", 30);
  for (int page = 2; page <= 5; ++page) TapAndWatch("AchScreen.zunpage" + std::to_string(page), 3);
  TapAndWatch("AchScreen.returnButton", 30);
  TapAndWatch("Kez_bios", 30);
  TapAndWatch("BiosScreen.gobutt", 3);
  for (int page = 2; page <= 12; ++page) TapAndWatch("BiosScreen.zun" + std::to_string(page), 3);
  TapAndWatch("BiosScreen.returnButton", 30);
  // The packages that load in the background are asked for within this time.
  driver_.Wait(110'000);
}

bool Tour::Return(int slot, const EpisodeMain& controller) {
  Player& player = driver_.GetPlayer();
  if (View(player).controller == &controller) return true;
  if (EpisodeMain* other = View(player).controller) player.Run([other] { other->GotoMainMenu(); });
  player.Run([slot] { MainScene::instance->StartSlot(slot, true); });
  // The caller holds a reference to this controller, so only the same object will do.
  return View(player).controller == &controller;
}

void Tour::VisitEpisode(int slot, EpisodeMain& controller) {
  for (int toggles = 0; toggles < 2; ++toggles) TapAndWatch("map", 30);
  for (const auto& [key, clipClass] : controller.Scenes()) {
    const bool overlay = key == controller.episode.fail_screen || key == controller.episode.map;
    if (overlay || clipClass.find(filter_) == std::string::npos) continue;
    PlayScene(controller, key, [&, &key = key] { controller.StartScene(key); });
  }
  while (!branches_.empty()) {
    const auto [key, clipClass, frame] = branches_.extract(branches_.begin()).value();
    // A label that ordinary play or an earlier branch has reached by now needs no start of its
    // own.
    if (!seen_.emplace(clipClass, frame).second) continue;
    if (!Return(slot, controller)) return;
    driver_.Start(key);
    auto* clip = dynamic_cast<Clip*>(driver_.Find("{" + clipClass + "}"));
    if (clip) PlayScene(controller, key, [clip, frame = frame] { clip->GotoAndPlay(frame); });
  }
}

void Tour::PlayScene(EpisodeMain& controller, const std::string& key, const std::function<void()>& start) {
  const std::string& sceneClass = controller.Scenes().at(key);
  Measure(sceneClass, 1, start);
  // Each new clip frame sets the count back, so the scene ends after 40 frames without one. A clip
  // that loops shows no new frames the second time round and cannot hold the tour up.
  for (int resting = 0; resting < FramesAtRest; ++resting) {
    // Looked up on each pass, since the frame just played may have removed the scene.
    auto* scene = dynamic_cast<Clip*>(driver_.Find("{" + sceneClass + "}"));
    if (!scene) return;
    Container::Walk(*scene, [&](DisplayObject& object) {
      const Clip* clip = object.AsClip();
      if (!clip || (clip != scene && (clip->TotalFrames() < StoryFrames || clip->Model().name.empty()))) return;
      if (seen_.emplace(clip->ClassName(), clip->CurrentFrame()).second) resting = 0;
      // Not the hand-over to the next episode, which would end the visit.
      for (const auto& label : clip->Model().labels) {
        if (label.name.find("trans") == std::string::npos) branches_.emplace(key, clip->ClassName(), label.frame);
      }
    });
    Measure(sceneClass, scene->CurrentFrame() + 1);
  }
}

}  // namespace pembrin
