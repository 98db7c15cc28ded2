#include "game/Yev/YevMain.h"

#include <fmt/core.h>

#include "game/episode/StagedEpisodes.h"
#include "runtime/base/Trace.h"

namespace pembrin {
namespace {

constexpr const char* SideQuestLog = "biggoron: ";

}  // namespace

YevMain::YevMain(MenuModel* mainMenu, SceneTable sceneTable)
    : Controller(StagedEpisodes::Describe("yev"), mainMenu, std::move(sceneTable)) {
  // A stage below the first is damage, and reads as a quest not started.
  AddFails();
  progress_.Number("tfc", totalFailCount)
      .Stages("p_", paths)
      .Number("b_", goronStage, SideQuestLog, BiggoronNotStarted);
}

void YevMain::SetBiggoronStage(int stage) {
  Trace(SideQuestLog + std::to_string(stage));
  goronStage = stage;
  SaveToDisk();
}

int YevMain::StageReached(const std::string& letter, int stage) {
  Trace(fmt::format("set path {} to {}", letter, stage));
  const bool both = (stage == TankEnding && HasPath(letter, DummiesEnding)) ||
                    (stage == DummiesEnding && HasPath(letter, TankEnding));
  return letter == "c" && both ? BothEndings : stage;
}

// The package counts one ending for each path that has reached its stage; path c's second is one more.
int YevMain::EndingCount() const { return EpisodeMain::EndingCount() + (HasPath("c", BothEndings) ? 1 : 0); }

}  // namespace pembrin
