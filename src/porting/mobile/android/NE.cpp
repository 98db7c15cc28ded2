/*
 * Mutes the sound and all but stops the frames when the application leaves the foreground, and
 * restores both on return. The constructor only prepares the exit timer; init attaches the
 * handlers once a stage exists. Pausing and resuming are broadcast to the game, while a QUIT
 * broadcast leads to quitGame.
 */
#include "porting/mobile/android/NE.h"

#include "porting/event/EventBroadcaster.h"
#include "runtime/Player.h"
#include "runtime/base/Trace.h"

namespace pembrin {
namespace {

// At this rate a frame lasts 1000 / 1e-7 = 1e10 ms, over 100 days. The value also marks a stage as
// frozen.
constexpr double BackgroundRate = 1e-7;
constexpr double ExitRetryMs = 100;

}  // namespace

NE::NE(PortingLoad& load)
    : load_(load), insistOnExit_(ExitRetryMs, Timer::Endless, [] { Player::Get().application.Exit(); }) {
  PortingLoad::RefuseSecond(bool(load.ne), "NE");
  Trace("init NE");
}

void NE::init() {
  // stage_ doubles as the sign that init has run. Without a stage nothing is registered, and a
  // later call can still succeed.
  if (stage_ || !load_.stageReference.GetStage()) return;
  Application& application = Player::Get().application;
  application.On(Event::Deactivate, "NE", load_.ne, [this] { bgMode(); });
  application.On(Event::Activate, "NE", load_.ne, [this] { frontMode(); });
  application.On(Event::KeyDown, "NE", load_.ne, [this](Event& event) { exectKey(event.keyCode); });
  stage_ = load_.stageReference.GetStage();
  Trace(Event::Deactivate);
  Trace("[object " + stage_->ClassName() + "]");
  EventBroadcaster::getIns(load_).On(GlobalEvent::QUIT, "NE", [this] { quitGame(); });
}

void NE::bgMode() {
  Player::Get().sounds.SetGlobalVolume(0);
  gamePaused = true;
  EventBroadcaster::getIns(load_).Broadcast(GlobalEvent::GAME_PAUSED);
  // Home and Deactivate can both lead here. The check keeps the second call from saving the frozen
  // rate as the one to restore.
  if (stage_->frameRate != BackgroundRate) foregroundRate_ = std::exchange(stage_->frameRate, BackgroundRate);
  Trace("---------------------in bgMode--_stage.frameRate-1e-7");
}

void NE::frontMode() {
  Player::Get().sounds.SetGlobalVolume(1);
  gamePaused = false;
  // A rate that a launch has set meanwhile stays.
  if (stage_->frameRate == BackgroundRate) stage_->frameRate = foregroundRate_;
  EventBroadcaster::getIns(load_).Broadcast(GlobalEvent::GAME_RESUME);
}

void NE::exectKey(int keyCode) {
  if (keyCode == KeyCode::Home) bgMode();
  if (keyCode == KeyCode::Back) Trace("BACKSPACE or BACK is pressed");
}

void NE::quitGame() {
  Application& application = Player::Get().application;
  // Registered before Exit is called, so the handler is in place for it. Once an exit is
  // cancelled, the timer asks again every 100 ms.
  application.On(Event::Exiting, "NE", load_.ne, [this](Event& exiting) {
    exiting.Cancel();
    insistOnExit_.Start();
  });
  application.Exit();
}

}  // namespace pembrin
