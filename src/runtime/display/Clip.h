#pragma once

#include "runtime/display/ClipScripts.h"
#include "runtime/display/Container.h"
#include "runtime/display/Timeline.h"
#include "runtime/sound/TimelineSounds.h"

namespace pembrin {

/// A playing instance of a clip model. docs/architecture.md gives the rules by which clips behave.
class Clip : public Container {
 public:
  /// Builds the first frame's children at every depth and leaves their scripts, and its own, pending.
  static std::shared_ptr<Clip> Build(std::shared_ptr<const ClipModel> model, std::weak_ptr<const ClassDomain> domain);
  Clip(std::shared_ptr<const ClipModel> model, std::weak_ptr<const ClassDomain> domain);

  void Play() { playing_ = true; }
  void Stop() { playing_ = false; }
  /// A frame or label that the clip lacks is logged and skipped.
  void GotoAndPlay(const FrameRef& target) { Goto(target, true); }
  void GotoAndStop(const FrameRef& target) { Goto(target, false); }

  bool Playing() const { return playing_; }
  int CurrentFrame() const { return frame_; }
  int TotalFrames() const { return model_->frames; }
  /// The last label on or before the current frame, or an empty text.
  std::string_view CurrentLabel() const { return model_->LabelAt(frame_); }
  /// The number of a frame that the clip has.
  std::optional<int> Resolve(const FrameRef& target) const;
  const ClipModel& Model() const { return *model_; }

  std::string ClassName() const override { return model_->name.empty() ? "Clip" : std::string(model_->name); }
  Clip* AsClip() override { return this; }

  // For the player.
  void Advance();
  void RunPendingScript();
  void DropPendingScript() { pending_ = false; }
  TimelineSounds& Sounds() { return sounds_; }

 private:
  void Goto(const FrameRef& target, bool play);
  void Enter(int frame);
  void MakeScriptPending();
  void RunScript();
  void BehaveAsPlainButton();

  std::shared_ptr<const ClipModel> model_;
  std::shared_ptr<const ClipScripts> scripts_;
  Timeline timeline_;
  TimelineSounds sounds_;
  int frame_ = 1;
  bool playing_;
  bool pending_ = false;
  bool inScript_ = false;
  bool movedByOwnScript_ = false;
};

}  // namespace pembrin
