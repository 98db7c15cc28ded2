#pragma once

#include "runtime/package/ClipModel.h"
#include "runtime/sound/SoundSystem.h"

namespace pembrin {

/// The sounds that a clip's timeline plays. They are heard only while the clip is on the stage.
class TimelineSounds {
 public:
  explicit TimelineSounds(const ClipModel& model) : model_(model) {}

  /// Notes the frame; its sounds start once the scripts have run, so a frame that was only passed through is silent.
  void Enter(int frame) { entered_ = frame; }
  /// Starts and stops what the frame entered last asks for.
  void Sync(SoundSystem& system);
  void StopAll();

 private:
  const ClipModel& model_;
  int entered_ = 0;
  std::map<const ClipModel::SoundCue*, std::shared_ptr<SoundChannel>> loops_;
  std::vector<std::shared_ptr<SoundChannel>> effects_;
};

}  // namespace pembrin
