#include "game/shell/MainWyl.h"

#include "game/Wyl/WylMain.h"
#include "game/shell/Launch.h"
#include "runtime/base/Trace.h"

namespace pembrin {

MainWyl::MainWyl(Stage* stage) : stage_(stage) {
  subs.clear();  // no file has lines for no language, so only those that show in every language are left
  startEpisode = [this](int, bool) { StartWyl(); };
  if (!stage_) return;
  stage_->scaleMode = Stage::ScaleMode::ExactFit;
  StartWyl();
}

// Always from its intro: the package alone has no menu whose choice could skip it.
void MainWyl::StartWyl() {
  Trace("starting wyl (external)");
  if (const auto refusal = LaunchEpisode(*stage_, *this, "wyl", false)) Trace("cannot start wyl: " + *refusal);
}

void MainWyl::UnlockWyl(const std::string& code) { Trace("would unlock for Zun: " + code); }

int MainWyl::FullFailCount() const { return WylMain::instance ? WylMain::instance->uniqueFailCount : 0; }

int MainWyl::FullTotalFailCount() const { return WylMain::instance ? WylMain::instance->TotalUniqueFailCount : 0; }

// The menu button comes back here; the episode starts again from its intro.
void MainWyl::Refresh() {
  if (stage_) StartWyl();
}

}  // namespace pembrin
