/*
 * Runs the game from the host's calls. Update moves the clock, runs the due appointments and then
 * at most one frame, in which the clips on show advance; key and activity changes go to the
 * application and then the stage. Game code is entered inside a ScriptQueue scope, so pending
 * scripts follow it. The running player is kept in one pointer, through which Get, Trace and
 * AtPlayerEnd reach it.
 */
#include "runtime/Player.h"

#include <stdexcept>

#include "runtime/base/Static.h"
#include "runtime/base/Trace.h"

namespace pembrin {
namespace {

// Keeps the frame interval finite: a rate of 0 is treated as 1e-7, giving 1e10 ms.
constexpr double LowestFrameRate = 1e-7;

Player* running = nullptr;

}  // namespace

void Trace(std::string_view line) {
  // Lines are dropped while no player runs, so tracing does not need one.
  if (running && running->device.trace) running->device.trace(line);
}

void AtPlayerEnd(std::function<void()> cleanUp) { Player::Get().cleanUps_.push_back(std::move(cleanUp)); }

Player::Player(Device device, LinkedCode code)
    : device(std::move(device)),
      code(std::move(code)),
      applicationDirectory(this->device.applicationDirectory),
      storage(this->device.storageDirectory, this->device.files),
      sounds(clock, this->device.mixer),
      scripts([this] {
        for (const auto& clip : ClipsOnShow()) clip->Sounds().Sync(sounds);
      }) {
  if (running) throw std::logic_error("only one player runs at a time");
  running = this;
  storage.Open();
}

Player::~Player() {
  // The latest clean-up runs first. `running` is still set, so each of them can use Get.
  for (auto cleanUp = cleanUps_.rbegin(); cleanUp != cleanUps_.rend(); ++cleanUp) (*cleanUp)();
  running = nullptr;
}

Player& Player::Get() {
  if (!running) throw std::logic_error("no player is running");
  return *running;
}

void Player::Start(const std::string& package) {
  app_.LoadApp(package, {.onError = [this](const std::string& error) { application.Fail(error); }});
}

double Player::NextFrameDue() const { return lastFrame_ + 1000 / std::max(stage->frameRate, LowestFrameRate); }

// Never lies in the past: something overdue is reported as due now.
double Player::NextDue() { return std::max(clock.Now(), std::min(clock.NextDue(), NextFrameDue())); }

void Player::Update(double now) {
  clock.SetNow(now);
  while (const auto appointment = clock.TakeDue()) Run(*appointment);
  // Worked out after the appointments, which may have changed the rate. With 20 ms frames and the
  // last at 100, the due time is 120. An update at 130 records 120, so the next is due at 140; one
  // at 145 is over a frame late and records 145.
  const double due = NextFrameDue();
  if (due > clock.Now()) return;
  // A little lateness is made up for, so that the rate holds; a whole frame's is not.
  lastFrame_ = clock.Now() - due < due - lastFrame_ ? due : clock.Now();
  Tick();
}

void Player::Tick() {
  Run([] {});  // whatever was built outside a handler shows its first frame's script before it moves on
  const ScriptQueue::Scope scope(scripts);
  ++frameCount_;
  for (const auto& clip : ClipsOnShow()) {
    // The list was taken before any clip advanced. A clip that an earlier one has removed since is
    // still alive through it, but no longer has a stage and is skipped.
    if (clip->GetStage()) clip->Advance();
  }
}

std::vector<std::shared_ptr<Clip>> Player::ClipsOnShow() const {
  std::vector<std::shared_ptr<Clip>> clips;
  for (Stage* root : {stage.get(), overlay.get()}) {
    Container::Walk(*root, [&](DisplayObject& object) {
      if (object.AsClip()) clips.push_back(object.Shared<Clip>());
    });
  }
  return clips;
}

void Player::KeyDown(int keyCode, int charCode) {
  Event event(Event::KeyDown, false, true);
  event.keyCode = keyCode;
  event.charCode = charCode;
  Announce(event);
}

void Player::SetActive(bool active) {
  // A repeated deactivation keeps the first moment. Away at 1000 and back at 4000 adds 3000, so at
  // 5000 the active time is 2000.
  if (!active && !awaySince_) awaySince_ = clock.Now();
  if (active && awaySince_) away_ += clock.Now() - *std::exchange(awaySince_, std::nullopt);
  Announce(Event(active ? Event::Activate : Event::Deactivate));
}

// While away, the time stands still at the moment of leaving.
double Player::ActiveTime() const { return (awaySince_ ? *awaySince_ : clock.Now()) - away_; }

void Player::Announce(Event event) {
  // One scope spans both dispatches, so pending scripts wait until the stage has had the event
  // too.
  const ScriptQueue::Scope scope(scripts);
  application.Dispatch(event);
  stage->Dispatch(event);
}

void Player::Run(const std::function<void()>& action) {
  const ScriptQueue::Scope scope(scripts);
  action();
}

}  // namespace pembrin
