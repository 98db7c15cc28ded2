#include "game/Yev/YevMain.h"

#include <fmt/core.h>

#include "runtime/base/Trace.h"

namespace pembrin {
namespace {

// Path c has two endings.
constexpr int TankEnding = 9, DummiesEnding = 10, BothEndings = 11;
constexpr const char* SideQuestLog = "biggoron: ";

const Episode& Airship() {
  static const Episode airship{.code = "yev",
                               .unlocksNextOnLeaving = true,
                               .totalUniqueFails = 60,
                               .scale = YevMain::Scale,
                               .introKey = "YevIntro",
                               .failScreenKey = "YevFailScreen",
                               .endingStages = {{"a", 9}, {"b", 9}, {"c", TankEnding}}};
  return airship;
}

}  // namespace

YevMain::YevMain(MenuModel* mainMenu, SceneTable sceneTable) : Controller(Airship(), mainMenu, std::move(sceneTable)) {
  progress_.Number("tfc", totalFailCount).Stages("p_", paths).Number("b_", goronStage, SideQuestLog);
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

int YevMain::EndingCount() const { return Controller::EndingCount() + (HasPath("c", BothEndings) ? 1 : 0); }

}  // namespace pembrin
