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
  // After the records that the package names. A stage below the first is damage, and reads as a quest not started.
  progress_.Number("b_", goronStage, SideQuestLog, BiggoronNotStarted);
}

void YevMain::SetBiggoronStage(int stage) {
  Trace(SideQuestLog + std::to_string(stage));
  goronStage = stage;
  SaveToDisk();
}

int YevMain::StageReached(const std::string& letter, int stage) {
  Trace(fmt::format("set path {} to {}", letter, stage));
  return EndingStage(letter, stage);
}

}  // namespace pembrin
