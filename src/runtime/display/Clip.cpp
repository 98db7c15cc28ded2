/*
 * Moves a clip between frames, updating its timeline and sounds, and sees to the scripts of the
 * frames it enters. Building and advancing leave a frame's script pending in the player's queue. A
 * jump runs it at once, unless the clip's own script made the jump: then the loop in `RunScript`
 * takes it up.
 */
#include "runtime/display/Clip.h"

#include "runtime/Player.h"
#include "runtime/base/Trace.h"

namespace pembrin {
namespace {

// Scripts that send their clip to one another without end are cut off here.
constexpr int MostMovesInARow = 1000;

}  // namespace

Clip::Clip(std::shared_ptr<const ClipModel> model, std::weak_ptr<const ClassDomain> domain)
    : model_(std::move(model)), timeline_(*this, *model_, domain), sounds_(*model_), playing_(!model_->stopped) {
  if (const auto classes = domain.lock()) {
    scripts_ = classes->FindScripts(model_->name);
    // A model without scripts under its own name takes those of its base.
    if (!scripts_) scripts_ = classes->FindScripts(model_->base);
  }
  for (const auto& [key, value] : model_->properties) SetProperty(key, std::string(value));
}

std::shared_ptr<Clip> Clip::Build(std::shared_ptr<const ClipModel> model, std::weak_ptr<const ClassDomain> domain) {
  auto clip = std::make_shared<Clip>(std::move(model), std::move(domain));
  if (clip->model_->button) clip->BehaveAsPlainButton();
  // Queueing needs a shared pointer to the clip, so the constructor can't do it.
  clip->MakeScriptPending();
  clip->Enter(1);
  return clip;
}

void Clip::BehaveAsPlainButton() {
  Stop();
  for (const auto& [type, look] :
       {std::pair{Event::RollOut, 1}, {Event::RollOver, 2}, {Event::MouseDown, 3}, {Event::MouseUp, 2}}) {
    On(type, "plain button", [this, frame = std::min(look, TotalFrames())] { GotoAndStop(frame); });
  }
}

std::optional<int> Clip::Resolve(const FrameRef& target) const {
  const int* number = std::get_if<int>(&target);
  if (!number) return model_->FrameOf(std::get<std::string>(target));
  return *number >= 1 && *number <= TotalFrames() ? std::optional(*number) : std::nullopt;
}

void Clip::Advance() {
  // After frame 10 of 10 comes 1, or 10 again if the clip does not loop. Staying put does nothing,
  // so a looping clip of one frame does not run its script again.
  const int next = frame_ < TotalFrames() ? frame_ + 1 : model_->loops ? 1 : frame_;
  if (!playing_ || next == frame_) return;
  frame_ = next;
  MakeScriptPending();
  Enter(next);
}

void Clip::Goto(const FrameRef& target, bool play) {
  const auto frame = Resolve(target);
  if (!frame) return Trace("couldn't go to " + target.ToString());

  const ScriptQueue::Scope scope(Player::Get().scripts, shared_from_this());
  // The current frame's pending script would be lost in the jump, so it runs first. It may itself
  // move or stop the clip, which is why `playing_` is set and `frame_` compared only afterwards.
  const bool wiresItselfFirst = pending_ && Parent();
  if (wiresItselfFirst) RunPendingScript();
  playing_ = play;
  if (*frame == frame_) {
    if (!play || inScript_ || wiresItselfFirst) return;
    sounds_.Enter(frame_);
    return RunScript();
  }
  Enter(*frame);
  if (inScript_) {
    movedByOwnScript_ = true;
  } else {
    RunScript();
  }
}

void Clip::Enter(int frame) {
  frame_ = frame;
  timeline_.Show(frame);
  sounds_.Enter(frame);
}

void Clip::MakeScriptPending() {
  pending_ = scripts_ && scripts_->Frames().contains(frame_);
  if (pending_) Player::Get().scripts.AddPending(Shared<Clip>());
}

void Clip::RunPendingScript() {
  if (pending_) RunScript();
}

void Clip::RunScript() {
  // Cleared first, so that a jump made by the script does not run it again.
  pending_ = false;
  if (!scripts_) return;
  inScript_ = true;
  int moves = 0;
  do {
    movedByOwnScript_ = false;
    const auto found = scripts_->Frames().find(frame_);
    if (found == scripts_->Frames().end()) break;
    // A step that jumps shows the new frame at once, but the old frame's remaining steps still run
    // before the new frame's.
    for (const auto& step : found->second) step.script(*this);
  } while (movedByOwnScript_ && ++moves < MostMovesInARow);
  inScript_ = false;
  if (moves == MostMovesInARow) Trace("the scripts of " + ClassName() + " go round in a circle");
}

}  // namespace pembrin
