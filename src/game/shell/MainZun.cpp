#include "game/shell/MainZun.h"

#include "format/Envelope.h"
#include "game/Ach/AchMain.h"
#include "game/Zun/ZunMain.h"
#include "game/shell/Launch.h"
#include "runtime/Player.h"
#include "runtime/base/Trace.h"

namespace pembrin {

MainZun::MainZun(Stage* stage) : stage_(stage) {
  startEpisode = [this](int, bool) { StartZun(); };
  if (!stage_) return;
  AchMain::Create("AchievementScreen", "AchievementUnlocked");
  stage_->scaleMode = Stage::ScaleMode::ExactFit;
  // Into the one class domain, after this package, so that the scenes of both join the one scene table.
  const std::string file = std::string(SecondPackage) + format::PackageExtension;
  const auto refuse = [](const std::string& why) { Trace("cannot start zun: " + why); };
  auto bytes = Player::Get().applicationDirectory.Map(file);
  if (!bytes) {
    refuse(file + " is missing");
    return;
  }
  second_.LoadBytes(SecondPackage, std::move(*bytes), {[this] { StartZun(); }, refuse});
}

void MainZun::StartZun() {
  Trace("starting zun (external)");
  if (const auto refusal = LaunchEpisode(*stage_, *this, "zun", false)) Trace("cannot start zun: " + *refusal);
}

int MainZun::FullFailCount() const { return ZunMain::instance ? ZunMain::instance->uniqueFailCount : 0; }

int MainZun::FullTotalFailCount() const { return ZunMain::instance ? ZunMain::instance->TotalUniqueFailCount : 0; }

// The menu button comes back here; the episode opens its hub again.
void MainZun::Refresh() {
  if (stage_ && second_.Content()) StartZun();
}

}  // namespace pembrin
